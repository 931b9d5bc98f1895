/*
 * Builds the small headless world that tests run in and compares vectors for them. SetUp clears
 * the host and the dialog records before it registers the carrier class, and MakeCarrier names
 * that class in its spec, so carriers are made after SetUp has run. Both vessel makers go through
 * headless::CreateVessel and differ in the class name and in what they hand back.
 */
#include "HostFixture.h"

#include "HeadlessServices.h"
#include "ShownDialogs.h"

#include <cmath>

void HostFixture::SetUp() {
    headless::Reset();
    // No test may reach a real message box; every one is answered and recorded.
    shown::Reset();
    TestCarrier::Register();
}

void HostFixture::TearDown() {
    // The dialog records are left alone here; the next SetUp clears them.
    headless::Reset();
}

void HostFixture::StillBodies() {
    for (unsigned i = 0; i < oapiGetGbodyCount(); ++i) {
        ObjectHandle body = oapiGetGbodyByIndex(static_cast<int>(i));
        headless::SetPlanetRotation(body, 0.0, 0.0, 0.0);
        headless::SetPlanetRotationPeriod(body, 0.0);
    }
}

ObjectHandle HostFixture::MakeVessel(const std::string& name, double emptyMass,
                                     VECTOR3 globalPos) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.emptyMass = emptyMass;
    vesselSpec.globalPos = globalPos;
    return headless::CreateVessel(vesselSpec);
}

TestCarrier* HostFixture::MakeCarrier(const std::string& name, double emptyMass,
                                      VECTOR3 globalPos) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = TestCarrier::kClassName;
    vesselSpec.emptyMass = emptyMass;
    vesselSpec.globalPos = globalPos;
    return TestCarrier::Of(headless::CreateVessel(vesselSpec));
}

::testing::AssertionResult VectorNear(const VECTOR3& expected, const VECTOR3& actual,
                                      double tolerance) {
    // Written as "within tolerance" rather than "beyond it", so a NaN component fails the
    // comparison instead of slipping through. A difference equal to the tolerance still passes.
    if (std::fabs(expected.x - actual.x) <= tolerance &&
        std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
           << "), got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
