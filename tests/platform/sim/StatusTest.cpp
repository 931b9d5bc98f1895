/*
 * Moves vessel state through the status record in both directions. GetStatusEx fills a record,
 * DefSetStateEx applies one, and oapiCreateVesselEx starts a new vessel from one; the results are
 * then read back through separate getters. Position and velocity in the record are relative to its
 * rbody, so the expected global values add that body's place. The version field is set to 2 before
 * a record is handed over.
 */
#include "SimFixture.h"

#include <cmath>

namespace {

using Status = SimFixture;

// Rotation by `angle` radians about `k`, by Rodrigues' formula. The axis may have any length
// except zero, as it is divided by it. For (0, 1, 0) and a quarter turn, c = 0, s = 1 and v = 1,
// which gives the rows (0, 0, 1), (0, 1, 0) and (-1, 0, 0).
MATRIX3 FromAxisAngle(VECTOR3 k, double angle) {
    const double len = std::sqrt(k.x * k.x + k.y * k.y + k.z * k.z);
    k = VECTOR3{k.x / len, k.y / len, k.z / len};
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double v = 1.0 - c;
    return MATRIX3{c + k.x * k.x * v,       k.x * k.y * v - k.z * s, k.x * k.z * v + k.y * s,
                   k.y * k.x * v + k.z * s, c + k.y * k.y * v,       k.y * k.z * v - k.x * s,
                   k.z * k.x * v - k.y * s, k.z * k.y * v + k.x * s, c + k.z * k.z * v};
}

TEST_F(Status, StatusRecordReportsStateRelativeToTheSurfaceReference) {
    ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{3.844e8 + 2.0e6, 5.0, 0.0});
    headless::SetGlobalVel(ship, VECTOR3{0.0, 1600.0, 0.0});
    VESSELSTATUS2 status{};
    status.version = 2;
    // A pointer that is not null, so the null expected below proves that the call wrote the field.
    status.fuel = reinterpret_cast<VESSELSTATUS2::FuelSpec*>(&status);
    Vessel(ship)->GetStatusEx(&status);
    EXPECT_EQ(oapiGetGbodyByName("Moon"), status.rbody);
    EXPECT_EQ(0, status.status);
    EXPECT_TRUE(VectorNear(VECTOR3{2.0e6, 5.0, 0.0}, status.rpos));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1600.0, 0.0}, status.rvel));
    EXPECT_EQ(nullptr, status.fuel);
    EXPECT_EQ(0U, status.nfuel);
}

TEST_F(Status, OrientationRoundTripsThroughTheRecord) {
    const MATRIX3 orientations[] = {
        headless::kIdentity,
        FromAxisAngle(VECTOR3{1, 2, 3}, 2.5),
        FromAxisAngle(VECTOR3{0, 1, 0}, 3.14159265358979 / 2.0),
        FromAxisAngle(VECTOR3{-1, 0.2, 0.1}, -3.0),
    };
    for (const MATRIX3& r : orientations) {
        ObjectHandle source = MakeVessel("Source");
        ObjectHandle target = MakeVessel("Target");
        headless::SetRotation(source, r);
        VESSELSTATUS2 status{};
        status.version = 2;
        Vessel(source)->GetStatusEx(&status);
        Vessel(target)->DefSetStateEx(&status);
        MATRIX3 result{};
        Vessel(target)->GetRotationMatrix(result);
        EXPECT_TRUE(MatrixNear(r, result, 1e-12));
        // The next round uses the same two names, and a name already taken is refused.
        headless::DeleteVessel(source);
        headless::DeleteVessel(target);
    }
}

TEST_F(Status, SetStateAppliesPositionAndResetsFuelAndThrust) {
    ObjectHandle ship = MakeVessel("Ship");
    VESSEL* v = Vessel(ship);
    PropellantHandle tank = v->CreatePropellantResource(100.0);
    ThrusterHandle main = v->CreateThruster({0, 0, 0}, {0, 0, 1}, 10.0, tank, 1000.0);
    v->SetThrusterLevel(main, 1.0);
    VESSELSTATUS2 status{};
    status.version = 2;
    // Filling the record from the vessel first leaves only the fields under test to be changed.
    v->GetStatusEx(&status);
    status.rbody = oapiGetGbodyByName("Moon");
    status.rpos = VECTOR3{1.0, 2.0, 3.0};
    status.rvel = VECTOR3{0.0, 0.0, 7.0};
    // The record carries no fuel or thruster list; the flags alone bring the tank from 100 to 0
    // and the level from 1 to 0.
    status.flag = VS_FUELRESET | VS_THRUSTRESET;
    v->DefSetStateEx(&status);

    VECTOR3 pos{};
    v->GetGlobalPos(pos);
    EXPECT_TRUE(VectorNear(VECTOR3{3.844e8 + 1.0, 2.0, 3.0}, pos));
    EXPECT_DOUBLE_EQ(0.0, v->GetPropellantMass(tank));
    EXPECT_DOUBLE_EQ(0.0, v->GetThrusterLevel(main));
}

TEST_F(Status, VesselCreatedFromARecordTakesItsState) {
    VESSELSTATUS2 status{};
    status.version = 2;
    status.rbody = oapiGetGbodyByName("Earth");
    status.rpos = VECTOR3{7.0e6, 0.0, 0.0};
    status.rvel = VECTOR3{0.0, 0.0, 7500.0};
    ObjectHandle ship = oapiCreateVesselEx("Ship", EventVessel::kClassName, &status);
    ASSERT_NE(nullptr, ship);
    // The name is in use, so null comes back and no second vessel is made. The log below
    // accordingly shows one creation, with no load entries, as there was no scenario.
    EXPECT_EQ(nullptr, oapiCreateVesselEx("Ship", "", &status));
    VECTOR3 vel{};
    oapiGetGlobalVel(ship, &vel);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 7500.0}, vel));
    const std::vector<std::string> expected{"caps Ship", "post-creation Ship"};
    EXPECT_EQ(expected, EventVessel::Log());
}

}  // namespace
