// The vessel's crew: the crew kit object of each vessel and the two places
// where the kit joins the vessel's life, at the end of class set-up and after
// every post-step. Crew record 0 is the only one read.
#pragma once

#include "CrewKit.h"
#include "HostApi.h"
#include "TarnhullDefinition.h"

#include <cstddef>

namespace tarnhull {

/// Whether the definition enables crew: at least one crew record, and
/// record 0 has seats.
inline bool CrewEnabled(const VesselDef& def) {
    return def.header.nCrew > 0 && def.tables.crew != nullptr && def.tables.crew[0].crewLimit != 0;
}

/// Crew set-up at the end of class set-up, with crew record 0: binds the kit
/// to the vessel, opens the airlock box of `record` about its EVA position,
/// gives the kit the EVA pose and the seats, and takes the default member
/// aboard. Returns what the kit's Init answered; when that is not
/// CrewKit::kReady the kit stays not ready and the later steps change
/// nothing. Called only when CrewEnabled.
int SetUpCrew(VESSEL& vessel, const CrewDef& record, CrewKit& crew);

/// The crew's per-step processing: the kit's step, then, while `initResult`
/// tells of a failed set-up, that failure's message on the simulator's
/// debug line. Called only when CrewEnabled; no allocation.
void StepCrew(CrewKit& crew, int initResult);

/// Writes the message for the set-up result `initResult` with the crew
/// add-on's web site address `site` into `line` (`size` bytes), cut to fit
/// and terminated; false, and `line` untouched, when the result tells of no
/// failure (CrewKit::kReady) or there is no room.
bool WriteCrewMessage(char* line, std::size_t size, int initResult, const char* site);

}  // namespace tarnhull
