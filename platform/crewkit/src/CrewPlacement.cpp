/*
 * Works out the starting state of a new crew vessel. TurnedBy builds an orientation, and
 * CreateCrewVessel copies the reference vessel's state, shifts its position and asks the host for
 * the vessel. The orientation is applied last, because it is set through the interface of a vessel
 * that must already exist.
 */
#include "CrewPlacement.h"

#include "CrewKit.h"

#include <cmath>

namespace crewkit {
namespace {

MATRIX3 Mul(const MATRIX3& a, const MATRIX3& b) {
    return {a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31, a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32,
            a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33, a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31,
            a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32, a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33,
            a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31, a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32,
            a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33};
}

}  // namespace

MATRIX3 TurnedBy(const MATRIX3& rotation, const VECTOR3& angles) {
    const double cx = std::cos(angles.x);
    const double sx = std::sin(angles.x);
    const double cy = std::cos(angles.y);
    const double sy = std::sin(angles.y);
    const double cz = std::cos(angles.z);
    const double sz = std::sin(angles.z);
    const MATRIX3 rx{1, 0, 0, 0, cx, -sx, 0, sx, cx};
    const MATRIX3 ry{cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    const MATRIX3 rz{cz, -sz, 0, sz, cz, 0, 0, 0, 1};
    // On a column vector the z turn acts first, then y, then x, and `rotation` last takes the
    // result to the global frame, so the factors cannot be swapped. The angles are radians: (0, 0,
    // pi/2) turns the x axis onto y.
    return Mul(rotation, Mul(rx, Mul(ry, rz)));
}

ObjectHandle CreateCrewVessel(const char* name, const VESSEL& reference, const VECTOR3& local,
                              const MATRIX3& rotation) {
    VESSELSTATUS2 status{};
    status.version = 2;
    status.flag = 0;
    reference.GetStatusEx(&status);
    VECTOR3 offset{0.0, 0.0, 0.0};
    // GlobalRot only turns the vector and adds no position, which is why the result can be added
    // to rpos.
    reference.GlobalRot(local, offset);
    status.rpos.x += offset.x;
    status.rpos.y += offset.y;
    status.rpos.z += offset.z;
    // A crew member steps out free, even from a landed vessel; the status
    // lists are not passed on.
    status.status = 0;
    status.flag = 0;
    status.nfuel = 0;
    status.fuel = nullptr;
    status.nthruster = 0;
    status.thruster = nullptr;
    status.ndockinfo = 0;
    status.dockinfo = nullptr;
    ObjectHandle created = oapiCreateVesselEx(name, CrewKit::kCrewClassName, &status);
    // When the host refuses, the lookup is skipped and the null handle goes back to the caller as
    // the sign of failure.
    if (VESSEL* crewVessel = created != nullptr ? oapiGetVesselInterface(created) : nullptr) {
        crewVessel->SetRotationMatrix(rotation);
    }
    return created;
}

}  // namespace crewkit
