// The airfoil coefficient curves: interpolation within the breakpoint
// intervals, extrapolation beyond both ends, and the drag terms taken from
// the simulator's drag functions.

#include "RuntimeFixture.h"

#include "LiftCoefficients.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

/// Degrees in radians as the curves convert their breakpoints.
double Radians(double degrees) {
    // This constant has fewer digits than the 3.141592653589793 of the two Pi cases, so
    // Radians(180.0) comes out about 3e-15 below them.
    return degrees * (3.14159265358979 / 180.0);
}

// The expected lift and moment are mostly written as start value plus share of the interval, so
// that the interpolation can be read from the case itself.
struct CurveCase {
    const char* name;
    bool vertical;
    double angle;  ///< radians
    double cl;
    double cm;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes, so
// it has to stay in the type's namespace.
void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.name;
}

class LiftCoefficientsTest : public HostFixture, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(LiftCoefficientsTest, LiftAndMomentFollowTheCurve) {
    const CurveCase& c = GetParam();
    // The results start as NAN because EXPECT_NEAR fails on it: a coefficient the curve leaves
    // unwritten cannot pass by chance.
    double cl = NAN;
    double cm = NAN;
    // Filled by the call but not checked here; LiftDragTest covers the drag.
    double cd = NAN;
    (c.vertical ? tarnhull::VerticalLiftCoeffs : tarnhull::HorizontalLiftCoeffs)(nullptr, c.angle, 0.5, 1e6,
                                                                                 nullptr, &cl, &cm, &cd);
    EXPECT_NEAR(cl, c.cl, 1e-12);
    EXPECT_NEAR(cm, c.cm, 1e-12);
}

// Two cases traced: 17.5 degrees lies halfway between 15 and 20, so the vertical lift is (0.7 +
// 1.0) / 2 = 0.85. Horizontal lift at 200 degrees goes on from -0.3 at 135 with a slope of 0.3 per
// 45 degrees, which gives -0.3 + 0.3 * 65 / 45, about 0.133.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiftCoefficientsTest,
    ::testing::Values(
        // Vertical lift: 0 degrees lies 2/17 into the interval from -2 to 15.
        CurveCase{"Vertical0", true, 0.0, 0.7 * 2.0 / 17.0, 0.0039 + (-0.006 - 0.0039) * 2.0 / 17.0},
        // A breakpoint ends the interval before it.
        CurveCase{"Vertical15", true, Radians(15.0), 0.7, -0.006},
        CurveCase{"VerticalMinus180", true, Radians(-180.0), 0.0, 0.0},
        CurveCase{"VerticalMinus45", true, Radians(-45.0), -0.2, 0.007},
        // From 15 to 40 degrees the curve peaks at 20: lift 1, moment -0.008.
        CurveCase{"Vertical17_5", true, Radians(17.5), 0.85, -0.007},
        CurveCase{"Vertical20", true, Radians(20.0), 1.0, -0.008},
        CurveCase{"Vertical22_5", true, Radians(22.5), 0.9, -0.009},
        CurveCase{"Vertical40", true, Radians(40.0), 0.8 * 20.0 / 35.0, -0.01 * 20.0 / 35.0},
        // Beyond either end the first and last intervals go on.
        CurveCase{"VerticalMinus200", true, Radians(-200.0), 0.0, 0.0},
        CurveCase{"VerticalPi", true, 3.141592653589793, 0.0, 0.0},
        // Horizontal lift: 0 lies halfway from -45 to 45; no moment anywhere.
        CurveCase{"Horizontal0", false, 0.0, 0.0, 0.0},
        CurveCase{"Horizontal60", false, Radians(60.0), 0.2, 0.0},
        CurveCase{"HorizontalMinus135", false, Radians(-135.0), 0.3, 0.0},
        // From -135 to -45 degrees the curve falls through 0 at -90.
        CurveCase{"HorizontalMinus112_5", false, Radians(-112.5), 0.15, 0.0},
        CurveCase{"HorizontalMinus90", false, Radians(-90.0), 0.0, 0.0},
        CurveCase{"HorizontalMinus67_5", false, Radians(-67.5), -0.15, 0.0},
        CurveCase{"HorizontalMinus200", false, Radians(-200.0), -0.3 * 20.0 / 45.0, 0.0},
        CurveCase{"Horizontal200", false, Radians(200.0), -0.3 + 0.3 * 65.0 / 45.0, 0.0},
        CurveCase{"HorizontalPi", false, 3.141592653589793, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

struct DragCase {
    bool vertical;
    double degrees;
    double mach;
};

// The suite below gives its cases no names of their own, so this text is what identifies a failing
// one.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << (c.vertical ? "vertical " : "horizontal ") << c.degrees << " deg, Mach " << c.mach;
}

class LiftDragTest : public HostFixture, public ::testing::WithParamInterface<DragCase> {};

// Checks the drag in two ways: by the arguments the curve passes to the host's drag functions, and
// by the sum it returns.
TEST_P(LiftDragTest, DragAddsProfileInducedAndWaveDrag) {
    const DragCase& c = GetParam();
    const double angle = Radians(c.degrees);
    double cl = NAN;
    double cm = NAN;
    double cd = NAN;
    // Recording covers the curve's call alone. The list is copied and recording switched off
    // before the expected drag is worked out, because that calls the same two host functions.
    headless::RecordCalls(true);
    (c.vertical ? tarnhull::VerticalLiftCoeffs : tarnhull::HorizontalLiftCoeffs)(nullptr, angle, c.mach, 1e6,
                                                                                 nullptr, &cl, &cm, &cd);
    const std::vector<headless::HostCall> calls = headless::Calls();
    headless::RecordCalls(false);

    const double efficiency = c.vertical ? 0.7 : 0.6;
    char induced[64];
    char wave[64];
    // The text has to match the host's record character for character. %g gives six significant
    // digits, so the lift passed on is compared to that precision.
    std::snprintf(induced, sizeof induced, "%g 1.5 %g", cl, efficiency);
    std::snprintf(wave, sizeof wave, "%g 0.75 1 1.1 0.04", c.mach);
    // An assertion that ends the test, since the lines below index both calls.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].function, "oapiGetInducedDrag");
    EXPECT_EQ(calls[0].args, induced);
    EXPECT_EQ(calls[1].function, "oapiGetWaveDrag");
    EXPECT_EQ(calls[1].args, wave);

    const double sine = std::sin(angle);
    // Only the vertical airfoil's profile drag grows with the angle: at 15 degrees it is 0.015 +
    // 0.4 * 0.067, about 0.042, while the horizontal one stays at 0.015.
    const double profile = c.vertical ? 0.015 + 0.4 * sine * sine : 0.015;
    const double expected = profile + oapiGetInducedDrag(cl, 1.5, efficiency) +
                            oapiGetWaveDrag(c.mach, 0.75, 1.0, 1.1, 0.04);
    EXPECT_NEAR(cd, expected, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Cases, LiftDragTest,
                         ::testing::Values(DragCase{true, 0.0, 0.5}, DragCase{true, 15.0, 0.9},
                                           DragCase{true, -180.0, 0.0}, DragCase{true, 40.0, 1.05},
                                           DragCase{false, 0.0, 0.5}, DragCase{false, 60.0, 2.0},
                                           DragCase{false, -135.0, 1.05}));

TEST(LiftCoefficientsDrag, VerticalAtMinus180HasOnlyProfileDrag) {
    double cl = NAN;
    double cm = NAN;
    double cd = NAN;
    tarnhull::VerticalLiftCoeffs(nullptr, Radians(-180.0), 0.0, 1e6, nullptr, &cl, &cm, &cd);
    EXPECT_NEAR(cd, 0.015, 1e-12);
}

}  // namespace
