/*
 * Gives the wrapper tests a clean universe, simple vessels and a readable list of host calls. The
 * headless host is shared by all tests, so it is reset before and after each one. A test makes its
 * vessels first, calls Record(), runs the wrapper and then reads the calls before it touches the
 * host again.
 */
#include "WrapperFixture.h"

#include <cmath>

namespace bridge_test {

void WrapperFixture::SetUp() {
    headless::Reset();
}

void WrapperFixture::TearDown() {
    headless::Reset();
}

ObjectHandle WrapperFixture::MakeVessel(const std::string& name, VECTOR3 pos, const std::string& className) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className;
    vesselSpec.globalPos = pos;
    return headless::CreateVessel(vesselSpec);
}

void WrapperFixture::Record() {
    headless::ClearCalls();
    headless::RecordCalls(true);
}

std::vector<std::string> WrapperFixture::Calls() {
    std::vector<std::string> calls;
    for (const headless::HostCall& call : headless::Calls()) {
        // A call without arguments stays a bare name, with no trailing space to upset exact
        // comparisons.
        calls.push_back(call.args.empty() ? call.function : call.function + " " + call.args);
    }
    return calls;
}

std::vector<std::string> WrapperFixture::CalledFunctions() {
    std::vector<std::string> names;
    for (const headless::HostCall& call : headless::Calls()) {
        names.push_back(call.function);
    }
    return names;
}

::testing::AssertionResult VectorNear(const VECTOR3& expected, const VECTOR3& actual, double tolerance) {
    // A tolerance of 0 demands equality, and a NaN component fails every comparison.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << "), got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace bridge_test
