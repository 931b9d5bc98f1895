// What the host reads in every step through the addresses a vessel's
// class set-up gave it: each beacon record (with the position and colour
// it points at) and each variable drag element's value, as the simulator
// does when it draws and when it computes drag.
#pragma once

#include "Universe.h"

namespace sim {

/// Reads a beacon record and what its pointers point at; null pointers are
/// not followed.
headless::BeaconLight ReadBeacon(const BEACONLIGHTSPEC& beacon);

/// The per-step reads of every live vessel of the step. Allocates nothing.
void ReadKeptAddresses();

}  // namespace sim
