// The "ANIM_<index>" scenario lines of a vessel's animations: what a save
// writes and what loading a line does to the animation, the host's view of
// it and the touchdown points.

#include "RuntimeFixture.h"

#include <cstdio>
#include <ostream>

namespace {

class AnimationLinesTest : public RuntimeFixture {
protected:
    /// `count` animations at rest without direction (state 3), animation i
    /// at position i / 100; animation 5 is the gear animation, with two
    /// touchdown sets.
    void DefineNumbered(int count) {
        DefinitionRecipe recipe;
        for (int i = 0; i < count; ++i) {
            AnimRecipe anim;
            anim.state = 3;
            anim.position = i / 100.0;
            recipe.anims.push_back(anim);
        }
        recipe.gearAnim = 5;
        recipe.touchdownSets = TwoTouchdownSets();
        Define(recipe);
    }

    /// Saves the scenario and loads it back into a fresh simulator; the
    /// vessel "V" as loaded.
    AnimatedVessel* SaveAndLoad(std::vector<ScenarioItem>* saved) {
        const std::string scenario = headless::SaveScenario();
        *saved = AnimLines(scenario, "V");
        std::string error;
        EXPECT_TRUE(headless::LoadScenario(scenario, &error)) << error;
        return AnimatedVessel::Of(oapiGetVesselByName("V"));
    }
};

// ---- save

TEST_F(AnimationLinesTest, SaveWritesOneLinePerAnimationInIndexOrder) {
    Define(RestingAnims(4));
    AnimatedVessel* vessel = MakeAnimated("V");
    vessel->anims[0].state = 1;
    vessel->anims[0].position = 0.12345;
    vessel->anims[1].state = -1;
    vessel->anims[1].position = 0.5;
    vessel->anims[2].state = 7;
    vessel->anims[2].position = 1.0;
    const std::vector<ScenarioItem> lines = AnimLines(headless::SaveScenario(), "V");
    ASSERT_EQ(lines.size(), 4u);
    const char* keys[] = {"ANIM_0", "ANIM_1", "ANIM_2", "ANIM_3"};
    // Four decimals, rounded: 0.12345 is written as 0.1235.
    const char* values[] = {"1 0.1235", "-1 0.5000", "7 1.0000", "-2 0.0000"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].key, keys[i]);
        EXPECT_EQ(lines[i].value, values[i]);
    }
}

TEST_F(AnimationLinesTest, NoAnimationsWriteNoLines) {
    Define(DefinitionRecipe{});
    MakeAnimated("V");
    headless::RecordCalls(true);
    const std::string scenario = headless::SaveScenario();
    EXPECT_TRUE(AnimLines(scenario, "V").empty());
    EXPECT_FALSE(VesselLines(scenario, "V").empty());  // the simulator's own lines are there
}

TEST_F(AnimationLinesTest, SavedPositionReadsBackWithItsFourDecimals) {
    Define(RestingAnims(1));
    AnimatedVessel* vessel = MakeAnimated("V");
    vessel->anims[0].state = 2;
    vessel->anims[0].position = 0.12345;
    std::vector<ScenarioItem> saved;
    AnimatedVessel* loaded = SaveAndLoad(&saved);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->anims[0].state, 2);
    EXPECT_EQ(loaded->anims[0].position, 0.1235);
    EXPECT_EQ(headless::GetVesselSetup(loaded->GetHandle()).animations[0].state, 0.1235);
}

TEST_F(AnimationLinesTest, IndicesFromTenThousandOnReadBack) {
    Define(RestingAnims(10001));
    AnimatedVessel* vessel = MakeAnimated("V");
    vessel->anims[9999].state = -1;
    vessel->anims[9999].position = 0.75;
    vessel->anims[10000].state = 1;
    vessel->anims[10000].position = 0.25;
    std::vector<ScenarioItem> saved;
    AnimatedVessel* loaded = SaveAndLoad(&saved);
    ASSERT_EQ(saved.size(), 10001u);
    EXPECT_EQ(saved[10000].key, "ANIM_10000");
    EXPECT_EQ(saved[10000].value, "1 0.2500");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->anims[9999].state, -1);
    EXPECT_EQ(loaded->anims[9999].position, 0.75);
    EXPECT_EQ(loaded->anims[10000].state, 1);
    EXPECT_EQ(loaded->anims[10000].position, 0.25);
    EXPECT_EQ(loaded->anims[9998].state, -2);
}

TEST_F(AnimationLinesTest, LinesFromAScenarioAreReadThroughTheHostsReader) {
    DefineNumbered(13);
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(
        ScenarioWith("V", {"anim_2 1 0.5000", "ANIM_12 -1 0.7500", "ANIM_5 2 1.0000"}), &error))
        << error;
    AnimatedVessel* loaded = AnimatedVessel::Of(oapiGetVesselByName("V"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->anims[2].state, 1);
    EXPECT_EQ(loaded->anims[2].position, 0.5);
    EXPECT_EQ(loaded->anims[12].state, -1);
    EXPECT_EQ(loaded->anims[12].position, 0.75);
    EXPECT_EQ(loaded->anims[5].state, 2);
    const headless::VesselSetupView view = headless::GetVesselSetup(loaded->GetHandle());
    EXPECT_EQ(view.animations[12].state, 0.75);
    EXPECT_TRUE(VectorNear({11.0, 0.0, 2.0}, view.settings.touchdown[0]));
}

// ---- load, one line

struct LoadCase {
    const char* name;
    const char* line;
    bool taken;
    int index;       ///< the animation the line sets; -1: none changes and none is set
    int state;
    double position;
    std::vector<double> switches;  ///< first x of each touchdown set applied
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << '"' << c.line << '"';
}

class LoadLineTest : public AnimationLinesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadLineTest, ReadsTheLineIntoItsAnimation) {
    const LoadCase& c = GetParam();
    DefineNumbered(13);
    const ObjectHandle vessel = BuildPlain("V", anims);
    headless::RecordCalls(true);

    EXPECT_EQ(anims.LoadLine(*Vessel(vessel), Def(), c.line), c.taken);

    for (int i = 0; i < anims.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anims[i].state, i == c.index ? c.state : 3);
        EXPECT_EQ(anims[i].position, i == c.index ? c.position : i / 100.0);
    }
    std::vector<std::string> expectedSets;
    if (c.index >= 0) {
        char args[64];
        std::snprintf(args, sizeof args, "%d %g", c.index, c.position);
        expectedSets.emplace_back(args);
    }
    EXPECT_EQ(CallArgs("SetAnimation", vessel), expectedSets);
    std::vector<double> switches;
    for (const std::string& args : CallArgs("SetTouchdownPoints", vessel)) {
        switches.push_back(std::stod(args));
    }
    EXPECT_EQ(switches, c.switches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLineTest,
    ::testing::Values(
        LoadCase{"TwoDigitIndex", "ANIM_12 -1 0.7500", true, 12, -1, 0.75, {}},
        LoadCase{"GearAtOne", "ANIM_5 2 1.0000", true, 5, 2, 1.0, {11.0}},
        LoadCase{"GearAtZero", "ANIM_5 -2 0.0000", true, 5, -2, 0.0, {10.0}},
        LoadCase{"GearMoving", "ANIM_5 1 1.0000", true, 5, 1, 1.0, {}},
        LoadCase{"LowerCase", "anim_2 1 0.5000", true, 2, 1, 0.5, {}},
        LoadCase{"MixedCase", "Anim_2 1 0.5000", true, 2, 1, 0.5, {}},
        LoadCase{"PositionBeyondOne", "ANIM_4 1 1.5000", true, 4, 1, 1.5, {}},
        // Fields that cannot be read keep their values; the animation is still set.
        LoadCase{"KeyAlone", "ANIM_1", true, 1, 3, 0.01, {}},
        LoadCase{"StateOnly", "ANIM_3 -2", true, 3, -2, 0.03, {}},
        LoadCase{"TrailingBlank", "ANIM_3 1 ", true, 3, 1, 0.03, {}},
        LoadCase{"MalformedPosition", "ANIM_4 1 abc", true, 4, 1, 0.04, {}},
        LoadCase{"MalformedState", "ANIM_4 x 0.5000", true, 4, 3, 0.5, {}},
        // A state beyond int cannot be read (cut to 32 bits it would be 1);
        // the position's offset lands inside it.
        LoadCase{"StateBeyondInt", "ANIM_3 4294967297 0.5000", true, 3, 3, 94967297.0, {}},
        // The offsets follow the index's digits as a number, whatever the key's text:
        // with a leading blank the state is read from the index itself.
        LoadCase{"LeadingBlank", "ANIM_ 7 1 0.5000", true, 7, 7, 0.5, {}},
        LoadCase{"LeadingZeros", "ANIM_0012 -1 0.7500", true, 12, 12, -1.0, {}},
        LoadCase{"PlusSign", "ANIM_+5 2 1.0000", true, 5, 5, 1.0, {}},
        // Dropped: taken, nothing changed.
        LoadCase{"IndexAtCount", "ANIM_13 1 0.5000", true, -1, 0, 0.0, {}},
        LoadCase{"NegativeIndex", "ANIM_-1 1 0.5000", true, -1, 0, 0.0, {}},
        LoadCase{"IndexBeyondInt", "ANIM_99999999999 1 0.5000", true, -1, 0, 0.0, {}},
        // Cut to 32 bits this index would be 0, then 1.
        LoadCase{"IndexTwoToTheThirtyTwo", "ANIM_4294967296 1 0.5000", true, -1, 0, 0.0, {}},
        LoadCase{"IndexTwoToTheThirtyTwoPlusOne", "ANIM_4294967297 1 0.5000", true, -1, 0, 0.0, {}},
        LoadCase{"NoIndex", "ANIM_x 1 0.5000", true, -1, 0, 0.0, {}},
        LoadCase{"PrefixAlone", "ANIM_", true, -1, 0, 0.0, {}},
        // Not an animation line: not taken.
        LoadCase{"OtherKey", "PL_DESCRIPTION Sat1 0 0 0", false, -1, 0, 0.0, {}},
        LoadCase{"NoUnderscore", "ANIM 1 0.5000", false, -1, 0, 0.0, {}},
        LoadCase{"ShortKey", "ANI", false, -1, 0, 0.0, {}},
        LoadCase{"Empty", "", false, -1, 0, 0.0, {}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(AnimationLinesTest, NullLineIsNotTaken) {
    DefineNumbered(1);
    const ObjectHandle vessel = BuildPlain("V", anims);
    EXPECT_FALSE(anims.LoadLine(*Vessel(vessel), Def(), nullptr));
}

TEST_F(AnimationLinesTest, KeyAloneIsNotReadPastItsEnd) {
    // The position's offset lies beyond the terminator, where this buffer
    // holds what would read as a position.
    DefineNumbered(2);
    const ObjectHandle vessel = BuildPlain("V", anims);
    const char line[] = "ANIM_1\0 7 0.9000";
    EXPECT_TRUE(anims.LoadLine(*Vessel(vessel), Def(), line));
    EXPECT_EQ(anims[1].state, 3);
    EXPECT_EQ(anims[1].position, 0.01);
}

struct WideIndexCase {
    const char* line;
    int index;
    int state;
    double position;
};

TEST_F(AnimationLinesTest, IndicesOfFourAndFiveDigitsReadAtTheirOwnOffsets) {
    DefineNumbered(10001);
    const ObjectHandle vessel = BuildPlain("V", anims);
    const WideIndexCase cases[] = {
        {"ANIM_999 -2 0.0000", 999, -2, 0.0},
        {"ANIM_9999 -1 0.7500", 9999, -1, 0.75},
        {"ANIM_10000 1 0.2500", 10000, 1, 0.25},
        {"ANIM_10000 -2 0.5000", 10000, -2, 0.5},
    };
    for (const WideIndexCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(anims.LoadLine(*Vessel(vessel), Def(), c.line));
        EXPECT_EQ(anims[c.index].state, c.state);
        EXPECT_EQ(anims[c.index].position, c.position);
    }
    // One past the last animation: taken and dropped.
    EXPECT_TRUE(anims.LoadLine(*Vessel(vessel), Def(), "ANIM_10001 1 0.5000"));
    EXPECT_EQ(anims[1000].state, 3);
    EXPECT_EQ(anims[1000].position, 10.0);
}

}  // namespace
