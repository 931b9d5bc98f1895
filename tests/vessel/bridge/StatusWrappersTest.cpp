// The wrappers that read the vessel's status record, change it and apply
// it, and those that create vessels from a record.
#include "HeadlessServices.h"
#include "WrapperFixture.h"

#include <cmath>
#include <functional>

namespace bridge_test {
namespace {

using namespace tarnhull;

using StatusWrappers = WrapperFixture;

// Centre of the Moon in the headless universe, in metres on the global x axis; the landed test
// adds the surface point to it.
const VECTOR3 kMoonPos{3.844e8, 0.0, 0.0};
constexpr double kMoonRadius = 1.738e6;

// Reads the record straight from the vessel, so that what a wrapper wrote is checked without
// another wrapper. The version has to be set before the call, since it tells the host which layout
// to fill; the flag stays 0 from the empty braces.
VESSELSTATUS2 StatusOf(ObjectHandle vessel) {
    VESSELSTATUS2 status{};
    status.version = 2;
    oapiGetVesselInterface(vessel)->GetStatusEx(&status);
    return status;
}

VECTOR3 GlobalPos(ObjectHandle vessel) {
    VECTOR3 pos{};
    oapiGetGlobalPos(vessel, &pos);
    return pos;
}

// Both creating wrappers look the name up first and give 0 when it is taken. The exact list of two
// lookups, one per wrapper, shows that neither went on to search for the body or to create
// anything.
TEST_F(StatusWrappers, CreateVesselWithTheNameOfAnExistingVesselCreatesNothing) {
    MakeVessel("Ship");
    const unsigned before = oapiGetVesselCount();
    Record();
    EXPECT_EQ(0, Bridge_CreateVessel("Ship", "", "Earth", VECTOR3{7e6, 0, 0}, VECTOR3{0, 7500, 0},
                                     VECTOR3{0, 0, 0}, VECTOR3{0, 0, 0}));
    EXPECT_EQ(0, Bridge_CreateLandedVessel("Ship", "", "Earth", 0.1, 0.2, 0.3));
    EXPECT_EQ((std::vector<std::string>{"oapiGetVesselByName Ship", "oapiGetVesselByName Ship"}), Calls());
    EXPECT_EQ(before, oapiGetVesselCount());
}

TEST_F(StatusWrappers, CreateVesselPutsTheVesselInFreeFlightAroundTheNamedBody) {
    Record();
    EXPECT_EQ(1, Bridge_CreateVessel("Probe", "", "Moon", VECTOR3{2e6, 1, 2}, VECTOR3{0, 1600, 3},
                                     VECTOR3{0.1, 0.2, 0.3}, VECTOR3{0.01, 0.02, 0.03}));
    const std::vector<std::string> calls = CalledFunctions();
    // Guards the three indexed reads below. Only the first three calls are pinned; what the
    // wrapper calls after creating the vessel is left open.
    ASSERT_LE(3u, calls.size());
    EXPECT_EQ("oapiGetVesselByName", calls[0]);
    EXPECT_EQ("oapiGetGbodyByName", calls[1]);
    EXPECT_EQ("oapiCreateVesselEx", calls[2]);
    const ObjectHandle probe = oapiGetVesselByName("Probe");
    ASSERT_NE(nullptr, probe);
    const VESSELSTATUS2 status = StatusOf(probe);
    EXPECT_EQ(0, status.status);
    EXPECT_EQ(oapiGetGbodyByName("Moon"), status.rbody);
    // The position and velocity given to the wrapper are relative to the named body, so they come
    // back unchanged in rpos and rvel although the Moon itself is 3.844e8 m from the origin.
    EXPECT_TRUE(VectorNear(VECTOR3{2e6, 1, 2}, status.rpos));
    EXPECT_TRUE(VectorNear(VECTOR3{0, 1600, 3}, status.rvel));
    EXPECT_TRUE(VectorNear(VECTOR3{0.1, 0.2, 0.3}, status.arot, 1e-12));
    EXPECT_TRUE(VectorNear(VECTOR3{0.01, 0.02, 0.03}, status.vrot, 1e-15));
}

// Latitude and longitude differ in size and sign, so swapping the two arguments would fail here.
TEST_F(StatusWrappers, CreateLandedVesselPlacesItAtLatitudeAAndLongitudeB) {
    const double lat = 0.3;
    const double lng = -1.2;
    // The Moon without its tilt: the place is the plain sum.
    headless::SetPlanetRotation(oapiGetGbodyByName("Moon"), 0.0, 0.0, 0.0);
    EXPECT_EQ(1, Bridge_CreateLandedVessel("Lander", "", "Moon", lat, lng, 0.5));
    const ObjectHandle lander = oapiGetVesselByName("Lander");
    ASSERT_NE(nullptr, lander);
    // The y axis is the polar axis and longitude turns from x towards z. With latitude 0.3 and
    // longitude -1.2 the place is about (6.02e5, 5.14e5, -1.548e6) m from the Moon's centre.
    const VECTOR3 expected{kMoonPos.x + kMoonRadius * std::cos(lat) * std::cos(lng), kMoonRadius * std::sin(lat),
                           kMoonRadius * std::cos(lat) * std::sin(lng)};
    EXPECT_TRUE(VectorNear(expected, GlobalPos(lander), 1e-6));
    const VESSELSTATUS2 status = StatusOf(lander);
    EXPECT_EQ(1, status.status);
    EXPECT_EQ(1, Bridge_GetLandedStatus(Vessel(lander)));
    EXPECT_NEAR(lat, status.surf_lat, 1e-12);
    EXPECT_NEAR(lng, status.surf_lng, 1e-12);
}

TEST_F(StatusWrappers, StatusWrappersAskForVersion2WithFlag0) {
    const ObjectHandle ship = MakeVessel("Ship");
    VESSEL* v = Vessel(ship);
    const std::function<void()> readers[] = {
        [v] { Bridge_GetOrientation(v); },
        [v] { Bridge_GetStatusAngularVel(v); },
        [v] { Bridge_GetLandedStatus(v); },
        [v] { Bridge_ShiftVelocity(v, 1, 0, 0); },
    };
    // Only the first call is compared, because ShiftVelocity with a nonzero shift goes on to apply
    // the record. The assertion that the list is not empty must come before the access to its
    // first element.
    for (const auto& read : readers) {
        Record();
        read();
        ASSERT_FALSE(Calls().empty());
        EXPECT_EQ("GetStatusEx 2 0", Calls()[0]);
    }
}

// The record is read first and only two fields are changed, so applying it keeps the rest of the
// vessel's state. The angular velocity must come back exactly, as halves, quarters and eighths
// have no rounding; the orientation gets a small margin.
TEST_F(StatusWrappers, OrientationAngularVelAndLandedStatusComeFromTheRecord) {
    const ObjectHandle ship = MakeVessel("Ship");
    VESSEL* v = Vessel(ship);
    VESSELSTATUS2 status = StatusOf(ship);
    status.arot = VECTOR3{0.4, -0.2, 1.1};
    status.vrot = VECTOR3{0.5, 0.25, -0.125};
    v->DefSetStateEx(&status);
    EXPECT_TRUE(VectorNear(VECTOR3{0.4, -0.2, 1.1}, Bridge_GetOrientation(v), 1e-12));
    EXPECT_TRUE(VectorNear(VECTOR3{0.5, 0.25, -0.125}, Bridge_GetStatusAngularVel(v), 0.0));
    EXPECT_EQ(0, Bridge_GetLandedStatus(v));
}

// The wrapper makes just two calls, so it is the host that brings the vessel down when the record
// is applied: from 7,000,000 m to 6,371,010 m along the same direction. Calls() has to be read
// before StatusOf(), which asks for the record itself and would lengthen the list.
TEST_F(StatusWrappers, SetLandedStatusAppliesTheRecordWithTheNewStatus) {
    const ObjectHandle ship = MakeVessel("Ship", VECTOR3{7.0e6, 0.0, 0.0});
    VESSEL* v = Vessel(ship);
    Record();
    Bridge_SetLandedStatus(v, 1);
    EXPECT_EQ((std::vector<std::string>{"GetStatusEx 2 0", "DefSetStateEx"}), Calls());
    EXPECT_EQ(1, StatusOf(ship).status);
    // Landed on the surface below where it was.
    EXPECT_TRUE(VectorNear(VECTOR3{6.37101e6, 0.0, 0.0}, GlobalPos(ship), 1e-6));
    Bridge_SetLandedStatus(v, 0);
    EXPECT_EQ(0, StatusOf(ship).status);
}

struct Shift {
    const char* name;
    void (*shift)(VESSEL*, double, double, double);
};

// The order matters: the landed test takes entries 1 to 3 as the shifts other than that of the
// position.
const Shift kShifts[] = {
    {"ShiftPosition", Bridge_ShiftPosition},
    {"ShiftOrientation", Bridge_ShiftOrientation},
    {"ShiftVelocity", Bridge_ShiftVelocity},
    {"ShiftAngularVel", Bridge_ShiftAngularVel},
};

// A shift by nothing still reads the record but must not apply it, so DefSetStateEx is missing
// from the list.
TEST_F(StatusWrappers, ShiftsWithThreeZerosLeaveTheStateAlone) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    for (const Shift& s : kShifts) {
        SCOPED_TRACE(s.name);
        Record();
        s.shift(v, 0.0, 0.0, 0.0);
        EXPECT_EQ((std::vector<std::string>{"GetStatusEx 2 0"}), Calls());
    }
}

// The four shifts run in a row on one vessel, each reading the record anew, so a wrapper that
// spoiled another's part would show in the final record. The vessel starts at rest and unturned,
// so only rpos.x needs its earlier value added.
TEST_F(StatusWrappers, ShiftsAddToTheirPartOfTheRecord) {
    const ObjectHandle ship = MakeVessel("Ship", VECTOR3{7.0e6, 0.0, 0.0});
    VESSEL* v = Vessel(ship);
    const VESSELSTATUS2 before = StatusOf(ship);
    Bridge_ShiftPosition(v, 1.0, 2.0, 3.0);
    Bridge_ShiftVelocity(v, 4.0, 5.0, 6.0);
    Bridge_ShiftOrientation(v, 0.1, 0.2, 0.3);
    Bridge_ShiftAngularVel(v, 0.01, 0.02, 0.03);
    const VESSELSTATUS2 after = StatusOf(ship);
    EXPECT_TRUE(VectorNear(VECTOR3{before.rpos.x + 1.0, 2.0, 3.0}, after.rpos));
    EXPECT_TRUE(VectorNear(VECTOR3{4.0, 5.0, 6.0}, after.rvel));
    EXPECT_TRUE(VectorNear(VECTOR3{0.1, 0.2, 0.3}, after.arot, 1e-12));
    EXPECT_TRUE(VectorNear(VECTOR3{0.01, 0.02, 0.03}, after.vrot, 1e-15));
}

TEST_F(StatusWrappers, LandedVesselKeepsItsPlaceButTakesTheOtherShifts) {
    ASSERT_EQ(1, Bridge_CreateLandedVessel("Lander", "", "Moon", 0.2, 0.4, 0.0));
    const ObjectHandle lander = oapiGetVesselByName("Lander");
    const VECTOR3 place = GlobalPos(lander);
    VESSEL* v = Vessel(lander);
    Record();
    // Even a shift of 100 m ends after the read while the vessel is landed. Nothing was applied,
    // so the place must be equal to the last bit; after the other shifts the margin is 1e-6 m.
    Bridge_ShiftPosition(v, 100.0, 0.0, 0.0);
    EXPECT_EQ((std::vector<std::string>{"GetStatusEx 2 0"}), Calls());
    EXPECT_TRUE(VectorNear(place, GlobalPos(lander), 0.0));
    for (const Shift& s : {kShifts[1], kShifts[2], kShifts[3]}) {
        SCOPED_TRACE(s.name);
        Record();
        s.shift(v, 0.0, 0.5, 0.0);
        EXPECT_EQ((std::vector<std::string>{"GetStatusEx 2 0", "DefSetStateEx"}), Calls());
    }
    EXPECT_TRUE(VectorNear(place, GlobalPos(lander), 1e-6));
}

// Indices 0 to 2 give the angular velocity, 3 to 5 the orientation, 6 the propellant fraction (50
// of 200 is 0.25) and 7 the level of the main thruster. The list of calls shows that each value is
// read through GetStatus, not the version 2 record.
TEST_F(StatusWrappers, StatusValueCountsTheVersion1RecordsDoublesFromItsAngularVelocity) {
    const ObjectHandle ship = MakeVessel("Ship");
    VESSEL* v = Vessel(ship);
    VESSELSTATUS2 status = StatusOf(ship);
    status.vrot = VECTOR3{0.5, 0.25, -0.125};
    status.arot = VECTOR3{0.4, -0.2, 1.1};
    v->DefSetStateEx(&status);
    PropellantHandle tank = v->CreatePropellantResource(200.0, 50.0);
    ThrusterHandle main = v->CreateThruster(VECTOR3{0, 0, -1}, VECTOR3{0, 0, 1}, 1000.0, tank, 3000.0);
    v->CreateThrusterGroup(&main, 1, THGROUP_MAIN);
    v->SetThrusterLevel(main, 0.6);
    const double expected[] = {0.5, 0.25, -0.125, 0.4, -0.2, 1.1, 0.25, 0.6, 0.0};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        Record();
        EXPECT_NEAR(expected[i], Bridge_GetStatusValue(v, i), 1e-12);
        EXPECT_EQ((std::vector<std::string>{"GetStatus"}), Calls());
    }
}

TEST_F(StatusWrappers, StatusValueOutsideTheRecordsDoublesIsZero) {
    const ObjectHandle ship = MakeVessel("Ship");
    VESSEL* v = Vessel(ship);
    // -1 and 9 lie just outside the valid range of 0 to 8, and the last is the largest int. The
    // empty list of calls shows that the index is checked before the host is asked.
    for (const int index : {-1, -1000, 9, 10, 1000, 2147483647}) {
        SCOPED_TRACE(index);
        Record();
        EXPECT_EQ(0.0, Bridge_GetStatusValue(v, index));
        EXPECT_TRUE(Calls().empty());
    }
}

// The setter and the shifts return nothing, so for them the empty list of calls is the only
// evidence.
TEST_F(StatusWrappers, NullVesselGivesZerosAndCallsNothing) {
    Record();
    Bridge_SetLandedStatus(nullptr, 1);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, Bridge_GetOrientation(nullptr), 0.0));
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, Bridge_GetStatusAngularVel(nullptr), 0.0));
    EXPECT_EQ(0, Bridge_GetLandedStatus(nullptr));
    EXPECT_EQ(0.0, Bridge_GetStatusValue(nullptr, 0));
    for (const Shift& s : kShifts) {
        s.shift(nullptr, 1.0, 2.0, 3.0);
    }
    EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
}

}  // namespace
}  // namespace bridge_test
