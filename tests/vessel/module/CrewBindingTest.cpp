// The vessel's crew through the crew kit, as the simulator and the crew
// add-on meet it: when crew is set up and with what, the default member and
// its mass, the airlock the vessel publishes, the debug line after a failed
// set-up, and members leaving, coming back and moving to a docked vessel.

#include "CockpitFixture.h"

#include "WorkingFolder.h"

#include <ostream>
#include <string>
#include <vector>

namespace module_test {
namespace {

/// The published box bound: computed in double, then narrowed to float.
double Bound(double centre, double half) {
    // The narrowing has to be repeated here because the bounds are compared with tolerance 0. For
    // x, 1.1 + 0.2 becomes the float nearest 1.3, about 1.29999995, which differs from the double
    // sum.
    return static_cast<double>(static_cast<float>(centre + half));
}

// Shared by the crew tests: access to the simulator's debug line and the empty mass, through which
// a member coming aboard or leaving shows, and a ship whose add-on is in place before it is
// created.
class CrewBinding : public CockpitFixture {
protected:
    static std::string DebugLine() { return oapiDebugString(); }
    // The simulator hands out its own writable buffer, so a terminator in the first place empties
    // the line.
    static void ClearDebugLine() { oapiDebugString()[0] = '\0'; }
    static double EmptyMass(ObjectHandle vessel) { return oapiGetEmptyMass(vessel); }

    /// A vessel with crew (4 seats) and the add-on installed.
    ObjectHandle MakeCrewShip(const std::string& name = "Ship", int nDock = 0) {
        InstallAddOn();
        // Only the first call writes the class. A later one gets a vessel of the same definition,
        // whatever `nDock` it passes, so a test has to give the port count with its first ship.
        if (!classWritten) {
            UseClass(CrewDefinition(4, nDock));
            classWritten = true;
        }
        return MakeShip(name);
    }

    bool classWritten = false;
};

TEST_F(CrewBinding, WithoutSeatsOrCrewRecordsTheKitIsNeverCalled) {
    InstallAddOn();
    // Two ways to have no crew: a record with 0 seats, and no crew record at all. The definitions
    // are named variables because the table below keeps pointers to them.
    const tarnhull::VesselDefinition noSeats = CrewDefinition(0);
    const tarnhull::VesselDefinition noRecords = MakeDefinition(tarnhull::DefinitionShape{});
    const struct {
        const char* className;
        const tarnhull::VesselDefinition* definition;
    } cases[] = {{"NoSeats", &noSeats}, {"NoRecords", &noRecords}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        UseClass(*c.definition, c.className);
        headless::ClearCalls();
        headless::RecordCalls(true);
        const ObjectHandle ship = MakeShip(c.className, kShipPos, c.className);
        // Two steps, each long enough for the kit's search, so that a kit wrongly set up would
        // have had its chance to act.
        headless::Step(kSearchStep);
        headless::Step(kSearchStep);
        headless::RecordCalls(false);
        EXPECT_FALSE(Airlock(ship).found);
        // Counts calls from creation through both steps. Recording is already off, so the
        // oapiGetEmptyMass call that EmptyMass makes below could not enter the count in the next
        // round either, as ClearCalls starts it afresh.
        EXPECT_EQ(0, headless::CountCalls("oapiGetEmptyMass"));
        EXPECT_EQ(0, headless::CountCalls("oapiSetEmptyMass"));
        EXPECT_DOUBLE_EQ(kDefinitionMass, EmptyMass(ship));
        EXPECT_EQ("", DebugLine());
        EXPECT_TRUE(CrewList(ship).empty());
    }
}

/// Seats of the definition, and the free seats the airlock shows with the default member.
struct SeatCase {
    const char* name;
    int crewLimit;
    double freeSeats;
};

void PrintTo(const SeatCase& c, std::ostream* out) {
    *out << c.name;
}

class CrewSeats : public CrewBinding, public ::testing::WithParamInterface<SeatCase> {};

// Checks what creation alone brings about, before a step has run: the default member aboard, his
// 74 kg added to the mass, and the airlock published.
TEST_P(CrewSeats, VesselStartsWithTheDefaultMemberAndPublishesItsAirlock) {
    InstallAddOn();
    UseClass(CrewDefinition(GetParam().crewLimit));
    const ObjectHandle ship = MakeShip("Ship");

    const AirlockView airlock = Airlock(ship);
    ASSERT_TRUE(airlock.found);
    // The six bounds of the box are spread over two vectors: `pos` holds the lowest x, highest x
    // and lowest y, and `dir` the highest y, lowest z and highest z. Here that is about 0.9, 1.3,
    // -1.4 and 2.0, -0.1, 0.8.
    EXPECT_TRUE(VectorNear(VECTOR3{Bound(kEvaPos.x, -kAirlockHalf.x), Bound(kEvaPos.x, kAirlockHalf.x),
                                   Bound(kEvaPos.y, -kAirlockHalf.y)},
                           airlock.pos, 0.0));
    EXPECT_TRUE(VectorNear(VECTOR3{Bound(kEvaPos.y, kAirlockHalf.y), Bound(kEvaPos.z, -kAirlockHalf.z),
                                   Bound(kEvaPos.z, kAirlockHalf.z)},
                           airlock.dir, 0.0));
    // The third component is the number of free seats, with the default member already counted: 4
    // seats leave 3.
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.0, GetParam().freeSeats}, airlock.rot, 0.0));
    EXPECT_DOUBLE_EQ(kDefinitionMass + 74.0, EmptyMass(ship));
    const std::vector<std::string> hud = Hud(ship);
    // Four fixed lines and one for the only member. It must be an ASSERT, as hud[4] is read below.
    ASSERT_EQ(5u, hud.size());
    EXPECT_EQ("5 150 Crew limit " + std::to_string(GetParam().crewLimit), hud[1]);
    EXPECT_EQ("5 168 Crew on board 1", hud[2]);
    EXPECT_EQ("5 204 0. Bram Tolley", hud[4]);

    // The crew is the vessel's own: the library's steps keep its mass, and no message is written.
    headless::Step(kSearchStep);
    headless::Step(kSearchStep);
    EXPECT_DOUBLE_EQ(kDefinitionMass + 74.0, EmptyMass(ship));
    EXPECT_EQ("", DebugLine());
}

const SeatCase kSeatCases[] = {
    {"Four", 4, 3.0},
    {"One", 1, 0.0},
    // Refused by the kit: its 8 seats stay, but the HUD shows the definition's.
    {"AboveHundred", 101, 7.0},
};
INSTANTIATE_TEST_SUITE_P(Cases, CrewSeats, ::testing::ValuesIn(kSeatCases),
                         [](const ::testing::TestParamInfo<SeatCase>& info) { return info.param.name; });

TEST_F(CrewBinding, NegativeHalfExtentLeavesTheKitNeverReadyAndSilent) {
    InstallAddOn();
    const char* axes[] = {"x", "y", "z"};
    // One class per axis, with the other two extents left valid, so a check that overlooks one
    // axis fails in its own round.
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axes[axis]);
        tarnhull::VesselDefinition definition = CrewDefinition(4);
        VECTOR3 half = kAirlockHalf;
        (axis == 0 ? half.x : axis == 1 ? half.y : half.z) = -0.25;
        definition.Def().tables.crew[0].airlockHalf = half;
        const std::string className = std::string("Half") + axes[axis];
        UseClass(definition, className);
        const ObjectHandle ship = MakeShip(className, kShipPos, className);
        headless::Step(kSearchStep);
        EXPECT_FALSE(Airlock(ship).found);
        EXPECT_DOUBLE_EQ(kDefinitionMass, EmptyMass(ship));
        // The HUD still prints the definition's limit of 4, but nobody is aboard and no member
        // line follows: the default member is not added to a kit that never became ready.
        EXPECT_EQ((std::vector<std::string>{"256 256 default HUD 1", "5 150 Crew limit 4", "5 168 Crew on board 0",
                                            "5 186 Alt+num to kick out"}),
                  Hud(ship));
        EXPECT_EQ("", DebugLine());
    }
}

// The one test here that creates a crew ship without calling InstallAddOn. Creation itself stays
// silent, and the message is expected only from the steps.
TEST_F(CrewBinding, MissingAddOnIsReportedOnTheDebugLineEveryStep) {
    UseClass(CrewDefinition(4));
    const ObjectHandle ship = MakeShip("Ship");
    EXPECT_FALSE(Airlock(ship).found);
    EXPECT_DOUBLE_EQ(kDefinitionMass, EmptyMass(ship));
    EXPECT_TRUE(CrewList(ship).empty());
    EXPECT_EQ("", DebugLine());

    const std::string message = "This addon require UMMU addon wich is not installed or outdated. See " +
                                std::string(TARNHULL_CREW_ADDON_SITE) + " to install it";
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // Emptied before each step, so the second round passes only if the message is written
        // again and not merely left standing.
        ClearDebugLine();
        headless::Step(0.1);
        EXPECT_EQ(message, DebugLine());
    }
}

TEST_F(CrewBinding, KeySendsTheFirstMemberOfTheSlotsNameInAnyCase) {
    const ObjectHandle ship = MakeCrewShip();
    // The member's name is what follows the dash, with underscores shown as spaces. The two
    // walkers differ in the case of their names and in the part before the dash, which tells later
    // which of them left.
    Board(ship, "UMmu_Pilo-ann_reed");
    Board(ship, "UMmu_Eng-Ann_Reed");
    ASSERT_EQ((std::vector<std::string>{"0. Bram Tolley", "1. ann reed", "2. Ann Reed"}), CrewList(ship));

    // Key 2 with Alt asks for slot 2, "Ann Reed". The slot only supplies a name, which is then
    // looked up without regard to case, so "ann reed" in slot 1 is found first and leaves. "Ann
    // Reed" stays and moves up to slot 1.
    Press(ship, kKey1 + 1, kKeyLeftAlt);
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmu_Pilo-ann_reed"));
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmu_Eng-Ann_Reed"));
    EXPECT_EQ((std::vector<std::string>{"0. Bram Tolley", "1. Ann Reed"}), CrewList(ship));
}

TEST_F(CrewBinding, MemberWhoseCrewVesselCannotBeCreatedStaysAboard) {
    const ObjectHandle ship = MakeCrewShip();
    // The name the member's crew vessel would take is in use.
    headless::VesselSpec other;
    other.name = "UMmu_Capt-Bram_Tolley";
    // On the opposite side of the origin from the ship, 14,000 km away, so this vessel cannot be
    // taken for a walker in the airlock.
    other.globalPos = VECTOR3{-7.0e6, 0.0, 0.0};
    const ObjectHandle taken = headless::CreateVessel(other);
    ASSERT_NE(nullptr, taken);
    const unsigned vessels = oapiGetVesselCount();

    // The key is answered with 0 just as when a member leaves. That nobody left shows only in the
    // vessel count, the crew list and the mass.
    EXPECT_EQ(0, Press(ship, kKey0, kKeyLeftAlt));
    EXPECT_EQ(vessels, oapiGetVesselCount());
    EXPECT_EQ(std::vector<std::string>{"0. Bram Tolley"}, CrewList(ship));
    EXPECT_DOUBLE_EQ(kDefinitionMass + 74.0, EmptyMass(ship));
    EXPECT_EQ(taken, oapiGetVesselByName("UMmu_Capt-Bram_Tolley"));
}

TEST_F(CrewBinding, MemberLeavesOnFootAndWalksBackIntoTheAirlock) {
    const ObjectHandle ship = MakeCrewShip();
    EXPECT_EQ(0, Press(ship, kKey0, kKeyLeftAlt));
    const ObjectHandle walker = oapiGetVesselByName("UMmu_Capt-Bram_Tolley");
    ASSERT_NE(nullptr, walker);
    VECTOR3 global{0.0, 0.0, 0.0};
    VECTOR3 local{0.0, 0.0, 0.0};
    Vessel(walker)->GetGlobalPos(global);
    Vessel(ship)->Global2Local(global, local);
    // The tolerance allows for rounding: the point goes through global coordinates of about 7.0e6
    // m and back into the ship's frame.
    EXPECT_TRUE(VectorNear(kEvaPos, local, 1e-6));
    EXPECT_TRUE(CrewList(ship).empty());
    EXPECT_DOUBLE_EQ(kDefinitionMass, EmptyMass(ship));

    // Ten metres out on x, well past the box's upper bound of 1.3, so the search that runs in the
    // next step must leave him outside.
    MoveTo(walker, ship, VECTOR3{10.0, 0.0, 0.0});
    headless::Step(kSearchStep);
    EXPECT_EQ(walker, oapiGetVesselByName("UMmu_Capt-Bram_Tolley"));
    EXPECT_TRUE(CrewList(ship).empty());

    // The EVA point is the centre of the airlock box, so the next search takes him in: his vessel
    // disappears, and his name and his 74 kg return to the ship.
    MoveTo(walker, ship, kEvaPos);
    headless::Step(kSearchStep);
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmu_Capt-Bram_Tolley"));
    EXPECT_EQ(std::vector<std::string>{"0. Bram Tolley"}, CrewList(ship));
    EXPECT_DOUBLE_EQ(kDefinitionMass + 74.0, EmptyMass(ship));
    EXPECT_EQ(ship, oapiGetFocusObject());
}

TEST_F(CrewBinding, MemberMovesToTheVesselDockedAtPortZero) {
    // This first call fixes the class with one docking port, and the receiver below is built from
    // the same class.
    const ObjectHandle sender = MakeCrewShip("Sender", 1);
    const ObjectHandle receiver = MakeCrewShip("Receiver", 1);
    ASSERT_EQ(0, Vessel(sender)->Dock(receiver, 0, 0, 1));

    EXPECT_EQ(0, Press(sender, kKey0, kKeyLeftAlt));
    // With a ship docked at port 0 the member does not step outside. He travels in a temporary
    // vessel named "UMmuT" plus the receiver's name, and the sender has already lost his mass
    // before a step runs.
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmuTReceiver"));
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmu_Capt-Bram_Tolley"));
    EXPECT_TRUE(CrewList(sender).empty());
    EXPECT_DOUBLE_EQ(kDefinitionMass, EmptyMass(sender));

    headless::Step(kSearchStep);
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmuTReceiver"));
    EXPECT_FALSE(WorkingFolder::Exists("config\\UMmutmpT.cfg"));
    // The receiver had its own default member, so the same name now stands twice: a newcomer is
    // not merged with or refused for a namesake. The mass agrees, 1234 + 2 * 74 = 1382.
    EXPECT_EQ((std::vector<std::string>{"0. Bram Tolley", "1. Bram Tolley"}), CrewList(receiver));
    EXPECT_DOUBLE_EQ(kDefinitionMass + 2 * 74.0, EmptyMass(receiver));
    EXPECT_TRUE(CrewList(sender).empty());
}

}  // namespace
}  // namespace module_test
