// Seeded random static definitions that the module accepts: every record
// kind with random counts (nested group lists, components and MFD entries
// included) and random values in every field, the index fields kept within
// the limits of CheckDefinition. The same seed gives the same definition on
// every target, so a failing seed can be replayed anywhere.
#pragma once

#include "VesselDefinition.h"

#include <cstdint>

namespace tarnhull::test {

/// What RandomDefinition may produce.
struct RandomDefinitionOptions {
    /// Most records of each array, and most group lists, components, group
    /// indices and MFD entries of each animation or cockpit position.
    int maxRecords = 4;
    /// Whether the bytes the module never reads are non-zero now and then:
    /// padding, reserved and unnamed words, animId, bytes after a text's
    /// terminator, the beacons' file words (the active byte any non-zero
    /// value for an active beacon) and the unread gap. When false all of
    /// them are zero, the active byte 0 or 1, and there is no gap.
    bool unreadBytes = true;
};

/// A static definition drawn from `seed`. Floating-point values are finite
/// (zero of either sign, small and large magnitudes, whole numbers); texts
/// are printable ASCII of any length the field holds, backslashes and
/// quotes included. CheckDefinition finds no problem in it. Throws
/// std::bad_alloc when memory runs out.
VesselDefinition RandomDefinition(std::uint32_t seed, const RandomDefinitionOptions& options = {});

}  // namespace tarnhull::test
