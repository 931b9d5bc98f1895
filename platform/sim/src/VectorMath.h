// Small vector and matrix helpers of the headless host. Matrices are stored
// row by row; a vessel's rotation matrix turns vessel-frame directions into
// the global frame.
#pragma once

#include "HostTypes.h"

#include <cmath>

namespace sim {

inline VECTOR3 Add(const VECTOR3& a, const VECTOR3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline VECTOR3 Sub(const VECTOR3& a, const VECTOR3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline VECTOR3 Scale(const VECTOR3& v, double s) { return {v.x * s, v.y * s, v.z * s}; }
inline double Dot(const VECTOR3& a, const VECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Length(const VECTOR3& v) { return std::sqrt(Dot(v, v)); }

inline VECTOR3 Cross(const VECTOR3& a, const VECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// M * v.
inline VECTOR3 Mul(const MATRIX3& m, const VECTOR3& v) {
    return {m.m11 * v.x + m.m12 * v.y + m.m13 * v.z, m.m21 * v.x + m.m22 * v.y + m.m23 * v.z,
            m.m31 * v.x + m.m32 * v.y + m.m33 * v.z};
}

/// Transpose(M) * v: the inverse turn for a rotation matrix.
inline VECTOR3 MulTransposed(const MATRIX3& m, const VECTOR3& v) {
    return {m.m11 * v.x + m.m21 * v.y + m.m31 * v.z, m.m12 * v.x + m.m22 * v.y + m.m32 * v.z,
            m.m13 * v.x + m.m23 * v.y + m.m33 * v.z};
}

inline MATRIX3 Mul(const MATRIX3& a, const MATRIX3& b) {
    return {a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31, a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32,
            a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33, a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31,
            a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32, a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33,
            a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31, a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32,
            a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33};
}

inline MATRIX3 Transpose(const MATRIX3& m) {
    return {m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33};
}

inline MATRIX3 FromColumns(const VECTOR3& c1, const VECTOR3& c2, const VECTOR3& c3) {
    return {c1.x, c2.x, c3.x, c1.y, c2.y, c3.y, c1.z, c2.z, c3.z};
}

inline VECTOR3 Column(const MATRIX3& m, int i) {
    if (i == 0) return {m.m11, m.m21, m.m31};
    if (i == 1) return {m.m12, m.m22, m.m32};
    return {m.m13, m.m23, m.m33};
}

/// The unit vector of `v`, or `fallback` when `v` has no length.
inline VECTOR3 UnitOr(const VECTOR3& v, const VECTOR3& fallback) {
    const double len = Length(v);
    return len > 0.0 ? Scale(v, 1.0 / len) : fallback;
}

/// A right-handed orthonormal frame whose first axis is `dir` and whose
/// second is `rot` made perpendicular to it (Gram-Schmidt), as columns.
/// Degenerate inputs fall back to some perpendicular axis.
inline MATRIX3 PointFrame(const VECTOR3& dir, const VECTOR3& rot) {
    const VECTOR3 e1 = UnitOr(dir, VECTOR3{0.0, 0.0, 1.0});
    VECTOR3 e2 = Sub(rot, Scale(e1, Dot(rot, e1)));
    if (Length(e2) <= 1e-12 * (Length(rot) + 1.0)) {
        const VECTOR3 helper = std::fabs(e1.x) < 0.9 ? VECTOR3{1.0, 0.0, 0.0} : VECTOR3{0.0, 1.0, 0.0};
        e2 = Sub(helper, Scale(e1, Dot(helper, e1)));
    }
    e2 = UnitOr(e2, VECTOR3{0.0, 1.0, 0.0});
    return FromColumns(e1, e2, Cross(e1, e2));
}

/// The nearest rotation to a matrix that drifted by rounding (columns
/// re-orthonormalised in order).
inline MATRIX3 Orthonormalised(const MATRIX3& m) {
    const MATRIX3 frame = PointFrame(Column(m, 0), Column(m, 1));
    return frame;
}

}  // namespace sim
