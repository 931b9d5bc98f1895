// Vessel status records (version 2) and the orientation angles they carry.
//
// Orientation angles a = (a.x, a.y, a.z) give the vessel's rotation matrix
// (vessel to global) as R = Rx(a.x) * Ry(a.y) * Rz(a.z) with the right-handed
// elementary rotations Rx(t) = [1 0 0; 0 c -s; 0 s c], Ry(t) = [c 0 s; 0 1 0;
// -s 0 c], Rz(t) = [c -s 0; s c 0; 0 0 1]. a.y lies in [-pi/2, pi/2].
#pragma once

#include "HostObjects.h"

namespace sim {

/// The rotation matrix of a status record's orientation angles `arot`
/// (the right-handed rotations above; the payload library's slot angles use
/// the opposite signs and are a different quantity).
MATRIX3 RotationFromArot(const VECTOR3& angles);
/// The orientation angles of a rotation matrix, the inverse of RotationFromArot.
VECTOR3 AnglesFromRotation(const MATRIX3& rotation);

/// Fills the record from the vessel; lists stay empty (null, count 0).
void FillStatus(const HostVesselCore* core, VESSELSTATUS2& status);
/// Moves the vessel to the record's state; a carried vessel is detached first.
void ApplyStatus(HostVesselCore* core, const VESSELSTATUS2& status);

}  // namespace sim
