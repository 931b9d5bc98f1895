// Numbers and bytes as the definition text writes them: floating-point
// values in the shortest decimal form that reads back to the same bits,
// values that are not finite as their bit pattern, bytes as hex digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhull::deftext {

/// Prefixes of a floating-point value written as its bit pattern, for the
/// values a number cannot show (infinities, NaNs): "f64:7ff0000000000000".
constexpr std::string_view kDoubleBitsPrefix = "f64:";
constexpr std::string_view kFloatBitsPrefix = "f32:";

/// A TOML value for `v`: a float literal that reads back bit for bit
/// ("0.5", "-0.0", "1e+300"), or a quoted bit pattern when `v` is not finite.
std::string DoubleText(double v);
std::string FloatText(float v);

/// The value of a bit-pattern text ("f64:..." for doubles, "f32:..." for
/// floats); none when `text` is no such pattern.
std::optional<double> DoubleFromBits(std::string_view text);
std::optional<float> FloatFromBits(std::string_view text);

/// Two lower-case hex digits per byte.
std::string HexText(const std::uint8_t* bytes, std::size_t size);
/// The bytes of a hex text (pairs of digits, either case; blanks and
/// newlines between pairs allowed); none when it is not one.
std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view text);

}  // namespace tarnhull::deftext
