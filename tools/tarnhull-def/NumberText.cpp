/*
 * Turns numbers and bytes into text that gives back the same bits, and turns the bit and hex forms
 * back into values. Finite numbers get the fewest digits, within a fixed range, that survive a
 * round trip; infinities and NaN become quoted strings of their raw bits. DoubleFromBits and
 * FloatFromBits undo those strings, so the prefixes written and read must stay the same.
 */
#include "NumberText.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarnhull::deftext {

namespace {

/// Makes a %g text a TOML float: a whole number gets ".0".
std::string AsTomlFloat(const char* text) {
    std::string s(text);
    // "5" becomes "5.0", as TOML would read it as an integer; "0.5" and "1e+20" are floats
    // already.
    if (s.find_first_of(".eE") == std::string::npos) {
        s += ".0";
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// The value of exactly `digits` hex digits after `prefix`.
std::optional<std::uint64_t> BitsAfter(std::string_view text, std::string_view prefix, std::size_t digits) {
    // The length must fit exactly, so missing or extra digits are refused and the shift below
    // cannot push bits out.
    if (text.size() != prefix.size() + digits || text.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    std::uint64_t bits = 0;
    for (const char c : text.substr(prefix.size())) {
        const int d = HexDigit(c);
        if (d < 0) {
            return std::nullopt;
        }
        bits = bits << 4 | static_cast<std::uint64_t>(d);
    }
    return bits;
}

}  // namespace

std::string DoubleText(double v) {
    if (!std::isfinite(v)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        char text[32];
        std::snprintf(text, sizeof text, "\"f64:%016" PRIx64 "\"", bits);
        return text;
    }
    char text[40];
    // 15 digits are enough for 0.1, while the sum of 0.1 and 0.2 needs 17, which is enough for any
    // double. Bytes are compared instead of values so that -0.0 keeps its sign.
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, v);
        const double back = std::strtod(text, nullptr);
        if (std::memcmp(&back, &v, sizeof v) == 0) {
            break;
        }
    }
    return AsTomlFloat(text);
}

std::string FloatText(float v) {
    if (!std::isfinite(v)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        char text[24];
        std::snprintf(text, sizeof text, "\"f32:%08" PRIx32 "\"", bits);
        return text;
    }
    // The reader takes the text as a double and rounds it to float, so
    // the shortest text that survives that same path is the one written.
    char text[40];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(v));
        const float back = static_cast<float>(std::strtod(text, nullptr));
        if (std::memcmp(&back, &v, sizeof v) == 0) {
            break;
        }
    }
    return AsTomlFloat(text);
}

std::optional<double> DoubleFromBits(std::string_view text) {
    const std::optional<std::uint64_t> bits = BitsAfter(text, kDoubleBitsPrefix, 16);
    if (!bits) {
        return std::nullopt;
    }
    double v = 0;
    std::memcpy(&v, &*bits, sizeof v);
    return v;
}

std::optional<float> FloatFromBits(std::string_view text) {
    const std::optional<std::uint64_t> bits = BitsAfter(text, kFloatBitsPrefix, 8);
    if (!bits) {
        return std::nullopt;
    }
    // Eight hex digits are 32 bits, so the narrowing loses nothing.
    const std::uint32_t word = static_cast<std::uint32_t>(*bits);
    float v = 0;
    std::memcpy(&v, &word, sizeof v);
    return v;
}

std::string HexText(const std::uint8_t* bytes, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// White space may stand between bytes but not inside a pair: "0a ff" gives two bytes, "0 a" gives
// none. An odd digit left over is refused too, while empty text is valid and gives an empty list.
std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            return std::nullopt;
        }
        const int high = HexDigit(c);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
        i += 2;
    }
    return bytes;
}

}  // namespace tarnhull::deftext
