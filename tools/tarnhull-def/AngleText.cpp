/*
 * Reads an angle with its unit into radians: the last three characters choose the factor, and all
 * that remains before them must be one finite number. "90 deg" leaves "90" and gives about 1.5708.
 */
#include "AngleText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tarnhull::deftext {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && Blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<double> AngleFromText(std::string_view text) {
    text = Trimmed(text);
    double perUnit = 0;
    // Demanding more than three characters rules out a bare "deg".
    if (text.size() > 3 && text.substr(text.size() - 3) == "deg") {
        perUnit = kRadiansPerDegree;
    } else if (text.size() > 3 && text.substr(text.size() - 3) == "rad") {
        perUnit = 1.0;
    } else {
        return std::nullopt;
    }
    std::string_view number = Trimmed(text.substr(0, text.size() - 3));
    // from_chars takes a minus sign but no plus sign.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') {
        // "+5" becomes "5", but "+-5" keeps its plus and is rejected below instead of being read
        // as -5.
        number.remove_prefix(1);
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const std::from_chars_result read = std::from_chars(number.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so "90x deg" is caught by the
    // end check; it also accepts "inf" and "nan", hence the finite test.
    if (number.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return perUnit == 1.0 ? value : value * perUnit;
}

}  // namespace tarnhull::deftext
