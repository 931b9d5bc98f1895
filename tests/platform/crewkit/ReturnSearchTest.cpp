// Members on foot coming back: the search every 0.25 s from a random start,
// the airlock box, the crew vessels it looks at, the focus and the member
// taken aboard.
#include "CrewKitFixture.h"

#include <limits>
#include <string>

namespace {

using Result = CrewKit::EjectResult;
using Step = CrewKit::StepResult;

// Starts a test with Bram Tolley aboard and Ann Lee on foot, so MemberCount is 1 until she is
// taken back and 2 after.
class ReturnSearch : public CrewKitFixture {
protected:
    void SetUp() override {
        CrewKitFixture::SetUp();
        ship = MakeShip("Ship", VECTOR3{7.0e6, 0.0, 0.0});
        ASSERT_TRUE(ship->crew.AddMember("Ann Lee", 30, 70, 60.0, "Doc"));
        ASSERT_EQ(Result::OnFoot, ship->crew.EjectMember("Ann Lee"));
        walker = oapiGetVesselByName("UMmu_Doc-Ann_Lee");
        ASSERT_NE(nullptr, walker);
        // At x = 10 she is well outside the airlock box, which ends at x = 3, so searches find
        // nobody until a test moves her.
        WalkTo(VECTOR3{10.0, 0.0, 0.0});
    }

    /// Puts the walker at a point of the ship's frame.
    void WalkTo(VECTOR3 local) { headless::SetGlobalPos(walker, InBox(ship->GetHandle(), local)); }

    CrewShip* ship = nullptr;
    ObjectHandle walker = nullptr;
};

TEST_F(ReturnSearch, MemberWalkingIntoTheAirlockComesAboard) {
    // Five steps of 0.1 s end on a wait: the first searches, the next two wait, the fourth reaches
    // 0.3 and searches, and the fifth holds 0.1 again.
    StepTimes(5);
    EXPECT_EQ(Step::Waiting, ship->lastStep);
    EXPECT_EQ(1, ship->crew.MemberCount());

    WalkTo(kEvaPos);
    // A step of 0.3 s exceeds the 0.25 s interval by itself, so it runs a search whatever the sum
    // held before.
    headless::Step(0.3);
    EXPECT_EQ(Step::MemberReturned, ship->lastStep);
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmu_Doc-Ann_Lee"));
    EXPECT_EQ(ship->GetHandle(), oapiGetFocusObject());
    ASSERT_EQ((std::vector<std::string>{"Bram Tolley", "Ann Lee"}), Names(ship->crew));
    CrewMember member{};
    ASSERT_TRUE(ship->crew.GetMember(1, member));
    EXPECT_STREQ("Doc", member.function);
    EXPECT_EQ(30, member.age);
    EXPECT_EQ(70, member.pulse);
    EXPECT_DOUBLE_EQ(60.0, member.weight);
    EXPECT_DOUBLE_EQ(1134.0, ship->GetEmptyMass());
}

// The order matters because the walker holds the focus: the ship must have it before the walker's
// vessel is deleted. The ship's new mass is set last.
TEST_F(ReturnSearch, FocusMovesBeforeTheWalkerGoes) {
    oapiSetFocusObject(walker);
    WalkTo(kEvaPos);
    headless::RecordCalls(true);
    StepTimes(3);
    std::vector<std::string> order;
    for (const headless::HostCall& call : headless::Calls()) {
        if (call.function == "oapiSetFocusObject" || call.function == "oapiDeleteVessel" ||
            call.function == "oapiSetEmptyMass") {
            order.push_back(call.function);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"oapiSetFocusObject", "oapiDeleteVessel", "oapiSetEmptyMass"}),
              order);
    EXPECT_EQ(ship->GetHandle(), oapiGetFocusObject());
}

struct PlaceCase {
    const char* what;
    VECTOR3 local;
    bool taken;
};

class AirlockBox : public ReturnSearch, public ::testing::WithParamInterface<PlaceCase> {};

// Corner values are whole numbers and halves, which a double adds to the ship's 7.0e6 without
// rounding, so the check on the very edge is exact; 0.01 beyond a face must already be refused.
TEST_P(AirlockBox, BoundsIncluded) {
    WalkTo(GetParam().local);
    headless::Step(0.3);
    EXPECT_EQ(GetParam().taken ? 2 : 1, ship->crew.MemberCount());
}

// The box is x 1..3, y -1.5..1.5, z 0.5..1.5.
const PlaceCase kPlaceCases[] = {
    {"low corner", {1.0, -1.5, 0.5}, true},
    {"high corner", {3.0, 1.5, 1.5}, true},
    {"beyond x", {3.01, 0.0, 1.0}, false},
    {"below x", {0.99, 0.0, 1.0}, false},
    {"beyond y", {2.0, 1.51, 1.0}, false},
    {"below y", {2.0, -1.51, 1.0}, false},
    {"beyond z", {2.0, 0.0, 1.51}, false},
    {"below z", {2.0, 0.0, 0.49}, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, AirlockBox, ::testing::ValuesIn(kPlaceCases));

/// How many searches ran: each asks the host for the vessel count.
int Searches() {
    return headless::CountCalls("oapiGetVesselCount");
}

TEST_F(ReturnSearch, SearchesEveryQuarterSecond) {
    headless::RecordCalls(true);
    // The fixture's seed starts the sum at about 0.45: the first step searches.
    headless::Step(0.1);
    EXPECT_EQ(Step::Searched, ship->lastStep);
    EXPECT_EQ(1, Searches());
    headless::ClearCalls();
    // From 0 again: 0.1, 0.2 wait, 0.3 searches.
    StepTimes(30);
    EXPECT_EQ(10, Searches());
    headless::ClearCalls();
    StepTimes(10, 0.25);
    // The sum must go beyond 0.25, not just reach it: at 0.25 the kit waits, at 0.5 it searches,
    // so ten steps give five searches.
    EXPECT_EQ(5, Searches());
}

struct SeedCase {
    unsigned seed;
    int firstSearchStep;  ///< steps of 0.1 s until the first search
};

class RandomStart : public CrewKitFixture, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(RandomStart, FirstSearchFollowsTheSeed) {
    // Starts: seed 7 about 0.00016, 4449 about 0.1000, 20000 about 0.4496.
    CrewKit::SeedRandomStart(GetParam().seed);
    // The ship is made after the seeding, so that its kit takes its start from this seed.
    CrewShip* ship = MakeShip("Ship");
    headless::RecordCalls(true);
    int steps = 0;
    while (Searches() == 0 && steps < 10) {
        headless::Step(0.1);
        ++steps;
    }
    EXPECT_EQ(GetParam().firstSearchStep, steps);
    EXPECT_EQ(Step::Searched, ship->lastStep);
}

// Start plus steps until the sum passes 0.25: seed 7 gives 0.1002, 0.2002, 0.3002, so step 3; 4449
// gives 0.2, 0.3, so step 2; 20000 gives 0.5496 at once.
const SeedCase kSeedCases[] = {{7, 3}, {4449, 2}, {20000, 1}};
INSTANTIATE_TEST_SUITE_P(Cases, RandomStart, ::testing::ValuesIn(kSeedCases));

TEST_F(ReturnSearch, ClosedDoorSearchesNothing) {
    SetDoor(*ship, 0);
    WalkTo(kEvaPos);
    headless::RecordCalls(true);
    StepTimes(5);
    EXPECT_EQ(Step::Idle, ship->lastStep);
    EXPECT_EQ(0, Searches());
    EXPECT_EQ(1, ship->crew.MemberCount());
}

TEST_F(ReturnSearch, FullVesselLeavesTheWalkerOutside) {
    ASSERT_TRUE(ship->crew.SetSeats(1));
    WalkTo(kEvaPos);
    headless::Step(0.3);
    EXPECT_EQ(Step::Searched, ship->lastStep);
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmu_Doc-Ann_Lee"));
    EXPECT_EQ(1, ship->crew.MemberCount());
}

// Four candidates stand in the airlock, and each fails a condition: the class, two or more
// attachment points, or "U-Mm" as the last of them. One wrong acceptance would raise the count to
// 2 and change the answer from Searched.
TEST_F(ReturnSearch, OnlyCrewVesselsWithAReturnPointLast) {
    WalkTo(kEvaPos);
    // Another point after "U-Mm": not a member coming back.
    Vessel(walker)->CreateAttachment(true, VECTOR3{0, 0, 0}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}, "Rope");
    // A plain vessel of another class that looks like a crew vessel.
    ObjectHandle lookalike = MakeVessel("UMmu_Jo_Ko", 80.0, InBox(ship->GetHandle(), kEvaPos));
    Vessel(lookalike)->CreateAttachment(true, VECTOR3{0, 0, 0}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}, "Foot");
    Vessel(lookalike)->CreateAttachment(true, VECTOR3{25, 80, 90}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}, "U-Mm");
    // A walker that lost its own point: "U-Mm" alone is not enough.
    headless::VesselSpec single;
    single.name = "UMmu_Single";
    single.className = "UMmu";
    single.globalPos = InBox(ship->GetHandle(), kEvaPos);
    // Ann Lee's record is still in the config folder, so this vessel is made with two points;
    // deleting the first leaves "U-Mm" alone. The record has to be removed after this and before
    // UMmu_Lone is made.
    VESSEL* singleIface = Vessel(headless::CreateVessel(single));
    ASSERT_NE(nullptr, singleIface);
    ASSERT_TRUE(singleIface->DelAttachment(singleIface->GetAttachmentHandle(true, 0)));
    ASSERT_EQ(1U, singleIface->AttachmentCount(true));
    // A walker with only its own point (no record when it was made).
    ASSERT_TRUE(WorkingFolder::RemoveFile("config\\UMmutmp.cfg"));
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "UMmu_Lone";
    vesselSpec.className = "UMmu";
    vesselSpec.globalPos = InBox(ship->GetHandle(), kEvaPos);
    ASSERT_NE(nullptr, headless::CreateVessel(vesselSpec));
    ASSERT_EQ(1U, Vessel(oapiGetVesselByName("UMmu_Lone"))->AttachmentCount(true));

    headless::Step(0.3);
    EXPECT_EQ(Step::Searched, ship->lastStep);
    EXPECT_EQ(1, ship->crew.MemberCount());
}

// Both walkers are in the box, as the ejection has just put Jo Ko there. Ann Lee, who left first,
// returns first, and Jo Ko has to wait for the next search.
TEST_F(ReturnSearch, AtMostOneMemberPerSearch) {
    ASSERT_TRUE(ship->crew.AddMember("Jo Ko", 25, 80, 90.0, ""));
    ASSERT_EQ(Result::OnFoot, ship->crew.EjectMember("Jo Ko"));
    WalkTo(kEvaPos);
    headless::Step(0.3);
    EXPECT_EQ(Step::MemberReturned, ship->lastStep);
    EXPECT_EQ((std::vector<std::string>{"Bram Tolley", "Ann Lee"}), Names(ship->crew));
    headless::Step(0.3);
    EXPECT_EQ((std::vector<std::string>{"Bram Tolley", "Ann Lee", "Jo Ko"}), Names(ship->crew));
}

// vitals is the position of the "U-Mm" point, used as three plain numbers: x is the age, y the
// pulse, z the weight.
struct WalkerCase {
    const char* vesselName;
    VECTOR3 vitals;
    const char* name;
    const char* function;
    int age;
    int pulse;
    double weight;
};

class ReturningWalker : public CrewKitFixture, public ::testing::WithParamInterface<WalkerCase> {};

TEST_P(ReturningWalker, IdentityFromTheNameVitalsFromThePoint) {
    const WalkerCase& c = GetParam();
    CrewShip* ship = MakeShip("Ship");
    headless::VesselSpec vesselSpec;
    vesselSpec.name = c.vesselName;
    vesselSpec.className = "UMmu";
    vesselSpec.globalPos = InBox(ship->GetHandle(), kEvaPos);
    ObjectHandle walker = headless::CreateVessel(vesselSpec);
    ASSERT_NE(nullptr, walker);
    Vessel(walker)->CreateAttachment(true, c.vitals, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}, "U-Mm");

    headless::Step(0.3);
    ASSERT_EQ(Step::MemberReturned, ship->lastStep);
    CrewMember member{};
    ASSERT_TRUE(ship->crew.GetMember(1, member));
    EXPECT_STREQ(c.name, member.name);
    EXPECT_STREQ(c.function, member.function);
    EXPECT_EQ(c.age, member.age);
    EXPECT_EQ(c.pulse, member.pulse);
    EXPECT_DOUBLE_EQ(c.weight, member.weight);
}

const double kHuge = 1e300;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The part of the name before the first dash is the function, cut to four characters (Pilot
// becomes Pilo); a later dash and underscores turn into spaces. Without the prefix the whole name
// is kept. Age and pulse drop their fraction. Huge values end at a limit, 140 for age, 0 for a
// negative pulse, 300 for weight, and NaN ends at the low values 1, 0 and 5. The limits have to be
// applied before the conversion to int, which is undefined for values such as 1e300.
const WalkerCase kWalkerCases[] = {
    {"UMmu_Ann_Lee", {30, 70, 60.5}, "Ann Lee", "", 30, 70, 60.5},
    {"UMmu_Doc-Ann_Lee", {30, 70, 60}, "Ann Lee", "Doc", 30, 70, 60},
    {"UMmu_Pilot-Jo-Ko", {30, 70, 60}, "Jo Ko", "Pilo", 30, 70, 60},
    {"Wanderer", {30, 70, 60}, "Wanderer", "", 30, 70, 60},
    {"UMmu_Ann", {kHuge, -kHuge, kHuge}, "Ann", "", 140, 0, 300},
    {"UMmu_Ann", {kNaN, kNaN, kNaN}, "Ann", "", 1, 0, 5},
    {"UMmu_Ann", {41.9, 180.5, 74.25}, "Ann", "", 41, 180, 74.25},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReturningWalker, ::testing::ValuesIn(kWalkerCases));

}  // namespace
