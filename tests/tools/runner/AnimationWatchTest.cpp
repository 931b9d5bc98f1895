// The runner's watch of animations over steps of the headless host: each
// vessel's animations keep their own motion, also when a vessel that is
// not the last one watched makes a new animation during the run.
#include "AnimationWatch.h"
#include "HeadlessHost.h"
#include "Timeline.h"
#include "VesselWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runner_test {
namespace {

/// Moves its first animation by a quarter each step while `moving`; makes
/// a second one, moving as well, after `growAfter` steps (0: never).
class Mover final : public VESSEL2 {
public:
    Mover(ObjectHandle vessel, int flightModel) : VESSEL2(vessel, flightModel) {}
    void clbkSetClassCaps(FileHandle /*cfg*/) override { first = CreateAnimation(0.0); }
    // The step is counted before it is compared, so the first call sees steps = 1. With stopAfter
    // = 3 the first animation moves in steps 1 to 3 and stays at 0.75.
    void clbkPostStep(double /*simt*/, double /*simdt*/, double /*mjd*/) override {
        ++steps;
        if (steps <= stopAfter) {
            firstPosition += 0.25;
            SetAnimation(first, firstPosition);
        }
        // The second animation is only made in this step. The comparison below is strict, so it
        // first moves one step later: with growAfter = 2 it moves in steps 3, 4 and 5.
        if (growAfter > 0 && steps == growAfter) {
            second = CreateAnimation(0.0);
            hasSecond = true;
        }
        if (hasSecond && steps > growAfter) {
            secondPosition += 0.125;
            SetAnimation(second, secondPosition);
        }
    }

    // Both limits are read in clbkPostStep only, so a test can set them after the vessel is
    // created, as long as it does so before the first step.
    int growAfter = 0;
    int stopAfter = 1000;

private:
    UINT first = 0;
    UINT second = 0;
    bool hasSecond = false;
    int steps = 0;
    double firstPosition = 0.0;
    double secondPosition = 0.0;
};

VESSEL* MakeMover(ObjectHandle vessel, int flightModel) {
    return new Mover(vessel, flightModel);
}

// Casts back to the type that MakeMover creates, so it fits only vessels made there.
void DeleteMover(VESSEL* vessel) {
    delete static_cast<Mover*>(vessel);
}

// The cast holds only because SetUp has registered the class name with MakeMover. The caller does
// not delete the vessel.
Mover* MakeVessel(const char* name) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = "Mover";
    return static_cast<Mover*>(oapiGetVesselInterface(headless::CreateVessel(vesselSpec)));
}

// Keeps the timeline's order and drops entries of other kinds, so the test does not depend on what
// else the watch tells of a vessel.
std::vector<std::string> AnimationLines(const runner::Timeline& timeline) {
    std::vector<std::string> lines;
    for (const runner::TimelineEntry& entry : timeline.Entries()) {
        if (entry.what.find("anim ") != std::string::npos) {
            lines.push_back(runner::Timeline::Line(entry));
        }
    }
    return lines;
}

class AnimationWatchTest : public ::testing::Test {
protected:
    // The host is reached through free functions and so has one state for the whole program. A
    // reset on both sides of a test keeps its vessels out of the next one.
    void SetUp() override {
        headless::Reset();
        headless::RegisterVesselClass("Mover", MakeMover, DeleteMover);
    }
    void TearDown() override { headless::Reset(); }
};

// The order of creation matters: Grower comes first, so it is not the last vessel watched when it
// makes its second animation.
TEST_F(AnimationWatchTest, AVesselThatGainsAnAnimationKeepsTheOthersApart) {
    Mover* grower = MakeVessel("Grower");
    grower->growAfter = 2;
    Mover* stopper = MakeVessel("Stopper");
    stopper->stopAfter = 3;
    runner::Timeline timeline(nullptr);
    runner::VesselWatch watch(timeline);
    watch.Start();
    // StepEnded comes after the step, so that the watch finds the positions the vessels have just
    // set.
    for (int i = 0; i < 5; ++i) {
        headless::Step(1.0);
        watch.StepEnded();
    }
    watch.Stop();

    const int growerIndex = watch.IndexOf(grower->GetHandle());
    const int stopperIndex = watch.IndexOf(stopper->GetHandle());
    const runner::AnimationMotion* growerFirst = watch.Animations().Find(growerIndex, 0);
    const runner::AnimationMotion* growerSecond = watch.Animations().Find(growerIndex, 1);
    const runner::AnimationMotion* stopperFirst = watch.Animations().Find(stopperIndex, 0);
    ASSERT_NE(growerFirst, nullptr);
    ASSERT_NE(growerSecond, nullptr);
    ASSERT_NE(stopperFirst, nullptr);
    // Stopper made no second animation; a motion found here would be Grower's, kept under the
    // wrong vessel.
    EXPECT_EQ(watch.Animations().Find(stopperIndex, 1), nullptr);
    // Five steps of 0.25: the position may pass 1 and is not held there.
    EXPECT_DOUBLE_EQ(growerFirst->position, 1.25);
    EXPECT_EQ(growerFirst->state, 1);
    // Three moving steps of 0.125.
    EXPECT_DOUBLE_EQ(growerSecond->position, 0.375);
    EXPECT_EQ(growerSecond->state, 1);
    EXPECT_DOUBLE_EQ(stopperFirst->position, 0.75);
    EXPECT_EQ(stopperFirst->state, 2);

    // A start is told in the step of the first movement, so Grower's second animation appears at
    // t=3.00 and not at t=2.00, when it was made. Rest is told in the first step without movement:
    // Stopper last moves at t=3.00 and is told at t=4.00.
    const std::vector<std::string> expected{
        "t=1.00  Grower  anim 0 starts toward 1 from 0.00 (state 1)",
        "t=1.00  Stopper  anim 0 starts toward 1 from 0.00 (state 1)",
        "t=3.00  Grower  anim 1 starts toward 1 from 0.00 (state 1)",
        "t=4.00  Stopper  anim 0 at rest at 0.75 (state 2)",
    };
    EXPECT_EQ(AnimationLines(timeline), expected);
}

}  // namespace
}  // namespace runner_test
