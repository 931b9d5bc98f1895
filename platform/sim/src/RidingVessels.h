// Vessels that ride with another: a scenario child whose join could not be
// made (its parent's class has no such point) goes with that parent, where
// its own lines would leave it anywhere. A rider takes its carrier's place
// and velocity at every step and is saved there; it neither integrates nor
// pushes. The ride ends when the rider is attached, or either is deleted
// (the rider then flies on from where it is).
#pragma once

#include "HostObjects.h"

namespace sim {

/// `rider` rides with `carrier` from now on.
void StartRiding(HostVesselCore* rider, HostVesselCore* carrier);
/// Ends `rider`'s ride, if it has one.
void EndRide(HostVesselCore* rider);
/// Ends every ride of and with `core`, which is about to go.
void EndRidesOf(HostVesselCore* core);
/// Puts each rider (and its children) on its carrier's place.
void MoveRiders();

}  // namespace sim
