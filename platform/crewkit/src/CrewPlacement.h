// Where the kit puts a crew vessel it creates: at a point of another
// vessel's frame, moving with that vessel, turned as asked.
#pragma once

#include "HostApi.h"

namespace crewkit {

/// `rotation` (vessel to global) turned further, in the vessel's frame, by
/// the angles `angles`: rotation * Rx(angles.x) * Ry(angles.y) * Rz(angles.z),
/// with the right-handed rotations Rx(t) = [1 0 0; 0 c -s; 0 s c],
/// Ry(t) = [c 0 s; 0 1 0; -s 0 c], Rz(t) = [c -s 0; s c 0; 0 0 1].
MATRIX3 TurnedBy(const MATRIX3& rotation, const VECTOR3& angles);

/// Creates a vessel of class CrewKit::kCrewClassName named `name` in free
/// flight at `local` in `reference`'s frame, with `reference`'s velocity and
/// the global orientation `rotation`. Null when the host refuses it (the
/// name is taken).
ObjectHandle CreateCrewVessel(const char* name, const VESSEL& reference, const VECTOR3& local,
                              const MATRIX3& rotation);

}  // namespace crewkit
