// Point-mass gravity of the celestial bodies, felt by free vessels while
// it is switched on (headless::SetGravity).
//
// The host's bodies stay where they are, as if each vessel's dominant body
// (the one that pulls it hardest) were falling freely with the others: a
// vessel feels that body's pull and the tides of the others, their pull on
// it less their pull on the dominant body. An orbit about a body is then
// not dragged off by the others' pull on a body that cannot follow it.
#pragma once

#include "HostObjects.h"

namespace sim {

/// Acceleration at global position `pos`, m/s^2. A point at a body's
/// centre feels nothing from that body.
VECTOR3 GravityAt(const VECTOR3& pos);

}  // namespace sim
