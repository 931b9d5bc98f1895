// The axes of a body and of the global frame, for the generator library:
// the body's axes are the points at radius 1 at latitude and longitude 0
// (x axis), longitude kQuarterTurn (z axis) and latitude kQuarterTurn
// (polar axis), turned into the global frame by the body's rotation.
#include "BridgeWrappers.h"

#include <cmath>

namespace tarnhull {

namespace {

constexpr VECTOR3 kZero{0.0, 0.0, 0.0};

/// The body-frame point at radius 1, latitude `lat` and longitude `lng`,
/// in the global frame.
VECTOR3 SurfacePoint(const MATRIX3& m, double lat, double lng) {
    const VECTOR3 p{std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng)};
    return {m.m11 * p.x + m.m12 * p.y + m.m13 * p.z, m.m21 * p.x + m.m22 * p.y + m.m23 * p.z,
            m.m31 * p.x + m.m32 * p.y + m.m33 * p.z};
}

/// The body's x, z and polar axes in the global frame.
void GlobalPlanetAxes(ObjectHandle body, VECTOR3& xAxis, VECTOR3& zAxis, VECTOR3& polarAxis) {
    const double obliquity = oapiGetPlanetObliquity(body);
    const double theta = oapiGetPlanetTheta(body);
    const double rotation = oapiGetPlanetCurrentRotation(body);
    const MATRIX3 m = PlanetFrameMatrix(obliquity, theta, rotation);
    xAxis = SurfacePoint(m, 0.0, 0.0);
    zAxis = SurfacePoint(m, 0.0, kQuarterTurn);
    polarAxis = SurfacePoint(m, kQuarterTurn, 0.0);
}

VECTOR3 Sum(const VECTOR3& a, const VECTOR3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

/// `direction` (global frame) in the vessel's frame: the vessel's global
/// position plus the direction, converted with Global2Local.
void ToVesselFrame(const VESSEL& vessel, const VECTOR3& globalPos, const VECTOR3& direction, VECTOR3* out) {
    if (out == nullptr) {
        return;
    }
    VECTOR3 local = kZero;
    vessel.Global2Local(Sum(globalPos, direction), local);
    *out = local;
}

void WriteZero(VECTOR3* out) {
    if (out != nullptr) {
        *out = kZero;
    }
}

}  // namespace

MATRIX3 PlanetFrameMatrix(double obliquity, double theta, double rotation) {
    const double se = std::sin(obliquity);
    const double ce = std::cos(obliquity);
    const double st = std::sin(theta);
    const double ct = std::cos(theta);
    const double sp = std::sin(rotation);
    const double cp = std::cos(rotation);
    return {ct * cp - st * ce * sp, -st * se, -(ct * sp + st * ce * cp),
            -se * sp,               ce,       -se * cp,
            st * cp + ct * ce * sp, ct * se,  ct * ce * cp - st * sp};
}

void Bridge_GetPlanetAxes(ObjectHandle body, VECTOR3* xAxis, VECTOR3* zAxis, VECTOR3* polarAxis) {
    VECTOR3 x = kZero;
    VECTOR3 z = kZero;
    VECTOR3 polar = kZero;
    GlobalPlanetAxes(body, x, z, polar);
    if (xAxis != nullptr) {
        *xAxis = x;
    }
    if (zAxis != nullptr) {
        *zAxis = z;
    }
    if (polarAxis != nullptr) {
        *polarAxis = polar;
    }
}

void Bridge_GetPlanetAxesLocal(VESSEL* vessel, VECTOR3* xAxis, VECTOR3* zAxis, VECTOR3* polarAxis) {
    const ObjectHandle body = vessel != nullptr ? vessel->GetSurfaceRef() : nullptr;
    if (body == nullptr) {
        WriteZero(xAxis);
        WriteZero(zAxis);
        WriteZero(polarAxis);
        return;
    }
    VECTOR3 x = kZero;
    VECTOR3 z = kZero;
    VECTOR3 polar = kZero;
    GlobalPlanetAxes(body, x, z, polar);
    VECTOR3 globalPos = kZero;
    vessel->GetGlobalPos(globalPos);
    ToVesselFrame(*vessel, globalPos, x, xAxis);
    ToVesselFrame(*vessel, globalPos, z, zAxis);
    ToVesselFrame(*vessel, globalPos, polar, polarAxis);
}

void Bridge_GetGlobalAxesLocal(VESSEL* vessel, VECTOR3* xAxis, VECTOR3* yAxis, VECTOR3* zAxis) {
    if (vessel == nullptr) {
        WriteZero(xAxis);
        WriteZero(yAxis);
        WriteZero(zAxis);
        return;
    }
    VECTOR3 globalPos = kZero;
    vessel->GetGlobalPos(globalPos);
    ToVesselFrame(*vessel, globalPos, VECTOR3{1.0, 0.0, 0.0}, xAxis);
    ToVesselFrame(*vessel, globalPos, VECTOR3{0.0, 1.0, 0.0}, yAxis);
    ToVesselFrame(*vessel, globalPos, VECTOR3{0.0, 0.0, 1.0}, zAxis);
}

}  // namespace tarnhull
