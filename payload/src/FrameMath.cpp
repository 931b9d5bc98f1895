// Placeholder: replaced by its implementation.
#include "ManagerRecord.h"
#include "FrameMath.h"
namespace holdrix {
MATRIX3 RotationFromAngles(VECTOR3) { return MATRIX3{1, 0, 0, 0, 1, 0, 0, 0, 1}; }
MATRIX3 Transpose(MATRIX3 m) { return m; }
MATRIX3 MatMul(MATRIX3 a, MATRIX3) { return a; }
VECTOR3 MatVec(MATRIX3, VECTOR3 v) { return v; }
MATRIX3 Inverse(MATRIX3 m) { return m; }
VECTOR3 CrossProduct(VECTOR3 a, VECTOR3) { return a; }
}
