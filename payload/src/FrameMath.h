// Small matrix and vector helpers for slot orientation and thrust transfer.
// All take their operands by value and return a new value.
#pragma once

#include "HostTypes.h"

namespace holdrix {

/// The turn of a payload in its slot: R = Rx(angles.x) * Ry(angles.y) * Rz(angles.z),
/// with Rx(a) = [1 0 0; 0 c s; 0 -s c], Ry(a) = [c 0 -s; 0 1 0; s 0 c] and
/// Rz(a) = [c s 0; -s c 0; 0 0 1] (c = cos a, s = sin a), row by row.
MATRIX3 RotationFromAngles(VECTOR3 angles);
MATRIX3 Transpose(MATRIX3 m);
MATRIX3 MatMul(MATRIX3 a, MATRIX3 b);
VECTOR3 MatVec(MATRIX3 a, VECTOR3 v);
/// The inverse by cofactors; a singular matrix comes back unchanged.
MATRIX3 Inverse(MATRIX3 m);
/// a x b.
VECTOR3 CrossProduct(VECTOR3 a, VECTOR3 b);

}  // namespace holdrix
