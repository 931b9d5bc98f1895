// The crew list: the limits a member gets, the places and seats, and the
// empty mass the members add.
#include "CrewKitFixture.h"

#include <limits>

namespace {

// The first five fields go into AddMember; the `kept` ones are what the kit must hold afterwards.
struct MemberCase {
    const char* name;
    int age;
    int pulse;
    double weight;
    const char* function;
    const char* keptName;
    const char* keptFunction;
    int keptAge;
    int keptPulse;
    double keptWeight;
};

class MemberLimits : public CrewKitFixture, public ::testing::WithParamInterface<MemberCase> {};

// The new member is in slot 1, because MakeShip has already put one in slot 0.
TEST_P(MemberLimits, KeptAsTheKitLimitsThem) {
    const MemberCase& c = GetParam();
    CrewShip* ship = MakeShip("Ship");
    const double massBefore = ship->GetEmptyMass();
    ASSERT_TRUE(ship->crew.AddMember(c.name, c.age, c.pulse, c.weight, c.function));
    CrewMember member{};
    ASSERT_TRUE(ship->crew.GetMember(1, member));
    EXPECT_STREQ(c.keptName, member.name);
    EXPECT_STREQ(c.keptFunction, member.function);
    EXPECT_EQ(c.keptAge, member.age);
    EXPECT_EQ(c.keptPulse, member.pulse);
    EXPECT_DOUBLE_EQ(c.keptWeight, member.weight);
    EXPECT_STREQ(c.keptName, ship->crew.MemberName(1));
    // The weight as kept is what the vessel carries more.
    EXPECT_DOUBLE_EQ(massBefore + c.keptWeight, ship->GetEmptyMass());
}

// NaN compares false with both weight limits, so it needs a row of its own; the kit must turn it
// into the lower limit, 5.0.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const MemberCase kMemberCases[] = {
    {"Ann Lee", 30, 70, 60.5, "Doc", "Ann Lee", "Doc", 30, 70, 60.5},
    {"Abcdefghijklmnopqrstuvwxyz0123", 30, 70, 60.0, "", "Abcdefghijklmnopqrstuvwxy", "", 30, 70, 60.0},
    {"Jo-Ko_Li.Mo!", 30, 70, 60.0, nullptr, "Jo Ko Li Mo ", "", 30, 70, 60.0},
    {"Zo\xc3\xab", 30, 70, 60.0, "Captain", "Zo  ", "Capt", 30, 70, 60.0},
    {"Ann", 0, -1, 4.9, "", "Ann", "", 1, 0, 5.0},
    {"Ann", -5, 0, 5.0, "", "Ann", "", 1, 0, 5.0},
    {"Ann", 1, 180, 300.0, "", "Ann", "", 1, 180, 300.0},
    {"Ann", 140, 181, 300.5, "", "Ann", "", 140, 180, 300.0},
    {"Ann", 141, 65, kNaN, "", "Ann", "", 140, 65, 5.0},
};
INSTANTIATE_TEST_SUITE_P(Cases, MemberLimits, ::testing::ValuesIn(kMemberCases));

using CrewMembers = CrewKitFixture;

// A refused member must leave no trace in the mass either: 1000 plus the first member's 74.
TEST_F(CrewMembers, NoNameIsRefused) {
    CrewShip* ship = MakeShip("Ship");
    EXPECT_FALSE(ship->crew.AddMember(nullptr, 30, 70, 60.0, ""));
    EXPECT_FALSE(ship->crew.AddMember("", 30, 70, 60.0, ""));
    EXPECT_EQ(1, ship->crew.MemberCount());
    EXPECT_DOUBLE_EQ(1074.0, ship->GetEmptyMass());
}

TEST_F(CrewMembers, SeatsAndPlacesLimitTheCrew) {
    struct {
        int seats;
        int taken;
    } const cases[] = {{2, 2}, {8, 8}, {100, 100}};
    for (const auto& c : cases) {
        // Clears the previous case's ship, so that each case starts with a single vessel.
        headless::Reset();
        CrewShip* ship = MakeShip("Ship", VECTOR3{0, 0, 0}, c.seats);
        // Starts at 1 for the member MakeShip added. With 100 seats the loop adds 99 more, which
        // gives 1074 + 990 = 2064 of empty mass.
        int taken = 1;
        while (ship->crew.AddMember("Crew", 30, 70, 10.0, "")) {
            ++taken;
        }
        EXPECT_EQ(c.taken, taken) << c.seats;
        EXPECT_EQ(c.taken, ship->crew.MemberCount());
        EXPECT_EQ(0, ship->crew.FreeSeats());
        EXPECT_DOUBLE_EQ(1074.0 + 10.0 * (c.taken - 1), ship->GetEmptyMass());
    }
}

// Slot 1 is the first one past the only member. MemberName answers with empty text there, not
// null, so callers can use the result directly.
TEST_F(CrewMembers, SlotsOutsideTheCrewNameNobody) {
    CrewShip* ship = MakeShip("Ship");
    CrewMember member{};
    for (int slot : {-1, 1, 100}) {
        EXPECT_STREQ("", ship->crew.MemberName(slot)) << slot;
        EXPECT_FALSE(ship->crew.GetMember(slot, member)) << slot;
    }
    EXPECT_STREQ("Bram Tolley", ship->crew.MemberName(0));
}

TEST_F(CrewMembers, MassGoesThroughTheHost) {
    CrewShip* ship = MakeShip("Ship");
    headless::RecordCalls(true);
    ASSERT_TRUE(ship->crew.AddMember("Ann", 30, 70, 60.0, ""));
    EXPECT_EQ(1, headless::CountCalls("oapiGetEmptyMass", ship->GetHandle()));
    // Exactly one write is required, so the loop below cannot pass for want of a call to look at.
    // The value is the whole new mass, 1074 + 60, not the difference.
    ASSERT_EQ(1, headless::CountCalls("oapiSetEmptyMass", ship->GetHandle()));
    for (const headless::HostCall& call : headless::Calls()) {
        if (call.function == "oapiSetEmptyMass") {
            EXPECT_EQ("1134", call.args);
        }
    }
}

}  // namespace
