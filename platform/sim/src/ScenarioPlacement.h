// Where a ship's scenario lines put it: the state vector of osculating
// orbital elements, and the orientation of a vessel landed at a heading.
//
// Elements are a (m), e, i, theta (longitude of the ascending node), omegab
// (longitude of the periapsis), L (mean longitude at the epoch), angles in
// degrees, and the epoch as MJD, against the reference body. The reference
// plane is the global x-z plane with y as its pole: a classical right-handed
// frame (X, Y, Z) with Z the pole is the global (X, Z, Y).
#pragma once

#include "HostObjects.h"

#include <string>

namespace sim {

/// Position and velocity relative to the body at `mjd` of the `elements`
/// about a body of gravitational parameter `mu`; false (with `reason`) for
/// elements that describe no orbit the host can follow.
bool StateFromElements(const double elements[7], double mu, double mjd, VECTOR3& pos, VECTOR3& vel,
                       std::string& reason);

/// The rotation (vessel to global) of a vessel standing on `body` at
/// `latitude` and `longitude`: +y up, +z along `heading` (radians from north
/// towards east).
MATRIX3 LandedRotation(const HostObject* body, double latitude, double longitude, double heading);

}  // namespace sim
