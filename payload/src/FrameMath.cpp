// Matrix and vector helpers of the slot orientation and the thrust transfer.

#include "FrameMath.h"

#include <cmath>

namespace holdrix {

namespace {

// The three turns share one layout, rows first. A quarter turn here takes (0, 1, 0) through MatVec
// to (0, 0, -1), because the minus sign stands in the third row.
MATRIX3 RotationX(double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    return MATRIX3{1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c};
}

// A quarter turn takes (0, 0, 1) to (-1, 0, 0).
MATRIX3 RotationY(double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    return MATRIX3{c, 0.0, -s, 0.0, 1.0, 0.0, s, 0.0, c};
}

// A quarter turn takes (1, 0, 0) to (0, -1, 0).
MATRIX3 RotationZ(double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    return MATRIX3{c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0};
}

}  // namespace

MATRIX3 RotationFromAngles(VECTOR3 angles) {
    // The order of the factors matters, since turns about different axes do not commute. Applied
    // with MatVec, the product turns a vector about z first, then y, then x.
    return MatMul(MatMul(RotationX(angles.x), RotationY(angles.y)), RotationZ(angles.z));
}

// For a pure rotation this is also the inverse, without a division.
MATRIX3 Transpose(MATRIX3 m) {
    return MATRIX3{m.m11, m.m21, m.m31,
                   m.m12, m.m22, m.m32,
                   m.m13, m.m23, m.m33};
}

// Rows of a times columns of b, so MatVec with the product applies b first and a second.
MATRIX3 MatMul(MATRIX3 a, MATRIX3 b) {
    return MATRIX3{
        a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31,
        a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32,
        a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33,
        a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31,
        a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32,
        a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33,
        a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31,
        a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32,
        a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33,
    };
}

VECTOR3 MatVec(MATRIX3 a, VECTOR3 v) {
    return VECTOR3{a.m11 * v.x + a.m12 * v.y + a.m13 * v.z,
                   a.m21 * v.x + a.m22 * v.y + a.m23 * v.z,
                   a.m31 * v.x + a.m32 * v.y + a.m33 * v.z};
}

MATRIX3 Inverse(MATRIX3 m) {
    // Cofactors of the first row, reused for the determinant.
    const double c11 = m.m22 * m.m33 - m.m23 * m.m32;
    // The minus sign of this cofactor is folded in by swapping the two products.
    const double c12 = m.m23 * m.m31 - m.m21 * m.m33;
    const double c13 = m.m21 * m.m32 - m.m22 * m.m31;
    const double det = m.m11 * c11 + m.m12 * c12 + m.m13 * c13;
    // The comparison is exact and only keeps the divisions below from dividing by zero. For the
    // diagonal matrix 2, 4, 5 the determinant is 40 and the first element becomes 20 / 40 = 0.5.
    if (det == 0.0) {
        return m;
    }
    // Element ij of the result is the cofactor of element ji over det.
    return MATRIX3{
        c11 / det,
        (m.m13 * m.m32 - m.m12 * m.m33) / det,
        (m.m12 * m.m23 - m.m13 * m.m22) / det,
        c12 / det,
        (m.m11 * m.m33 - m.m13 * m.m31) / det,
        (m.m13 * m.m21 - m.m11 * m.m23) / det,
        c13 / det,
        (m.m12 * m.m31 - m.m11 * m.m32) / det,
        (m.m11 * m.m22 - m.m12 * m.m21) / det,
    };
}

// Swapping the operands flips the sign: x cross y gives (0, 0, 1), y cross x gives (0, 0, -1).
VECTOR3 CrossProduct(VECTOR3 a, VECTOR3 b) {
    return VECTOR3{a.y * b.z - a.z * b.y,
                   a.z * b.x - a.x * b.z,
                   a.x * b.y - a.y * b.x};
}

}  // namespace holdrix
