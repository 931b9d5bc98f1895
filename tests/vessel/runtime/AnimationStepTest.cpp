// The per-step motion of a vessel's animations and the gear animation's
// touchdown switch.

#include "RuntimeFixture.h"

#include <ostream>

namespace {

// OneAnimation defines and builds a vessel with call recording on, StepOnce advances it, and the
// tests then read both the records in `anims` and the calls the host recorded. StepOnce uses the
// fixture's `plain` and `anims`, so it has to follow a build.
class AnimationStepTest : public RuntimeFixture {
protected:
    /// One animation (the gear animation unless told otherwise) in `state`
    /// at `position`, moving at `speed`, with `sets` touchdown sets.
    ObjectHandle OneAnimation(int state, double position, double speed, std::size_t sets,
                              int gearAnim = 0) {
        DefinitionRecipe recipe;
        AnimRecipe anim;
        anim.state = state;
        anim.position = position;
        anim.speed = speed;
        recipe.anims = {anim};
        recipe.gearAnim = gearAnim;
        std::vector<TouchdownSet> all = TwoTouchdownSets();
        // Takes the first `sets` of the two prepared sets, so `sets` must not exceed 2: 0 leaves
        // none, 1 leaves set 0 alone.
        recipe.touchdownSets.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(sets));
        // The definition has to be in place before the build, which reads it through Def().
        Define(recipe);
        return BuildPlain("V", anims, true);
    }

    /// Steps the animations of the vessel BuildPlain built last.
    void StepOnce(double stepLength) {
        anims.Step(*plain, Def(), stepLength);
    }

    /// x of the first touchdown point of each SetTouchdownPoints call.
    std::vector<double> TouchdownSwitches(ObjectHandle vessel) {
        std::vector<double> firstX;
        for (const std::string& args : CallArgs("SetTouchdownPoints", vessel)) {
            // std::stod reads the leading number of the argument text and ignores the rest, so 10
            // or 11 here tells which set was applied.
            firstX.push_back(std::stod(args));
        }
        return firstX;
    }
};

// 0.95 + 0.5 * 0.2 would be 1.05, so the first step stops at 1 and leaves the state at 1. The next
// step finds the position at its end, changes the state to 2 and switches the touchdown points.
TEST_F(AnimationStepTest, OpeningGearIsClampedAtOneThenRestsAndSwitchesToSetOne) {
    const ObjectHandle vessel = OneAnimation(1, 0.95, 0.5, 2);
    StepOnce(0.2);
    EXPECT_EQ(anims[0].position, 1.0);
    EXPECT_EQ(anims[0].state, 1);
    EXPECT_EQ(CallArgs("SetAnimation", vessel), (std::vector<std::string>{"0 1"}));
    EXPECT_TRUE(TouchdownSwitches(vessel).empty());

    StepOnce(0.2);
    EXPECT_EQ(anims[0].state, 2);
    EXPECT_EQ(anims[0].position, 1.0);
    EXPECT_EQ(CallArgs("SetAnimation", vessel), (std::vector<std::string>{"0 1", "0 1"}));
    EXPECT_EQ(TouchdownSwitches(vessel), (std::vector<double>{11.0}));
    // Reads the vessel's own settings, so the points must have arrived there and not just in the
    // call record.
    EXPECT_TRUE(VectorNear({11.0, 0.0, 2.0}, headless::GetVesselSetup(vessel).settings.touchdown[0]));

    // At rest nothing more happens.
    StepOnce(0.2);
    EXPECT_EQ(CallArgs("SetAnimation", vessel).size(), 2u);
    EXPECT_EQ(TouchdownSwitches(vessel).size(), 1u);
}

struct GearRestCase {
    const char* name;
    int state;            ///< moving state at the start
    double position;
    std::size_t sets;
    int gearAnim;
    std::vector<double> switches;  ///< first x of each switch, over two steps
};

void PrintTo(const GearRestCase& c, std::ostream* out) {
    *out << c.name;
}

class GearRestTest : public AnimationStepTest, public ::testing::WithParamInterface<GearRestCase> {};

// The first step carries 0.3 down or 0.7 up past the end (0.3 - 0.5 = -0.2, 0.7 + 0.5 = 1.2) and
// clamps it; the second brings rest, where the switch occurs. Comparing the whole list also
// catches a switch made twice.
TEST_P(GearRestTest, TouchdownSetsSwitchOnlyAtRestAtExactEnds) {
    const GearRestCase& c = GetParam();
    const ObjectHandle vessel = OneAnimation(c.state, c.position, 1.0, c.sets, c.gearAnim);
    StepOnce(0.5);
    StepOnce(0.5);
    EXPECT_EQ(TouchdownSwitches(vessel), c.switches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GearRestTest,
    ::testing::Values(
        // Closing to exactly 0 applies set 0 with one set or more.
        GearRestCase{"ClosingOneSet", -1, 0.3, 1, 0, {10.0}},
        GearRestCase{"ClosingTwoSets", -1, 0.3, 2, 0, {10.0}},
        GearRestCase{"ClosingNoSet", -1, 0.3, 0, 0, {}},
        // Resting at 1 needs a second set.
        GearRestCase{"OpeningOneSet", 1, 0.7, 1, 0, {}},
        GearRestCase{"OpeningTwoSets", 1, 0.7, 2, 0, {11.0}},
        // Not the gear animation, or no gear animation at all.
        GearRestCase{"OtherGearIndex", 1, 0.7, 2, 1, {}},
        GearRestCase{"NoGear", -1, 0.3, 2, -1, {}},
        // Not an exact end: 1.5 is never clamped and switches nothing.
        GearRestCase{"BeyondOne", 1, 1.5, 2, 0, {}},
        GearRestCase{"BelowZero", -1, -0.5, 2, 0, {}}),
    [](const ::testing::TestParamInfo<GearRestCase>& info) { return std::string(info.param.name); });

// A position already past 1 is not moved: the step changes the state to 2 straight away and still
// passes 1.5 to the host.
TEST_F(AnimationStepTest, PositionBeyondOneRestsWithoutClampOnTheNextStep) {
    const ObjectHandle vessel = OneAnimation(1, 1.5, 0.5, 2);
    StepOnce(0.2);
    EXPECT_EQ(anims[0].state, 2);
    EXPECT_EQ(anims[0].position, 1.5);
    EXPECT_EQ(CallArgs("SetAnimation", vessel), (std::vector<std::string>{"0 1.5"}));
    EXPECT_TRUE(TouchdownSwitches(vessel).empty());
}

TEST_F(AnimationStepTest, ClosingMovesDownAndIsClampedAtZero) {
    const ObjectHandle vessel = OneAnimation(-1, 0.5, 0.25, 0, -1);
    StepOnce(1.0);
    EXPECT_EQ(anims[0].position, 0.25);
    StepOnce(2.0);
    EXPECT_EQ(anims[0].position, 0.0);
    EXPECT_EQ(anims[0].state, -1);
    StepOnce(1.0);
    EXPECT_EQ(anims[0].state, -2);
    EXPECT_EQ(CallArgs("SetAnimation", vessel), (std::vector<std::string>{"0 0.25", "0 0", "0 0"}));
}

class RestingStateTest : public AnimationStepTest, public ::testing::WithParamInterface<int> {};

// With speed 1, a state treated as moving would shift the position by 0.1 in each step.
TEST_P(RestingStateTest, NeverMoves) {
    OneAnimation(GetParam(), 0.5, 1.0, 2);
    for (int i = 0; i < 3; ++i) {
        StepOnce(0.1);
    }
    EXPECT_EQ(anims[0].position, 0.5);
    EXPECT_EQ(anims[0].state, GetParam());
    EXPECT_EQ(headless::CountCalls("SetAnimation"), 0);
    EXPECT_EQ(headless::CountCalls("SetTouchdownPoints"), 0);
}

INSTANTIATE_TEST_SUITE_P(States, RestingStateTest, ::testing::Values(0, 2, -2, 3, -3));

// After one step of length 1, animation 0 is at 0 + 0.1 and animation 2 at 1 - 0.2. Animation 1,
// at rest between them, makes no call and does not shift the number of the one after it.
TEST_F(AnimationStepTest, EveryMovingAnimationIsSetInIndexOrder) {
    DefinitionRecipe recipe;
    recipe.anims.resize(3);
    recipe.anims[0].state = 1;
    recipe.anims[0].speed = 0.1;
    recipe.anims[1].state = 0;
    recipe.anims[2].state = -1;
    recipe.anims[2].position = 1.0;
    recipe.anims[2].speed = 0.2;
    Define(recipe);
    const ObjectHandle vessel = BuildPlain("V", anims, true);
    StepOnce(1.0);
    EXPECT_EQ(CallArgs("SetAnimation", vessel), (std::vector<std::string>{"0 0.1", "2 0.8"}));
}

// Recording starts before the build, so the empty list covers the build as well as the step.
TEST_F(AnimationStepTest, NoAnimationsMakeNoCalls) {
    Define(DefinitionRecipe{});
    BuildPlain("V", anims, true);
    StepOnce(1.0);
    EXPECT_TRUE(headless::Calls().empty());
}

}  // namespace
