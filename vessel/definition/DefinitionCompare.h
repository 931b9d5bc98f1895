// Whether two definitions hold the same block content.
#pragma once

#include "VesselDefinition.h"

namespace tarnhull {

/// True when `a` and `b` are of one kind and agree in every field that a
/// block holds (floating-point values bit for bit), in the beacons' file
/// words and in the gap; for generator definitions, in the blob and the
/// gap. Memory-only words (pointers, handles) are not compared.
bool SameDefinition(const VesselDefinition& a, const VesselDefinition& b);

}  // namespace tarnhull
