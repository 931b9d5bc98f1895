// The vessel's keys and HUD as the simulator meets them: what a key press
// does to the animations, the payload jettison and the crew, what the vessel
// answers, and the crew panel drawn after the simulator's own HUD.

#include "CockpitFixture.h"

#include "Holdrix.h"

#include <ostream>
#include <string>
#include <vector>

namespace module_test {
namespace {

/// One animation of a key definition.
struct KeyedAnim {
    std::int32_t key;
    // With 0 a press of `key` toggles the animation; the table entry with 1 keeps its state when
    // its key is pressed.
    std::int32_t keyMode;
    // Direction before the press. The tests expect a press to turn -2 and -1 into 1, 1 and 2 into
    // -1, and 0 and 7 into 2.
    std::int32_t state;
};

class KeysAndHud : public CockpitFixture {
protected:
    /// A class whose animations rest at 0.25 with the given keys and states.
    void UseAnims(const std::vector<KeyedAnim>& anims, double speed = 0.0) {
        tarnhull::DefinitionShape shape;
        // One animation per entry, so that index i below is valid in both arrays. MakeDefinition
        // fills in the rest; the loop then overwrites the five values the tests depend on.
        shape.anims.resize(anims.size());
        tarnhull::VesselDefinition definition = MakeDefinition(shape);
        for (std::size_t i = 0; i < anims.size(); ++i) {
            AnimDef& anim = definition.Def().tables.anims[i];
            anim.key = anims[i].key;
            anim.keyMode = anims[i].keyMode;
            anim.state = anims[i].state;
            anim.position = 0.25;
            // Replaces the 0.5 of MakeDefinition. With the default of 0 a toggle shows in the
            // state while the position stays at 0.25.
            anim.speed = speed;
        }
        UseClass(definition);
    }

    /// Every state of the toggle table on J, one animation bound to J that
    /// keys do not move, and one bound to K.
    void UseToggleTable() {
        // The order counts: `untouched` and the expected lists name these eight entries by
        // position, so a change here needs one in each of them.
        UseAnims({{kKeyJ, 0, -2}, {kKeyJ, 0, -1}, {kKeyJ, 0, 1}, {kKeyJ, 0, 2}, {kKeyJ, 0, 0},
                  {kKeyJ, 0, 7}, {kKeyJ, 1, -2}, {kKeyK, 0, -2}});
    }

    const std::vector<std::string> untouched = {"-2 0.2500", "-1 0.2500", "1 0.2500", "2 0.2500",
                                                "0 0.2500",  "7 0.2500",  "-2 0.2500", "-2 0.2500"};
};

TEST_F(KeysAndHud, KeyWithoutAltTogglesEveryAnimationBoundToItAndIsNotTaken) {
    UseToggleTable();
    const ObjectHandle ship = MakeShip("Ship");
    EXPECT_EQ(0, Press(ship, kKeyJ));
    // The first six entries turn. The seventh has keyMode 1 and the eighth listens to K, so both
    // keep -2.
    EXPECT_EQ((std::vector<std::string>{"1 0.2500", "1 0.2500", "-1 0.2500", "-1 0.2500", "2 0.2500",
                                        "2 0.2500", "-2 0.2500", "-2 0.2500"}),
              AnimValues(ship));
    EXPECT_FALSE(Holdrix::IsInJettison(Vessel(ship)));
}

TEST_F(KeysAndHud, ReleaseChangesNothingEvenForAltJ) {
    UseToggleTable();
    const ObjectHandle ship = MakeShip("Ship");
    EXPECT_EQ(0, Press(ship, kKeyJ, 0, false));
    EXPECT_EQ(0, Press(ship, kKeyJ, kKeyLeftAlt, false));
    EXPECT_EQ(untouched, AnimValues(ship));
    EXPECT_FALSE(Holdrix::IsInJettison(Vessel(ship)));
}

TEST_F(KeysAndHud, AltJStartsTheJettisonWithEitherAltAndIsTaken) {
    UseToggleTable();
    for (const unsigned alt : {kKeyLeftAlt, kKeyRightAlt}) {
        SCOPED_TRACE(alt);
        // A ship of its own for each Alt key: on a shared one the jettison begun by the first
        // would let the second check pass by itself.
        const ObjectHandle ship = MakeShip(alt == kKeyLeftAlt ? "Left" : "Right");
        EXPECT_EQ(1, Press(ship, kKeyJ, alt));
        EXPECT_TRUE(Holdrix::IsInJettison(Vessel(ship)));
        EXPECT_EQ(untouched, AnimValues(ship));
    }
}

TEST_F(KeysAndHud, AltWithAnyOtherKeyDoesNothing) {
    UseToggleTable();
    const ObjectHandle ship = MakeShip("Ship");
    // K has an animation bound to it, the table's last entry, so a toggle in spite of Alt would
    // show below.
    EXPECT_EQ(0, Press(ship, kKeyK, kKeyLeftAlt));
    EXPECT_EQ(untouched, AnimValues(ship));
    EXPECT_FALSE(Holdrix::IsInJettison(Vessel(ship)));
}

TEST_F(KeysAndHud, AnimationWithoutDirectionRestsAtOneWithoutMovingThenCloses) {
    UseAnims({{kKeyJ, 0, 0}}, 0.5);
    const ObjectHandle ship = MakeShip("Ship");
    Press(ship, kKeyJ);
    headless::Step(0.2);
    // State 0 became 2, which does not move: the step leaves 0.25 as it was.
    EXPECT_EQ(std::vector<std::string>{"2 0.2500"}, AnimValues(ship));
    Press(ship, kKeyJ);
    headless::Step(0.2);
    // The second press turns 2 into -1, and the step closes by speed times time: 0.25 - 0.5 * 0.2
    // = 0.15.
    EXPECT_EQ(std::vector<std::string>{"-1 0.1500"}, AnimValues(ship));
}

TEST_F(KeysAndHud, WithoutCrewTheHudShowsOnlyTheSimulatorsOwn) {
    UseClass(CrewDefinition(0));
    const ObjectHandle ship = MakeShip("Ship");
    EXPECT_EQ(std::vector<std::string>{"256 256 default HUD 1"}, Hud(ship));

    // A shape with no records at all, beside the crew limit of 0 above; the class gets its own
    // name so that both ships can exist together.
    UseClass(MakeDefinition(tarnhull::DefinitionShape{}), "Bare");
    const ObjectHandle noRecords = MakeShip("NoRecords", kShipPos, "Bare");
    EXPECT_EQ(std::vector<std::string>{"256 256 default HUD 1"}, Hud(noRecords));
}

TEST_F(KeysAndHud, CrewPanelFollowsTheSimulatorsHudInEveryMode) {
    InstallAddOn();
    UseClass(CrewDefinition(4));
    const ObjectHandle ship = MakeShip("Ship");
    for (const int mode : {HUD_ORBIT, HUD_SURFACE, HUD_DOCKING}) {
        SCOPED_TRACE(mode);
        // The panel's lines lie 18 apart, from 150 to 204. The ship has one member in slot 0
        // although the test boarded nobody.
        EXPECT_EQ((std::vector<std::string>{"256 256 default HUD " + std::to_string(mode), "5 150 Crew limit 4",
                                            "5 168 Crew on board 1", "5 186 Alt+num to kick out",
                                            "5 204 0. Bram Tolley"}),
                  Hud(ship, mode));
    }
}

/// Alt with a digit, with three members aboard.
struct EjectCase {
    const char* name;
    unsigned key;
    unsigned alt;
    const char* walker;  ///< the crew vessel that leaves; null: none
    // The list expected after the press, with its slot numbers.
    std::vector<std::string> aboard;
};

// GoogleTest finds this through the argument's namespace and prints the case by name, so it has to
// stay in the namespace of EjectCase.
void PrintTo(const EjectCase& c, std::ostream* out) {
    *out << c.name;
}

// KeysAndHud already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AltDigit : public KeysAndHud, public ::testing::WithParamInterface<EjectCase> {};

TEST_P(AltDigit, SendsTheMemberOfThatSlotOut) {
    InstallAddOn();
    UseClass(CrewDefinition(4));
    const ObjectHandle ship = MakeShip("Ship");
    Board(ship, "UMmu_Pilo-Ann_Reed");
    Board(ship, "UMmu_Eng-Kai_Moss");
    // The cases count on these slots, so the test stops here if boarding gave another order.
    ASSERT_EQ((std::vector<std::string>{"0. Bram Tolley", "1. Ann Reed", "2. Kai Moss"}), CrewList(ship));
    const unsigned vessels = oapiGetVesselCount();

    // The answer is 0 even when a member leaves, unlike Alt+J, which answers 1.
    EXPECT_EQ(0, Press(ship, GetParam().key, GetParam().alt));
    if (GetParam().walker != nullptr) {
        EXPECT_NE(nullptr, oapiGetVesselByName(GetParam().walker));
        EXPECT_EQ(vessels + 1, oapiGetVesselCount());
    } else {
        EXPECT_EQ(vessels, oapiGetVesselCount());
    }
    EXPECT_EQ(GetParam().aboard, CrewList(ship));
}

// The last member takes the freed slot: when Bram leaves slot 0, Kai moves there from slot 2 and
// Ann stays in 1. Digits 3 and 9 name no member and change nothing.
const EjectCase kEjectCases[] = {
    {"Alt0", kKey0, kKeyLeftAlt, "UMmu_Capt-Bram_Tolley", {"0. Kai Moss", "1. Ann Reed"}},
    {"Alt1", kKey1, kKeyLeftAlt, "UMmu_Pilo-Ann_Reed", {"0. Bram Tolley", "1. Kai Moss"}},
    {"RightAlt2", kKey1 + 1, kKeyRightAlt, "UMmu_Eng-Kai_Moss", {"0. Bram Tolley", "1. Ann Reed"}},
    {"Alt3", kKey3, kKeyLeftAlt, nullptr, {"0. Bram Tolley", "1. Ann Reed", "2. Kai Moss"}},
    {"Alt9", kKey9, kKeyLeftAlt, nullptr, {"0. Bram Tolley", "1. Ann Reed", "2. Kai Moss"}},
    {"DigitWithoutAlt", kKey0, 0, nullptr, {"0. Bram Tolley", "1. Ann Reed", "2. Kai Moss"}},
};
// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AltDigit, ::testing::ValuesIn(kEjectCases),
                         [](const ::testing::TestParamInfo<EjectCase>& info) { return info.param.name; });

}  // namespace
}  // namespace module_test
