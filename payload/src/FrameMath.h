// Small matrix and vector helpers for slot orientation and thrust transfer.
// All take their operands by value and return a new value.
#pragma once

#include "HostTypes.h"

namespace holdrix {

/// R = Rx(angles.x) * Ry(angles.y) * Rz(angles.z).
MATRIX3 RotationFromAngles(VECTOR3 angles);
MATRIX3 Transpose(MATRIX3 m);
MATRIX3 MatMul(MATRIX3 a, MATRIX3 b);
VECTOR3 MatVec(MATRIX3 a, VECTOR3 v);
/// The inverse by cofactors; a singular matrix comes back unchanged.
MATRIX3 Inverse(MATRIX3 m);
VECTOR3 CrossProduct(VECTOR3 a, VECTOR3 b);

}  // namespace holdrix
