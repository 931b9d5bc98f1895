// The fixture of the wrapper suites: a fresh headless universe with plain
// vessels, and the host's record of the calls a wrapper made.
#pragma once

#include "BridgeWrappers.h"
#include "HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridge_test {

class WrapperFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A plain vessel at `pos` (global frame).
    static ObjectHandle MakeVessel(const std::string& name, VECTOR3 pos = VECTOR3{7.0e6, 0.0, 0.0},
                                   const std::string& className = "");
    static VESSEL* Vessel(ObjectHandle vessel) { return oapiGetVesselInterface(vessel); }
    /// Starts recording afresh.
    static void Record();
    /// The calls recorded since Record(), as "Function args" texts.
    static std::vector<std::string> Calls();
    /// The names of the functions called since Record().
    static std::vector<std::string> CalledFunctions();
};

::testing::AssertionResult VectorNear(const VECTOR3& expected, const VECTOR3& actual, double tolerance = 1e-9);

}  // namespace bridge_test
