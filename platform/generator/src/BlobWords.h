// The words of one blob line and the numbers they hold.
#pragma once

#include "HostTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace flexcraft {

/// Splits `line` at spaces and tabs, dropping a comment ("#" to the end).
void SplitWords(std::string_view line, std::vector<std::string_view>& words);

/// A finite decimal number filling the whole word.
bool ReadNumber(std::string_view word, double& value);
/// A decimal integer in [low, high] filling the whole word.
bool ReadInteger(std::string_view word, long long low, long long high, long long& value);

/// Reads words[first], words[first + 1] and words[first + 2] as a vector.
bool ReadVector(const std::vector<std::string_view>& words, std::size_t first, VECTOR3& value);

/// Splits a comma-separated list into its items (empty items included).
void SplitList(std::string_view list, std::vector<std::string_view>& items);

}  // namespace flexcraft
