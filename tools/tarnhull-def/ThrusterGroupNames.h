// Names of the thruster groups a thruster's `groups` may be written with in
// the definition text. Group g becomes the host's group of type g for g up
// to 14 ("main", "retro", "hover", the attitude groups); groups 15 and up
// are user groups and have numbers only. "none" stands for 9999, a place
// that names no group.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnhull::deftext {

/// The name of group index `group` ("main" for 0, "none" for 9999); null
/// when it has none (15 and up).
const char* ThrusterGroupName(std::int32_t group);

/// The group index a name stands for (without regard to case); none for
/// an unknown name.
std::optional<std::int32_t> ThrusterGroupIndex(std::string_view name);

/// The host's thruster-group type of group index `group`: the index up to
/// 14, 64 (the user type) from 15.
std::int32_t ThrusterGroupHostType(std::int32_t group);

}  // namespace tarnhull::deftext
