// A vessel's state over its surface reference body, as the flight
// functions and vessel methods report it. Speeds relative to the air are
// relative to the body's turning surface (the host's bodies have no
// atmosphere; the air is taken to turn with them).
#pragma once

#include "SurfaceFrames.h"

namespace sim {

/// The simulator's gravitational constant (HostTypes.h), m^3/(kg s^2).
constexpr double kGravitationalConstant = GGRAV;

/// Height above the body's mean radius; 0 without a body.
double AltitudeOf(const Horizon& horizon);
/// Heading of the vessel's +z axis from north towards east, 0..2 pi.
double HeadingOf(const HostVesselCore* core, const Horizon& horizon);
/// Velocity relative to the body in the vessel's frame.
VECTOR3 ShipAirspeedOf(const HostVesselCore* core, const Horizon& horizon);
/// Velocity relative to the body in the local horizon frame (east, up, north).
VECTOR3 HorizonAirspeedOf(const Horizon& horizon);

/// Mean level of the thrusters of the vessel's first group of `type`; 0
/// without one or for an empty group.
double ThrusterGroupLevel(const HostVesselCore* core, THGROUP_TYPE type);

/// Periapsis and apoapsis distances of the vessel's orbit about `body`; the
/// apoapsis is negative for an open orbit and infinite for a parabolic one.
struct Apsides {
    double periapsis = 0.0;
    double apoapsis = 0.0;
};
Apsides ApsidesOf(const HostVesselCore* core, const HostObject& body);

}  // namespace sim
