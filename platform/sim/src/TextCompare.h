// Comparing names as the simulator does on Windows: without regard to case.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

/// True when `a` and `b` spell the same text, ignoring ASCII case.
inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

/// True when `a` and the C string `b` spell the same text, ignoring ASCII case.
inline bool SameTextIgnoringCase(const std::string& a, const char* b) {
    return b != nullptr && SameTextIgnoringCase(std::string_view(a), std::string_view(b));
}

/// A hash of `text` that texts equal by SameTextIgnoringCase share (FNV-1a
/// over the lower-case bytes).
inline std::size_t HashIgnoringCase(std::string_view text) {
    std::size_t hash = static_cast<std::size_t>(2166136261u);
    for (const char c : text) {
        hash ^= static_cast<std::size_t>(std::tolower(static_cast<unsigned char>(c)));
        hash *= static_cast<std::size_t>(16777619u);
    }
    return hash;
}

}  // namespace sim
