// Where the host's bodies stand and how they turn. There are no
// ephemerides: Reset places Earth at the origin and the Moon 3.844e8 m from
// it along +x; any other body of the catalogue is placed when a scenario
// names it, alone at a place of its own, k * 1e12 m along -z for the k-th
// body of the table (from 1), where the tides of the others on a vessel
// near it are a thousandth of a millimetre per second squared or less. The
// bodies keep their places; each turns about its axis at its sidereal
// period, starting from rotation 0 at Reset.
#pragma once

#include "BodyCatalogue.h"
#include "HostObjects.h"

#include <string>

namespace sim {

/// Earth and the Moon, with the catalogue's figures.
void PlaceDefaultBodies();
/// The body of that name: placed already, or placed now from the
/// catalogue; null for a name the catalogue does not hold.
HostObject* PlacedBody(const std::string& name);

/// The body's angular velocity, global frame, rad/s.
VECTOR3 SpinOf(const HostObject* body);
/// The velocity of the body's surface (turning with it) at `relPos` from
/// its centre, relative to the centre.
VECTOR3 SurfaceVelocity(const HostObject* body, const VECTOR3& relPos);
/// Turns every body by its rotation over `dt`.
void TurnBodies(double dt);

}  // namespace sim
