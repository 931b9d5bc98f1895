/*
 * Keeps a landed vessel fixed to its turning body by storing its pose in the body's frame and
 * rebuilding the global pose from that. `landedOn` tells whether the stored pose counts:
 * LandedBody takes it from the global pose when it is missing, StandOn sets it for a given place,
 * and HoldOnSurface turns it back into position, velocity and rotation. In a time step the pose
 * must be taken before the bodies turn and applied afterwards, ahead of the LiftsOff test.
 * TouchDownIfInside brings a falling vessel into this state and LiftOff ends it.
 */
#include "LandedState.h"

#include "BodyPlaces.h"
#include "FlightState.h"
#include "ScenarioPlacement.h"
#include "SurfaceFrames.h"
#include "Universe.h"
#include "VectorMath.h"

#include <cmath>

namespace sim {
namespace {

constexpr double kFullTurn = 6.283185307179586;

}  // namespace

double StandingHeight(const HostVesselCore* core) {
    const VECTOR3* p = core->setup.settings.touchdown;
    VECTOR3 normal = Cross(Sub(p[1], p[0]), Sub(p[2], p[0]));
    const double length = Length(normal);
    // Points that coincide or lie in one line span no plane and count as no height; the negated
    // test catches NaN as well.
    if (!(length > 0.0) || !std::isfinite(length)) {
        return 0.0;
    }
    normal = Scale(normal, 1.0 / length);
    // The order of the points decides which way the normal faces. Turning it towards +y makes the
    // sign of the height depend on the plane alone.
    if (normal.y < 0.0) {
        normal = Scale(normal, -1.0);
    }
    // Points at y = -2.5 give the normal (0, 1, 0) and a height of 2.5; points at y = 1 give -1,
    // which becomes 0.
    const double height = -Dot(normal, p[0]);
    return height > 0.0 && std::isfinite(height) ? height : 0.0;
}

VECTOR3 StandingPlace(const HostVesselCore* core, const HostObject* body, double latitude, double longitude) {
    return PointAt(body, latitude, longitude, body->radius + StandingHeight(core));
}

VECTOR3 StandingPlaceInBodyFrame(const HostVesselCore* core, const HostObject* body, double latitude,
                                 double longitude) {
    return PointAt(nullptr, latitude, longitude, body->radius + StandingHeight(core));
}

// IntegrateAll calls this before TurnBodies: a pose first taken after the turn would fix the
// vessel to another spot on the ground.
HostObject* LandedBody(HostVesselCore* core) {
    if (core->status != 1 || core->parentLink != nullptr) {
        return nullptr;
    }
    if (core->landedOn != nullptr && Object(core->landedOn) != nullptr) {
        return core->landedOn;
    }
    HostObject* body = SurfaceRef(core);
    core->landedOn = body;
    if (body != nullptr) {
        const MATRIX3 frame = BodyFrame(body);
        core->landedPos = MulTransposed(frame, Sub(core->object->pos, body->pos));
        core->landedRotation = Mul(Transpose(frame), core->object->rotation);
    }
    return body;
}

bool LandedPlaceOf(const HostVesselCore* core, LandedPlace& place) {
    if (core->status != 1 || core->parentLink != nullptr) {
        return false;
    }
    VECTOR3 pos = core->landedPos;
    MATRIX3 rotation = core->landedRotation;
    // The vessel is const here, so a missing pose is worked out for this answer and not stored,
    // unlike in LandedBody.
    if (core->landedOn == nullptr || Object(core->landedOn) == nullptr) {
        const HostObject* body = SurfaceRef(core);
        if (body == nullptr) {
            return false;
        }
        const MATRIX3 frame = BodyFrame(body);
        pos = MulTransposed(frame, Sub(core->object->pos, body->pos));
        rotation = Mul(Transpose(frame), core->object->rotation);
    }
    // In the body's frame: its axis is y, its x the prime meridian.
    const SurfaceCoordinates c = CoordinatesOf(nullptr, pos);
    place.latitude = c.latitude;
    place.longitude = c.longitude;
    const VECTOR3 up = UnitOr(pos, VECTOR3{0.0, 1.0, 0.0});
    const VECTOR3 east = EastOf(nullptr, up);
    const VECTOR3 north = Cross(east, up);
    const VECTOR3 forward = Column(rotation, 2);
    place.heading = std::atan2(Dot(forward, east), Dot(forward, north));
    // atan2 gives -pi to pi: a vessel facing west comes out as -pi/2 and becomes 3 pi/2.
    if (place.heading < 0.0) {
        place.heading += kFullTurn;
    }
    return true;
}

void StandOn(HostVesselCore* core, HostObject* body, const LandedPlace& place) {
    const MATRIX3 frame = BodyFrame(body);
    core->status = 1;
    core->landedOn = body;
    core->landedPos = StandingPlaceInBodyFrame(core, body, place.latitude, place.longitude);
    core->landedRotation =
        Mul(Transpose(frame), LandedRotation(body, place.latitude, place.longitude, place.heading));
    HoldOnSurface(core);
}

void HoldOnSurface(HostVesselCore* core) {
    HostObject* body = core->landedOn;
    if (body == nullptr || Object(body) == nullptr) {
        return;
    }
    HostObject& self = *core->object;
    const MATRIX3 frame = BodyFrame(body);
    const VECTOR3 rel = Mul(frame, core->landedPos);
    self.pos = Add(body->pos, rel);
    self.vel = Add(body->vel, SurfaceVelocity(body, rel));
    self.rotation = Mul(frame, core->landedRotation);
    // The turning with the body comes from its frame. A spin left over here would act again in
    // Integrate after lift-off.
    core->angularVel = VECTOR3{0.0, 0.0, 0.0};
}

bool LiftsOff(const HostVesselCore* core, const VECTOR3& force, double mass) {
    const HostObject* body = core->landedOn;
    if (body == nullptr) {
        return false;
    }
    const VECTOR3 rel = Sub(core->object->pos, body->pos);
    const double r2 = Dot(rel, rel);
    if (!(r2 > 0.0)) {
        return false;
    }
    const double weight = mass * kGravitationalConstant * body->mass / r2;
    // Only the outward part of the force counts: sideways thrust leaves the vessel standing, and
    // so does a lift that just equals the weight.
    return Dot(force, Scale(rel, 1.0 / std::sqrt(r2))) > weight;
}

// Position and velocity stay as HoldOnSurface left them, so the vessel departs with the speed of
// the ground beneath it.
void LiftOff(HostVesselCore* core) {
    core->status = 0;
    core->landedBase.clear();
    core->landedArotLine.clear();
    core->landedOn = nullptr;
}

bool TouchDownIfInside(HostVesselCore* core, HostObject* body) {
    HostObject& self = *core->object;
    if (body == nullptr || !(body->radius > 0.0)) {
        return false;
    }
    const VECTOR3 rel = Sub(self.pos, body->pos);
    // Rounding may put a vessel standing on the surface a hair inside it.
    if (Length(rel) >= body->radius * (1.0 - 1e-9)) {
        return false;
    }
    const SurfaceCoordinates below = CoordinatesOf(body, rel);
    LandedPlace place;
    place.latitude = below.latitude;
    place.longitude = below.longitude;
    // The heading has to be read before StandOn, which overwrites the rotation it comes from.
    place.heading = HeadingOf(core, HorizonOf(core));
    StandOn(core, body, place);
    return true;
}

}  // namespace sim
