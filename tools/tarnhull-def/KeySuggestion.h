// The name an unknown key was most likely meant to be: among the keys and
// table names valid at its place, the one it differs from only in case, else
// the closest by edit distance, else one it is a part of or that is a part
// of it ("animation" for "anim", "thrust" for "maxThrust").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhull::deftext {

/// The valid name to suggest for `key`, none when no name is close enough.
/// Among equally close names, the first in `valid` wins.
std::optional<std::string> SuggestKey(std::string_view key, const std::vector<std::string>& valid);

}  // namespace tarnhull::deftext
