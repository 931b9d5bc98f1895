// Bringing a vessel into the universe the way the simulator does.
#pragma once

#include "Universe.h"

namespace sim {

/// Creates the record, the class's interface and runs clbkSetClassCaps;
/// null when the name is empty or taken. The caller finishes the creation.
HostObject* BuildVessel(const headless::VesselSpec& vesselSpec);
/// clbkPostCreation for a vessel whose interface is a VESSEL2.
void RunPostCreation(HostObject* vessel);
/// Hands the focus to `vessel` (a live vessel that takes the focus) and
/// tells both vessels; returns the vessel that had it.
HostObject* MoveFocus(HostObject* vessel);

}  // namespace sim
