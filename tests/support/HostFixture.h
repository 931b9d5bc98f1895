// The fixture every suite uses: a fresh headless universe per test, with the
// test carrier class registered and the Windows stand-in's records cleared.
#pragma once

#include "HeadlessHost.h"
#include "TestCarrier.h"

#include <gtest/gtest.h>

#include <string>

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A plain vessel of the built-in class.
    static ObjectHandle MakeVessel(const std::string& name, double emptyMass = 100.0,
                                   VECTOR3 globalPos = VECTOR3{0.0, 0.0, 0.0});
    /// A registered test carrier.
    static TestCarrier* MakeCarrier(const std::string& name, double emptyMass = 500.0,
                                    VECTOR3 globalPos = VECTOR3{0.0, 0.0, 0.0});
    /// Stops every body and puts its axis along the global y axis, so that
    /// surface places are the plain sums of a body without tilt or turn.
    static void StillBodies();
    /// The vessel interface of a handle.
    static VESSEL* Vessel(ObjectHandle handle) { return oapiGetVesselInterface(handle); }
};

/// Componentwise comparison of vectors within `tolerance`.
::testing::AssertionResult VectorNear(const VECTOR3& expected, const VECTOR3& actual,
                                      double tolerance = 1e-9);
