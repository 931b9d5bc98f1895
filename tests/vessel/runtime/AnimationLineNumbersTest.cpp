// A position in an "ANIM_" line that is not a finite number: it would reach
// the host's animation and every later step, and save as a text that no
// longer reads as a position. Such a field counts as one that cannot be
// read: the animation keeps its position.

#include "RuntimeFixture.h"

#include <string>

namespace {

class AnimationLineNumbersTest : public RuntimeFixture {};

TEST_F(AnimationLineNumbersTest, NonFinitePositionKeepsTheAnimationsPosition) {
    DefinitionRecipe recipe = RestingAnims(1);
    recipe.anims[0].position = 0.25;
    Define(recipe);
    const char* lines[] = {"ANIM_0 1 nan", "ANIM_0 1 -NAN", "ANIM_0 1 inf",
                           "ANIM_0 1 -infinity", "ANIM_0 1 1e400"};
    int made = 0;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        tarnhull::VesselAnimations animations;
        const ObjectHandle vessel = BuildPlain("V" + std::to_string(made++), animations);
        EXPECT_TRUE(animations.LoadLine(*Vessel(vessel), Def(), line));
        EXPECT_EQ(animations[0].state, 1);  // the state was readable and is taken
        EXPECT_EQ(animations[0].position, 0.25);
    }
}

TEST_F(AnimationLineNumbersTest, NonFinitePositionFromAScenarioIsNotSaved) {
    Define(RestingAnims(2));
    std::string error;
    ASSERT_TRUE(headless::LoadScenario(ScenarioWith("V", {"ANIM_0 1 nan", "ANIM_1 -1 inf"}), &error))
        << error;
    const std::vector<ScenarioItem> lines = AnimLines(headless::SaveScenario(), "V");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, "1 0.0000");
    EXPECT_EQ(lines[1].value, "-1 0.0000");
}

}  // namespace
