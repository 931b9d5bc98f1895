// Comparing names as the simulator does on Windows: without regard to case.
#pragma once

#include <cctype>
#include <string>

namespace sim {

/// True when `a` and `b` spell the same text, ignoring ASCII case.
inline bool SameTextIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace sim
