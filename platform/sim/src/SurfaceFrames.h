// The frames of the headless host's bodies: how each body turns (its
// obliquity, theta and current rotation, settable by tests; BodyPlaces.h
// turns them), surface coordinates on it, and a vessel's local horizon.
//
// A point at latitude lat, longitude lng and distance r from the centre has
// the body-frame coordinates (r cos lat cos lng, r sin lat, r cos lat sin lng);
// BodyFrame(body) turns them into the global frame. With all three angles 0
// the body's frame is the global one.
#pragma once

#include "HostObjects.h"

namespace sim {

/// The matrix (rows: global x, y, z) that turns `body`'s frame into the
/// global frame; identity for null.
MATRIX3 BodyFrame(const HostObject* body);
/// The same with the body turned to `rotation` instead of its current one.
MATRIX3 BodyFrameAt(const HostObject* body, double rotation);

/// Longitude, latitude and distance of the global-frame offset `relPos`
/// from `body`'s centre.
struct SurfaceCoordinates {
    double longitude = 0.0;
    double latitude = 0.0;
    double radius = 0.0;
};
SurfaceCoordinates CoordinatesOf(const HostObject* body, const VECTOR3& relPos);

/// The global-frame offset from `body`'s centre of the point at
/// `latitude`, `longitude` and `radius`.
VECTOR3 PointAt(const HostObject* body, double latitude, double longitude, double radius);

/// A vessel's local horizon over its surface reference body, global frame:
/// up away from the centre, north towards the body's polar axis, east
/// completing them. Null `body` when the vessel has no surface reference.
struct Horizon {
    const HostObject* body = nullptr;
    VECTOR3 relPos{0.0, 0.0, 0.0};  ///< vessel position minus the body's
    VECTOR3 relVel{0.0, 0.0, 0.0};  ///< vessel velocity relative to the turning surface
    VECTOR3 up{0.0, 1.0, 0.0};
    VECTOR3 north{0.0, 0.0, 1.0};
    VECTOR3 east{1.0, 0.0, 0.0};
};
Horizon HorizonOf(const HostVesselCore* core);

/// The east of the local horizon whose up is the unit vector `up`. Within
/// 1e-9 rad of a pole, where east would follow rounding noise, it is taken
/// from the body's x axis, so that a heading written there reads back.
VECTOR3 EastOf(const HostObject* body, const VECTOR3& up);

}  // namespace sim
