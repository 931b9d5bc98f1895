// Binding the kit to a vessel and making it ready: Init, the airlock and
// its point, seats, and the set-up a vessel module runs.
#include "CrewKitFixture.h"

namespace {

using CrewSetup = CrewKitFixture;

// A celestial body's handle is refused just like null. Init may be called again on the same kit,
// and it looks for the file each time: the answer changes once the file is gone, even after an
// earlier kReady.
TEST_F(CrewSetup, InitAnswersWhatTheVesselStores) {
    CrewShip* ship = MakeBareShip("Ship");
    EXPECT_EQ(CrewKit::kNoVessel, ship->crew.Init(nullptr));
    EXPECT_EQ(CrewKit::kNoVessel, ship->crew.Init(oapiGetGbodyByName("Earth")));
    EXPECT_EQ(CrewKit::kReady, ship->crew.Init(ship->GetHandle()));

    // The add-on's file is looked for before the handle.
    ASSERT_TRUE(WorkingFolder::RemoveFile("modules\\UMmu.dll"));
    EXPECT_EQ(CrewKit::kAddOnMissing, ship->crew.Init(ship->GetHandle()));
    EXPECT_EQ(CrewKit::kAddOnMissing, ship->crew.Init(nullptr));
}

/// Runs every operation of a kit that is not ready; all of them refuse.
void ExpectRefusesEverything(CrewShip& ship) {
    // The ship must have an empty mass of 1000 and no members, or the last check fails. SetAirlock
    // is left out because on an initialised kit it is the call that ends this state.
    CrewKit& crew = ship.crew;
    EXPECT_FALSE(crew.SetEvaPose(VECTOR3{1, 2, 3}, VECTOR3{0, 0, 0}));
    EXPECT_FALSE(crew.SetSeats(4));
    EXPECT_FALSE(crew.AddMember("Bram Tolley", 41, 65, 74.0, "Capt"));
    EXPECT_EQ(0, crew.MemberCount());
    EXPECT_STREQ("", crew.MemberName(0));
    EXPECT_EQ(0, crew.FreeSeats());
    EXPECT_EQ(CrewKit::EjectResult::NotReady, crew.EjectMember("Bram Tolley"));
    EXPECT_EQ(CrewKit::StepResult::Idle, crew.Step());
    EXPECT_DOUBLE_EQ(1000.0, ship.GetEmptyMass());
}

// MakeShip runs the full set-up without checking results, so each later step meets a kit whose
// Init has failed. No airlock point may appear on the vessel.
TEST_F(CrewSetup, WithoutTheAddOnNothingIsReady) {
    ASSERT_TRUE(WorkingFolder::RemoveFile("modules\\UMmu.dll"));
    CrewShip* ship = MakeShip("Ship");
    EXPECT_FALSE(ship->crew.SetAirlock(1, 0, 1, 0, 1, 0, 1));
    ExpectRefusesEverything(*ship);
    EXPECT_EQ(0U, ship->AttachmentCount(false));
}

// kReady from Init only means that the vessel was accepted; the kit starts working after a
// successful SetAirlock.
TEST_F(CrewSetup, InitAloneIsNotReady) {
    CrewShip* ship = MakeBareShip("Ship");
    ASSERT_EQ(CrewKit::kReady, ship->crew.Init(ship->GetHandle()));
    ExpectRefusesEverything(*ship);
}

struct AirlockCase {
    const char* what;
    int door;
    // Order as SetAirlock takes it: x min, x max, y min, y max, z min, z max.
    float box[6];
    bool accepted;
};

class AirlockArguments : public CrewKitFixture, public ::testing::WithParamInterface<AirlockCase> {};

// AddMember serves as the probe for readiness, and the number of to-child points shows that a
// refused airlock creates none.
TEST_P(AirlockArguments, RefusedLeavesTheKitNotReady) {
    const AirlockCase& c = GetParam();
    CrewShip* ship = MakeBareShip("Ship");
    ASSERT_EQ(CrewKit::kReady, ship->crew.Init(ship->GetHandle()));
    const float* b = c.box;
    EXPECT_EQ(c.accepted, ship->crew.SetAirlock(c.door, b[0], b[1], b[2], b[3], b[4], b[5]));
    EXPECT_EQ(c.accepted, ship->crew.AddMember("Ann", 30, 60, 70.0, ""));
    EXPECT_EQ(c.accepted ? 1U : 0U, ship->AttachmentCount(false));
}

// The door must be 0 or 1. Equal bounds are accepted, so a flat box passes, but a maximum even
// slightly below its minimum (1.99 against 2) is refused.
const AirlockCase kAirlockCases[] = {
    {"open", 1, {1, 3, -1, 1, 0, 2}, true},
    {"closed", 0, {1, 3, -1, 1, 0, 2}, true},
    {"flat box", 1, {1, 1, 0, 0, 2, 2}, true},
    {"door 2", 2, {1, 3, -1, 1, 0, 2}, false},
    {"door -1", -1, {1, 3, -1, 1, 0, 2}, false},
    {"x max below min", 1, {3, 1, -1, 1, 0, 2}, false},
    {"y max below min", 1, {1, 3, 1, -1, 0, 2}, false},
    {"z max below min", 1, {1, 3, -1, 1, 2, 1.99f}, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, AirlockArguments, ::testing::ValuesIn(kAirlockCases));

// The point's vectors carry packed data, not a place and two directions. Position holds x min, x
// max and y min; direction holds y max, z min and z max; rotation holds the door state, a value
// that goes from 1000 to 0, and the free seats.
TEST_F(CrewSetup, AirlockPointShowsBoxDoorAndFreeSeats) {
    CrewShip* ship = MakeBareShip("Ship");
    CrewKit& crew = ship->crew;
    ASSERT_EQ(CrewKit::kReady, crew.Init(ship->GetHandle()));
    ASSERT_TRUE(crew.SetAirlock(1, 1.0f, 3.0f, -1.5f, 1.5f, 0.5f, 1.5f));
    AttachmentHandle point = AirlockPoint(ship->GetHandle());
    ASSERT_NE(nullptr, point);
    PointParams p = Params(ship->GetHandle(), point);
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 3.0, -1.5}, p.pos));
    EXPECT_TRUE(VectorNear(VECTOR3{1.5, 0.5, 1.5}, p.dir));
    // 1000 until the kit first updates the point.
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 1000.0, 8.0}, p.rot));

    // Setting the seats rewrites the point at once: the 1000 becomes 0 and the initial 8 free
    // seats become 4. The member added next takes one of them, leaving 3.
    ASSERT_TRUE(crew.SetSeats(4));
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.0, 4.0}, Params(ship->GetHandle(), point).rot));
    ASSERT_TRUE(crew.AddMember("Ann", 30, 60, 70.0, ""));
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.0, 3.0}, Params(ship->GetHandle(), point).rot));

    // A later SetAirlock moves the same point.
    ASSERT_TRUE(crew.SetAirlock(0, -2.0f, 2.0f, 0.0f, 1.0f, 5.0f, 6.0f));
    // The second SetAirlock reuses the point, so the handle stays valid. It changes box and door
    // but keeps the 3 free seats and does not bring back the 1000.
    EXPECT_EQ(1U, ship->AttachmentCount(false));
    p = Params(ship->GetHandle(), point);
    EXPECT_TRUE(VectorNear(VECTOR3{-2.0, 2.0, 0.0}, p.pos));
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 5.0, 6.0}, p.dir));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 3.0}, p.rot));
}

// A refused number leaves the initial 8 seats in place. There are no members here, so free seats
// equal all seats.
TEST_F(CrewSetup, SeatsAcceptOneToHundred) {
    struct {
        int seats;
        bool accepted;
        int freeSeats;
    } const cases[] = {{0, false, 8}, {-1, false, 8}, {101, false, 8}, {1, true, 1}, {100, true, 100}};
    for (const auto& c : cases) {
        headless::Reset();
        CrewShip* ship = MakeBareShip("Ship");
        ASSERT_EQ(CrewKit::kReady, ship->crew.Init(ship->GetHandle()));
        ASSERT_TRUE(ship->crew.SetAirlock(1, 0, 1, 0, 1, 0, 1));
        EXPECT_EQ(c.accepted, ship->crew.SetSeats(c.seats)) << c.seats;
        EXPECT_EQ(c.freeSeats, ship->crew.FreeSeats()) << c.seats;
    }
}

// Checks the state other tests build on: one member in slot 0, 3 of 4 seats free, and an empty
// mass of 1000 + 74.
TEST_F(CrewSetup, VesselSetUpGivesTheDefaultMember) {
    CrewShip* ship = MakeShip("Ship", VECTOR3{0, 0, 0}, 4, 1000.0);
    const CrewKit& crew = ship->crew;
    ASSERT_EQ(1, crew.MemberCount());
    CrewMember member{};
    ASSERT_TRUE(crew.GetMember(0, member));
    EXPECT_STREQ("Bram Tolley", member.name);
    EXPECT_STREQ("Capt", member.function);
    EXPECT_EQ(41, member.age);
    EXPECT_EQ(65, member.pulse);
    EXPECT_DOUBLE_EQ(74.0, member.weight);
    EXPECT_DOUBLE_EQ(1074.0, ship->GetEmptyMass());
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.0, 3.0}, Params(ship->GetHandle(), AirlockPoint(ship->GetHandle())).rot));
}

// MakeShip ignores the refusal of 101, so the 8 initial seats remain and its one member leaves 7
// free.
TEST_F(CrewSetup, SeatsAboveHundredKeepEight) {
    CrewShip* ship = MakeShip("Ship", VECTOR3{0, 0, 0}, 101);
    EXPECT_EQ(7, ship->crew.FreeSeats());
}

// A refused SetAirlock must leave the kit just as unusable as if it had not been called, although
// Init succeeded.
TEST_F(CrewSetup, NegativeHalfExtentNeverReady) {
    CrewShip* ship = MakeBareShip("Ship");
    CrewKit& crew = ship->crew;
    EXPECT_EQ(CrewKit::kReady, crew.Init(ship->GetHandle()));
    // kEvaPos -/+ a half extent of -0.5 on z: max below min.
    EXPECT_FALSE(crew.SetAirlock(1, 1.0f, 3.0f, -1.5f, 1.5f, 1.5f, 0.5f));
    ExpectRefusesEverything(*ship);
}

}  // namespace
