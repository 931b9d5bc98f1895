/*
 * Creates airfoils, drag elements and control surfaces through a VESSEL and reads back what the
 * host recorded through GetVesselSetup. Airfoil callbacks run when EvaluateAirfoil is called, and
 * leave their arguments in a shared static record for the test to inspect. Drag elements are tied
 * to a variable of the caller, which the host reads at each Step, so that variable has to stay
 * alive. The induced and wave drag functions are checked against tables of worked values.
 */
#include "SimFixture.h"
#include "VesselSetupView.h"

#include <cmath>
#include <memory>

namespace {

struct CoefficientCall {
    VESSEL* vessel = nullptr;
    void* context = nullptr;
};

// Shared by the callback and the test. Nothing clears it between tests, so it is meaningful only
// after a call to EchoCoefficients.
CoefficientCall& LastCall() {
    static CoefficientCall call;
    return call;
}

/// Hands its arguments back as coefficients.
void EchoCoefficients(VESSEL* vessel, double angle, double mach, double reynolds, void* context,
                      double* cl, double* cm, double* cd) {
    LastCall() = CoefficientCall{vessel, context};
    *cl = angle;
    *cm = mach;
    *cd = reynolds;
}

// Leaves the outputs alone, so the test sees what EvaluateAirfoil had put in them beforehand.
void WritesNothing(VESSEL* /*vessel*/, double /*angle*/, double /*mach*/, double /*reynolds*/,
                   void* /*context*/, double* /*cl*/, double* /*cm*/, double* /*cd*/) {}

using AerodynamicServices = SimFixture;

TEST_F(AerodynamicServices, AirfoilFunctionIsCalledWithTheVesselAndItsContext) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    int context = 0;
    v->CreateAirfoil3(LIFT_HORIZONTAL, VECTOR3{0, 0, 1}, EchoCoefficients, &context, 2.0, 10.0, 1.5);
    v->CreateAirfoil3(LIFT_VERTICAL, VECTOR3{0, 0, 0}, WritesNothing, nullptr, 1.0, 1.0, 1.0);

    // Airfoils are addressed by creation order. The three inputs differ, so swapped arguments or
    // results would show.
    const headless::AirfoilCoefficients echo = headless::EvaluateAirfoil(v->GetHandle(), 0, -0.25, 0.8, 1e6);
    EXPECT_TRUE(echo.called);
    EXPECT_EQ(v, LastCall().vessel);
    EXPECT_EQ(&context, LastCall().context);
    EXPECT_DOUBLE_EQ(-0.25, echo.cl);
    EXPECT_DOUBLE_EQ(0.8, echo.cm);
    EXPECT_DOUBLE_EQ(1e6, echo.cd);

    const headless::AirfoilCoefficients silent = headless::EvaluateAirfoil(v->GetHandle(), 1, 0.0, 0.0, 0.0);
    EXPECT_TRUE(silent.called);
    // NaN tells a callback that wrote nothing from one that returned zero coefficients.
    EXPECT_TRUE(std::isnan(silent.cl) && std::isnan(silent.cm) && std::isnan(silent.cd));
    // Only two airfoils exist, so index 2 reports that no function was called.
    EXPECT_FALSE(headless::EvaluateAirfoil(v->GetHandle(), 2, 0.0, 0.0, 0.0).called);

    const headless::AirfoilView airfoil = headless::GetVesselSetup(v->GetHandle()).airfoils.at(0);
    EXPECT_EQ(LIFT_HORIZONTAL, airfoil.orientation);
    EXPECT_DOUBLE_EQ(2.0, airfoil.chord);
    EXPECT_DOUBLE_EQ(10.0, airfoil.area);
    EXPECT_DOUBLE_EQ(1.5, airfoil.aspectRatio);
}

TEST_F(AerodynamicServices, DragElementValueIsReadEveryStep) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    double position = 0.25;
    v->CreateVariableDragElement(&position, 0.8, VECTOR3{0, -1, 0});
    v->CreateVariableDragElement(nullptr, 0.6, VECTOR3{0, 1, 0});
    // Fetches a new view on each use, so that each check sees the state after the latest step.
    auto element = [&](std::size_t i) { return headless::GetVesselSetup(v->GetHandle()).dragElements.at(i); };
    EXPECT_EQ(0, element(0).stepReads);

    headless::Step(0.1);
    EXPECT_DOUBLE_EQ(0.25, element(0).lastValue);
    position = 0.75;
    // The variable has changed, but no step has run since, so the host still shows the value it
    // read last.
    EXPECT_DOUBLE_EQ(0.25, element(0).lastValue);
    headless::Step(0.1);
    EXPECT_DOUBLE_EQ(0.75, element(0).lastValue);
    EXPECT_EQ(2, element(0).stepReads);
    // The element created with a null address is skipped by the step: no reads are counted and its
    // value stays 0.
    EXPECT_EQ(0, element(1).stepReads);
    EXPECT_DOUBLE_EQ(0.0, element(1).lastValue);
}

TEST_F(AerodynamicServices, ControlSurfaceKeepsItsAnimationOrNone) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    v->CreateControlSurface(AIRCTRL_RUDDER, 2.0, 1.5, VECTOR3{0, 2, -8});
    v->CreateControlSurface(AIRCTRL_AILERON, 1.0, 0.5, VECTOR3{3, 0, -1}, AIRCTRL_AXIS_XNEG, 2);
    const headless::VesselSetupView view = headless::GetVesselSetup(v->GetHandle());
    ASSERT_EQ(2U, view.controlSurfaces.size());
    EXPECT_EQ(AIRCTRL_RUDDER, view.controlSurfaces[0].type);
    // The first surface was created without an axis or animation, so these are the defaults; all
    // bits set stands for no animation.
    EXPECT_EQ(AIRCTRL_AXIS_AUTO, view.controlSurfaces[0].axis);
    EXPECT_EQ(0xFFFFFFFFu, view.controlSurfaces[0].animation);
    EXPECT_EQ(2U, view.controlSurfaces[1].animation);
    EXPECT_DOUBLE_EQ(0.5, view.controlSurfaces[1].dCl);
    EXPECT_TRUE(VectorNear(VECTOR3{3, 0, -1}, view.controlSurfaces[1].ref));
}

// For cl 0.5, aspect ratio 1.5 and efficiency 0.7 the drag is 0.25 / (pi * 1.05). Squaring makes
// negative lift cost drag as well.
TEST_F(AerodynamicServices, InducedDragIsLiftSquaredOverPiTimesAspectAndEfficiency) {
    const double pi = 3.14159265358979323846;
    const struct {
        double cl, aspectRatio, efficiency, expected;
    } cases[] = {
        {0.5, 1.5, 0.7, 0.25 / (pi * 1.05)},
        {-0.5, 1.5, 0.6, 0.25 / (pi * 0.9)},
        {0.0, 1.5, 0.7, 0.0},
        {1.0, 0.0, 0.7, 0.0},  // no span: no induced drag instead of a division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cl);
        EXPECT_NEAR(c.expected, oapiGetInducedDrag(c.cl, c.aspectRatio, c.efficiency), 1e-15);
    }
}

// With limits 0.75, 1.0 and 1.1 and a peak of 0.04, drag climbs linearly, so Mach 0.875, halfway
// up, gives 0.02. It is level up to 1.1, then falls as sqrt((1.1² - 1) / (M² - 1)), which at Mach
// 2 is sqrt(0.21 / 3).
TEST_F(AerodynamicServices, WaveDragRisesThroughTheTransonicRangeAndFallsOffBeyond) {
    const struct {
        double mach, expected;
    } cases[] = {
        {0.0, 0.0},   {0.75, 0.0},  {0.875, 0.02}, {1.0, 0.04},
        {1.05, 0.04}, {1.1, 0.04},  {2.0, 0.04 * std::sqrt(0.21 / 3.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mach);
        EXPECT_NEAR(c.expected, oapiGetWaveDrag(c.mach, 0.75, 1.0, 1.1, 0.04), 1e-15);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// A drag value the host keeps must stay where it was: freeing or moving it
// is caught by the next step's read.
using AerodynamicServicesDeathTest = AerodynamicServices;

// The value lives on the heap so that its release can be detected. The first step reads it while
// alive; the second, run in the death test's child process, must hit the freed memory.
TEST_F(AerodynamicServicesDeathTest, FreedDragValueIsReadByTheStep) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    auto position = std::make_unique<double>(0.5);
    v->CreateVariableDragElement(position.get(), 1.0, VECTOR3{0, 0, 0});
    headless::Step(0.1);
    position.reset();
    EXPECT_DEATH(headless::Step(0.1), "heap-use-after-free");
}
#endif

}  // namespace
