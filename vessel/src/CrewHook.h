// The vessel's crew: its per-vessel crew object and the two places where the
// crew kit joins the vessel's life, at the end of class set-up and after
// every post-step. The crew kit is not bound yet: the object holds nothing
// and both hooks do nothing, so a vessel with crew enabled behaves as one
// without.
#pragma once

#include "HostApi.h"
#include "TarnhullDefinition.h"

namespace tarnhull {

/// The crew kit's per-vessel object, in its not-ready state.
struct VesselCrew {};

/// Whether the definition enables crew: at least one crew record, and
/// record 0 (the only one used) has seats.
inline bool CrewEnabled(const VesselDef& def) {
    return def.header.nCrew > 0 && def.tables.crew != nullptr && def.tables.crew[0].crewLimit != 0;
}

/// Crew set-up at the end of class set-up, with crew record 0; returns what
/// the crew kit's initialisation answered. Called only when CrewEnabled.
inline int SetUpCrew(VESSEL& /*vessel*/, const CrewDef& /*record*/, VesselCrew& /*crew*/) {
    return 0;
}

/// The crew kit's per-step processing. Called only when CrewEnabled; no
/// allocation.
inline void StepCrew(VESSEL& /*vessel*/, VesselCrew& /*crew*/) {}

}  // namespace tarnhull
