/*
 * Maps thruster group indices to names, names back to indices, and indices to the host's group
 * types. Both name directions go through one table in which a name's position is its index, and
 * the "none" marker is handled ahead of the table since its index lies far outside it.
 */
#include "ThrusterGroupNames.h"

#include "TarnhullDefinition.h"

#include <cctype>
#include <cstddef>

namespace tarnhull::deftext {

namespace {

// The order is the numbering: "hover" is 2 and "back" is 14. Keep the names in lower case, because
// SameName lowers only the text it is given.
constexpr const char* kNames[] = {
    "main",      "retro",    "hover",     "pitchup", "pitchdown", "yawleft", "yawright", "bankleft",
    "bankright", "right",    "left",      "up",      "down",      "forward", "back",
};
constexpr std::int32_t kNamedGroups = static_cast<std::int32_t>(sizeof kNames / sizeof kNames[0]);
constexpr std::int32_t kUserGroupType = 64;
constexpr const char* kNoGroupName = "none";

bool SameName(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
            return false;
        }
    }
    // Both must end together, so "pitch" does not match "pitchup".
    return i == a.size() && b[i] == '\0';
}

}  // namespace

const char* ThrusterGroupName(std::int32_t group) {
    if (group == kNoGroup) {
        return kNoGroupName;
    }
    return group >= 0 && group < kNamedGroups ? kNames[group] : nullptr;
}

std::optional<std::int32_t> ThrusterGroupIndex(std::string_view name) {
    if (SameName(name, kNoGroupName)) {
        return kNoGroup;
    }
    for (std::int32_t g = 0; g < kNamedGroups; ++g) {
        if (SameName(name, kNames[g])) {
            return g;
        }
    }
    return std::nullopt;
}

std::int32_t ThrusterGroupHostType(std::int32_t group) { return group < kNamedGroups ? group : kUserGroupType; }

}  // namespace tarnhull::deftext
