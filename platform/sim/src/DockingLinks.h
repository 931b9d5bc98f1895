// Docking between vessels: two ports joined while docked. A docked pair is
// placed once when it docks (if asked); each vessel then keeps its own
// motion, as the integration does not move a docked pair as one body.
#pragma once

#include "HostObjects.h"

namespace sim {

/// The port when it belongs to `core`; null otherwise.
HostDock* OwnDock(const HostVesselCore* core, DockHandle dock);
/// Parts the two ports of a docked pair; false when `dock` is not docked.
bool Undock(HostDock* dock);
/// Parts every port of the vessel from its peer.
void UndockAll(HostVesselCore* core);

}  // namespace sim
