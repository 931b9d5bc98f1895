/*
 * Checks the rotation, product, inverse and cross product helpers against values worked out by
 * hand and against algebraic identities. The conventions matter most here: matrices are stored by
 * rows, vectors are multiplied as columns, and angles are in radians. Helpers with small
 * whole-number inputs are compared exactly, while results that pass through trigonometry or
 * division get a tolerance fitted to their rounding.
 */
#include "FrameMath.h"

#include <gtest/gtest.h>

#include <cmath>

using holdrix::CrossProduct;
using holdrix::Inverse;
using holdrix::MatMul;
using holdrix::MatVec;
using holdrix::RotationFromAngles;
using holdrix::Transpose;

namespace {

constexpr MATRIX3 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// Lets a matrix be walked as nine doubles in row order, starting at m11.
const double* Elements(const MATRIX3& m) {
    return &m.m11;
}

::testing::AssertionResult MatrixNear(const MATRIX3& expected, const MATRIX3& actual,
                                      double tolerance) {
    for (int k = 0; k < 9; ++k) {
        // The negated comparison makes a NaN element fail, which a plain "greater than" test would
        // let through. A tolerance of 0.0 demands equal values.
        if (!(std::fabs(Elements(expected)[k] - Elements(actual)[k]) <= tolerance)) {
            // Index k becomes a one-based row and column, so k = 5 is reported as element 23.
            return ::testing::AssertionFailure()
                   << "element " << (k / 3 + 1) << (k % 3 + 1) << ": expected "
                   << Elements(expected)[k] << ", got " << Elements(actual)[k];
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult VectorEq(const VECTOR3& expected, const VECTOR3& actual) {
    if (expected.x == actual.x && expected.y == actual.y && expected.z == actual.z) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y
                                         << ", " << expected.z << "), got (" << actual.x
                                         << ", " << actual.y << ", " << actual.z << ")";
}

// Neither symmetric nor commuting with kCycle, so a swapped index or operand shows.
constexpr MATRIX3 kGeneral{1, 2, 3, 4, 5, 6, 7, 8, 10};
// Moves the third component to the first place, the first to the second, ...
constexpr MATRIX3 kCycle{0, 1, 0, 0, 0, 1, 1, 0, 0};

}  // namespace

// All three angles are non-zero, so the order of the factors shows: element 12 is cos(0.2) *
// sin(0.5) = 0.4699 here, but would be about 0.4065 for Z, then Y, then X. The tolerance is half a
// unit of the fourth decimal, to which the expected values are rounded.
TEST(FrameMathTest, RotationFromAnglesMultipliesXThenYThenZ) {
    const MATRIX3 expected{0.8601, 0.4699, 0.1987, -0.5095, 0.8102, 0.2896,
                           -0.0249, -0.3503, 0.9363};
    EXPECT_TRUE(MatrixNear(expected, RotationFromAngles(VECTOR3{0.3, -0.2, 0.5}), 5e-5));
}

// Pins the sign of each elementary matrix. The positive sine stands above the diagonal for x and z
// but below it for y, so a transposed convention fails.
TEST(FrameMathTest, RotationFromAnglesOfSingleAxesFollowsTheElementaryMatrices) {
    const double c = std::cos(0.4);
    const double s = std::sin(0.4);
    struct Case {
        VECTOR3 angles;
        MATRIX3 expected;
    };
    const Case cases[] = {
        {{0.4, 0.0, 0.0}, {1, 0, 0, 0, c, s, 0, -s, c}},
        {{0.0, 0.4, 0.0}, {c, 0, -s, 0, 1, 0, s, 0, c}},
        {{0.0, 0.0, 0.4}, {c, s, 0, -s, c, 0, 0, 0, 1}},
    };
    for (const Case& test : cases) {
        EXPECT_TRUE(MatrixNear(test.expected, RotationFromAngles(test.angles), 1e-15))
            << "angles " << test.angles.x << ", " << test.angles.y << ", " << test.angles.z;
    }
}

TEST(FrameMathTest, TransposeSwapsRowsAndColumns) {
    EXPECT_TRUE(MatrixNear(MATRIX3{1, 4, 7, 2, 5, 8, 3, 6, 10}, Transpose(kGeneral), 0.0));
}

// Multiplying by kCycle from the right rotates the columns, turning the first row 1, 2, 3 into 3,
// 1, 2. From the left it rotates the rows, so swapped operands cannot pass.
TEST(FrameMathTest, MatMulMultipliesLeftRowsByRightColumns) {
    EXPECT_TRUE(MatrixNear(MATRIX3{3, 1, 2, 6, 4, 5, 10, 7, 8}, MatMul(kGeneral, kCycle), 0.0));
    EXPECT_TRUE(MatrixNear(MATRIX3{4, 5, 6, 7, 8, 10, 1, 2, 3}, MatMul(kCycle, kGeneral), 0.0));
}

TEST(FrameMathTest, MatVecTakesRowsTimesVector) {
    // The first element is 1*1 + 2*2 + 3*3 = 14; using columns instead of rows would give 30.
    EXPECT_TRUE(VectorEq(VECTOR3{14, 32, 53}, MatVec(kGeneral, VECTOR3{1, 2, 3})));
}

// Each product is checked in both orders, so the result has to be a left and a right inverse.
TEST(FrameMathTest, InverseOfRegularMatricesUndoesThem) {
    const MATRIX3 cases[] = {
        kGeneral,
        kCycle,
        MATRIX3{2, -1, 0.5, 1, 3, -2, 0.3, 4, 1},
        RotationFromAngles(VECTOR3{1.1, -0.6, 2.5}),
    };
    for (const MATRIX3& m : cases) {
        const MATRIX3 inverse = Inverse(m);
        EXPECT_TRUE(MatrixNear(kIdentity, MatMul(m, inverse), 1e-12));
        EXPECT_TRUE(MatrixNear(kIdentity, MatMul(inverse, m), 1e-12));
    }
}

TEST(FrameMathTest, InverseOfRotationIsItsTranspose) {
    const MATRIX3 rotation = RotationFromAngles(VECTOR3{0.3, -0.2, 0.5});
    EXPECT_TRUE(MatrixNear(Transpose(rotation), Inverse(rotation), 1e-14));
}

// A zero determinant is answered with the input itself rather than with infinities or NaN. Callers
// get no other sign that the inversion did not take place.
TEST(FrameMathTest, InverseOfSingularMatrixReturnsItUnchanged) {
    const MATRIX3 cases[] = {
        MATRIX3{1, 2, 3, 4, 5, 6, 7, 8, 9},
        MATRIX3{0, 0, 0, 0, 0, 0, 0, 0, 0},
        MATRIX3{1, 2, 3, 2, 4, 6, -1, 5, 0.5},
    };
    for (const MATRIX3& m : cases) {
        EXPECT_TRUE(MatrixNear(m, Inverse(m), 0.0));
    }
}

TEST(FrameMathTest, CrossProductTakesItsFirstOperandFirst) {
    struct Case {
        VECTOR3 a;
        VECTOR3 b;
        VECTOR3 expected;
    };
    // The first two cases swap their operands, so only the sign of y differs: 0*0 - 1000*2 = -2000
    // against 2*1000 - 0*0 = 2000. In the last case the -5 is parallel to the first operand and
    // adds nothing.
    const Case cases[] = {
        {{1000, 0, 0}, {0, 0, 2}, {0, -2000, 0}},
        {{0, 0, 2}, {1000, 0, 0}, {0, 2000, 0}},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        {{0, 0, 1000}, {0, 2, -5}, {-2000, 0, 0}},
    };
    for (const Case& test : cases) {
        EXPECT_TRUE(VectorEq(test.expected, CrossProduct(test.a, test.b)));
    }
}
