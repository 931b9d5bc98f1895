// The headless host's tests: the common fixture plus the event vessel class.
#pragma once

#include "EventVessel.h"
#include "HostFixture.h"

#include <cmath>

class SimFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        EventVessel::Register();
        // The log is static and outlives a test. Tests compare it as a whole, so entries from an
        // earlier one have to go before the body runs.
        EventVessel::Log().clear();
    }
};

/// Componentwise comparison of matrices within `tolerance`.
inline ::testing::AssertionResult MatrixNear(const MATRIX3& expected, const MATRIX3& actual,
                                             double tolerance = 1e-9) {
    const double e[9] = {expected.m11, expected.m12, expected.m13, expected.m21, expected.m22,
                         expected.m23, expected.m31, expected.m32, expected.m33};
    const double a[9] = {actual.m11, actual.m12, actual.m13, actual.m21, actual.m22,
                         actual.m23, actual.m31, actual.m32, actual.m33};
    for (int i = 0; i < 9; ++i) {
        // Written as a negated "within", so that a NaN element fails: comparisons with NaN are
        // false, and "greater than tolerance" would let it pass.
        if (!(std::fabs(e[i] - a[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "element " << i << ": expected " << e[i] << ", got " << a[i];
        }
    }
    return ::testing::AssertionSuccess();
}
