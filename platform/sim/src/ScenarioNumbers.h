// Numbers in scenario lines: read one after the other, and told apart when
// a number is missing from when one is there but not finite (nan, inf, or
// out of range like 1e999), which a scenario load refuses.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace sim {

enum class NumberRead { Ok, Missing, NotFinite };

/// Reads `count` blank-separated numbers from `text` into `out`, moving
/// `text` past them. `out` is written only when the result is Ok.
inline NumberRead ReadNumbers(const char*& text, double* out, int count) {
    const char* p = text;
    double read[8] = {};
    for (int i = 0; i < count && i < 8; ++i) {
        char* end = nullptr;
        read[i] = std::strtod(p, &end);
        if (end == p) {
            return NumberRead::Missing;
        }
        if (!std::isfinite(read[i])) {
            return NumberRead::NotFinite;
        }
        p = end;
    }
    for (int i = 0; i < count && i < 8; ++i) {
        out[i] = read[i];
    }
    text = p;
    return NumberRead::Ok;
}

/// Reads an index: digits only; false when none are there.
inline bool ReadIndex(const char*& text, unsigned long& index) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    if (std::isdigit(static_cast<unsigned char>(*p)) == 0) {
        return false;
    }
    char* end = nullptr;
    index = std::strtoul(p, &end, 10);
    text = end;
    return true;
}

}  // namespace sim
