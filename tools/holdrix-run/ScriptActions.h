// Carries out the timed events of a script on the headless host.
#pragma once

#include "Script.h"
#include "VesselWatch.h"

#include <map>
#include <string>

namespace runner {

/// The scenarios saved on the way, by the file name the script gave.
using SavedScenarios = std::map<std::string, std::string>;

/// Carries out `event` and tells it in the timeline; false with `error`
/// (naming the event's place) when it cannot be carried out: no such
/// vessel, thruster or page entry, a file that cannot be written.
bool ApplyEvent(const ScriptEvent& event, VesselWatch& watch, SavedScenarios& saved,
                std::string& error);

}  // namespace runner
