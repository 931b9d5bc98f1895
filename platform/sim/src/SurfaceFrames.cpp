/*
 * Converts between a body's turning frame and the global one, and builds a vessel's horizon on
 * top. Coordinates and directions all pass through the matrix of BodyFrameAt, whose middle column
 * is the polar axis that settles where north and east lie.
 */
#include "SurfaceFrames.h"

#include "BodyPlaces.h"
#include "Universe.h"
#include "VectorMath.h"

#include <cmath>

namespace sim {

MATRIX3 BodyFrame(const HostObject* body) {
    return BodyFrameAt(body, body != nullptr ? body->currentRotation : 0.0);
}

// The middle column has no rotation term, so the poles stay put while the body turns. With
// obliquity and theta 0 and a rotation of 90 degrees, the body's x axis lands on global z.
MATRIX3 BodyFrameAt(const HostObject* body, double rotation) {
    if (body == nullptr) {
        return headless::kIdentity;
    }
    const double se = std::sin(body->obliquity);
    const double ce = std::cos(body->obliquity);
    const double st = std::sin(body->theta);
    const double ct = std::cos(body->theta);
    const double sp = std::sin(rotation);
    const double cp = std::cos(rotation);
    return {ct * cp - st * ce * sp, -st * se, -(ct * sp + st * ce * cp),
            -se * sp,               ce,       -se * cp,
            st * cp + ct * ce * sp, ct * se,  ct * ce * cp - st * sp};
}

SurfaceCoordinates CoordinatesOf(const HostObject* body, const VECTOR3& relPos) {
    const VECTOR3 p = MulTransposed(BodyFrame(body), relPos);
    SurfaceCoordinates c;
    c.radius = Length(p);
    c.longitude = std::atan2(p.z, p.x);
    // Rounding can push the ratio just past 1, where asin gives NaN, hence the clamp; at the
    // centre latitude is 0.
    c.latitude = c.radius > 0.0 ? std::asin(std::fmax(-1.0, std::fmin(1.0, p.y / c.radius))) : 0.0;
    return c;
}

VECTOR3 PointAt(const HostObject* body, double latitude, double longitude, double radius) {
    const VECTOR3 p{radius * std::cos(latitude) * std::cos(longitude), radius * std::sin(latitude),
                    radius * std::cos(latitude) * std::sin(longitude)};
    return Mul(BodyFrame(body), p);
}

Horizon HorizonOf(const HostVesselCore* core) {
    Horizon h;
    const HostObject* body = SurfaceRef(core);
    if (body == nullptr) {
        return h;
    }
    h.body = body;
    h.relPos = Sub(core->object->pos, body->pos);
    h.relVel = Sub(Sub(core->object->vel, body->vel), SurfaceVelocity(body, h.relPos));
    const VECTOR3 polar = Column(BodyFrame(body), 1);
    h.up = UnitOr(h.relPos, polar);
    h.east = EastOf(body, h.up);
    // Operand order matters: up along x and east along z give north along y, and swapping them
    // would give south.
    h.north = Cross(h.east, h.up);
    return h;
}

VECTOR3 EastOf(const HostObject* body, const VECTOR3& up) {
    const MATRIX3 frame = BodyFrame(body);
    const VECTOR3 east = Cross(up, Column(frame, 1));
    const double length = Length(east);
    // For a unit up this length is the sine of its angle to the polar axis.
    if (length > 1e-9) {
        return Scale(east, 1.0 / length);
    }
    // Over a pole north is taken along the body's x axis turned into the
    // global frame.
    return UnitOr(Cross(up, Column(frame, 0)), Column(frame, 2));
}

}  // namespace sim
