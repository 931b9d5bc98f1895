// Vessels standing on a body: on their touchdown points, turning with the
// body, lifting off when the forces on them exceed their weight, and
// touching down when their fall takes them to the surface.
#pragma once

#include "HostObjects.h"

namespace sim {

/// Height of the vessel's origin above the ground it stands on: its
/// distance from the plane of its touchdown points (0 without points, or
/// when the plane lies above the origin).
double StandingHeight(const HostVesselCore* core);

/// The place, relative to `body`'s centre, of the vessel standing at
/// `latitude` and `longitude` (radians).
VECTOR3 StandingPlace(const HostVesselCore* core, const HostObject* body, double latitude, double longitude);
/// The same place in `body`'s own frame, worked out there: on a pole, where
/// the longitude rests on two rounding-sized coordinates, it reads back as
/// written (the global place, turned back, would give noise).
VECTOR3 StandingPlaceInBodyFrame(const HostVesselCore* core, const HostObject* body, double latitude,
                                 double longitude);

/// Where a landed vessel stands, in its body's frame (exact, whatever the
/// rounding of a body far from the origin does to the global pose).
struct LandedPlace {
    double latitude = 0.0;
    double longitude = 0.0;
    double heading = 0.0;  ///< of its +z axis, from north towards east, 0..2 pi
};
/// False when the vessel does not stand on a live body.
bool LandedPlaceOf(const HostVesselCore* core, LandedPlace& place);

/// Makes the vessel stand on `body` at the place, upright at the heading,
/// at rest on the turning surface; the body-frame pose is kept.
void StandOn(HostVesselCore* core, HostObject* body, const LandedPlace& place);
/// The body a landed vessel stands on, its body-frame pose taken from its
/// global pose when it has none; null when it does not stand on a body.
HostObject* LandedBody(HostVesselCore* core);
/// Puts a landed vessel on its body-frame pose as the body now stands.
void HoldOnSurface(HostVesselCore* core);
/// Forgets the body-frame pose of a vessel moved by other means.
inline void ForgetLandedPose(HostVesselCore* core) {
    core->landedOn = nullptr;
}

/// Whether a landed vessel lifts off under `force` (global frame, N): its
/// part away from the body exceeds the vessel's weight.
bool LiftsOff(const HostVesselCore* core, const VECTOR3& force, double mass);
/// Makes a landed vessel free where it stands, moving with the surface.
void LiftOff(HostVesselCore* core);

/// A free vessel whose centre lies inside `body` (its centre included)
/// lands on the point below, upright at its heading; false for one
/// outside, or for a null body.
bool TouchDownIfInside(HostVesselCore* core, HostObject* body);

}  // namespace sim
