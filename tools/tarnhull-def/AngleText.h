// Angles written with their unit: "90 deg" or "1.5708 rad". The block holds
// radians, and a plain number stays radians; a unit lets an author write
// degrees without converting them by hand.
#pragma once

#include <optional>
#include <string_view>

namespace tarnhull::deftext {

/// Radians per degree, π/180 with the π the project uses everywhere
/// (3.14159265358979).
constexpr double kRadiansPerDegree = 0.017453292519943278;

/// The angle in radians of a text "<number> deg" or "<number> rad" (blanks
/// around and between allowed, the number in decimal or exponent form);
/// none for any other text, such as "90 degs", "90" or "deg".
std::optional<double> AngleFromText(std::string_view text);

}  // namespace tarnhull::deftext
