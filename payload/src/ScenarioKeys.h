// The keys of the library's scenario lines and the longest value the
// library writes, shared by the carrier's own lines and the lines it holds
// for vessels the registry could not take.
#pragma once

#include "PayloadSlot.h"

#include <cctype>
#include <cfloat>
#include <cstddef>
#include <cstdio>

namespace holdrix {

constexpr const char* kSlotKey = "PL_DESCRIPTION";
constexpr const char* kJettisonKey = "IN_JETTISON";
constexpr const char* kTimerKey = "J_MARKER";
constexpr std::size_t kSlotKeyLength = 14;
constexpr std::size_t kJettisonKeyLength = 11;
constexpr std::size_t kTimerKeyLength = 8;

// "%f" writes every integer digit, so the widest number is -DBL_MAX with
// four decimals: sign, DBL_MAX_10_EXP + 1 digits, point, decimals.
constexpr std::size_t kWidestNumber = 1 + (DBL_MAX_10_EXP + 1) + 1 + 4;
constexpr std::size_t kWidestIndex = 11;  // "-2147483648"
// Name, nine numbers and the index, each after a blank, and the terminator.
constexpr std::size_t kSlotValueSize = kNameLength + 9 * (1 + kWidestNumber) + 1 + kWidestIndex + 1;

/// A key as the simulator's scenario writers take it: a writable copy, so
/// that the key texts themselves stay constant.
struct WritableKey {
    explicit WritableKey(const char* key) { std::snprintf(text, sizeof text, "%s", key); }
    char text[kSlotKeyLength + 1];
};
static_assert(kJettisonKeyLength <= kSlotKeyLength && kTimerKeyLength <= kSlotKeyLength,
              "every key fits the copy");

/// True when the first `length` characters of `line` spell `key`, in any case.
inline bool StartsWithKey(const char* line, const char* key, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const auto a = static_cast<unsigned char>(line[i]);
        const auto b = static_cast<unsigned char>(key[i]);
        // A line shorter than the key fails here at its terminator.
        if (std::toupper(a) != std::toupper(b)) {
            return false;
        }
    }
    return true;
}

}  // namespace holdrix
