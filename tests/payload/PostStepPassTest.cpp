// The jettison: payloads leave highest slot first, detachInterval apart,
// and the sequence ends when no usable slot holds a payload.

#include "CarrierWithPayloads.h"

#include <string>
#include <vector>

namespace {

// Runs the jettison through whole host steps of 1 s, so that a step number in a test equals the
// seconds since the first step.
class PostStepPassTest : public CarrierWithPayloads {
protected:
    /// Steps of 1 s; for each step the release events it produced.
    std::vector<std::vector<std::string>> RunSteps(int count) {
        std::vector<std::vector<std::string>> releases;
        for (int step = 0; step < count; ++step) {
            // Cleared before each step, so entry i of the result holds only what step i + 1
            // released.
            carrier->events.clear();
            headless::Step(1.0);
            std::vector<std::string> released;
            for (const std::string& event : carrier->events) {
                // A match at position 0 means the event begins with this word. Other callbacks,
                // such as those of a caps reset, are dropped; the order of releases within a step
                // is kept.
                if (event.rfind("PayloadWasDetached", 0) == 0) {
                    released.push_back(event);
                }
            }
            releases.push_back(released);
        }
        return releases;
    }
};

// The first release does not wait, and each later one comes five steps after the one before: steps
// 1, 6 and 11. The empty slot 1 costs no interval.
TEST_F(PostStepPassTest, ReleasesHighestFirstOneIntervalApart) {
    AddPayload("P0", 0);
    AddPayload("P2", 2);
    AddPayload("P3", 3);
    Settle();
    ASSERT_TRUE(Holdrix::SetDetachInterval(CarrierVessel(), 5.0));
    Holdrix::BeginDetachPayloads(CarrierVessel());

    // Ten steps stop just short of the last release, so the jettison must still be running with P0
    // aboard.
    auto releases = RunSteps(10);
    EXPECT_TRUE(Holdrix::IsInJettison(CarrierVessel()));
    const auto last = RunSteps(1);
    // The post-step that releases the last payload ends the jettison.
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
    // Joins the eleventh step to the first ten, so the loop can check them all, including those
    // that must release nothing.
    releases.insert(releases.end(), last.begin(), last.end());
    for (int step = 1; step <= 11; ++step) {
        std::vector<std::string> expected;
        if (step == 1) expected = {"PayloadWasDetached 3 P3"};
        if (step == 6) expected = {"PayloadWasDetached 2 P2"};
        if (step == 11) expected = {"PayloadWasDetached 0 P0"};
        EXPECT_EQ(releases[step - 1], expected) << "post-step " << step;
    }
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
    // The end of the jettison also clears the mark that a first release has taken place.
    EXPECT_FALSE(Record().jettisonReleased);
    EXPECT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 0);
}

TEST_F(PostStepPassTest, StartingItAgainWhileItRunsChangesNothing) {
    AddPayload("P0", 0);
    AddPayload("P1", 1);
    Settle();
    Holdrix::BeginDetachPayloads(CarrierVessel());
    EXPECT_TRUE(Holdrix::IsInJettison(CarrierVessel()));
    auto releases = RunSteps(3);
    // P1 leaves in the first of these three steps; the other two bring the timer to 2.
    ASSERT_EQ(releases[0], std::vector<std::string>{"PayloadWasDetached 1 P1"});

    // Neither the timer nor the first release without waiting start again.
    Holdrix::BeginDetachPayloads(CarrierVessel());
    releases = RunSteps(3);
    // P0 would leave here if the second call had brought back the first release without waiting. A
    // timer started again would instead move it past the third step.
    EXPECT_EQ(releases[0], std::vector<std::string>{});
    EXPECT_EQ(releases[1], std::vector<std::string>{});
    // Timer 5 in the sixth post-step since the first release.
    EXPECT_EQ(releases[2], std::vector<std::string>{"PayloadWasDetached 0 P0"});
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
}

// With no interval to wait for, one post-step goes on through the slots until they are empty,
// still from the highest down.
TEST_F(PostStepPassTest, IntervalZeroReleasesEverythingInOneStep) {
    AddPayload("P1", 1);
    AddPayload("P4", 4);
    AddPayload("P9", 9);
    Settle();
    Holdrix::SetDetachInterval(CarrierVessel(), 0.0);
    Holdrix::BeginDetachPayloads(CarrierVessel());
    const auto releases = RunSteps(1);
    EXPECT_EQ(releases[0], (std::vector<std::string>{"PayloadWasDetached 9 P9",
                                                     "PayloadWasDetached 4 P4",
                                                     "PayloadWasDetached 1 P1"}));
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
    EXPECT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 0);
}

// A jettison may be started with nothing aboard. It runs until the next post-step, which finds no
// payload and ends it.
TEST_F(PostStepPassTest, WithoutPayloadsTheJettisonEndsAndKeepsItsTimer) {
    Settle();
    Holdrix::BeginDetachPayloads(CarrierVessel());
    EXPECT_TRUE(Holdrix::IsInJettison(CarrierVessel()));
    const auto releases = RunSteps(1);
    EXPECT_TRUE(releases[0].empty());
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
    // The one step counted 1 s, and ending the jettison does not set the timer back.
    EXPECT_EQ(Record().jettisonTimer, 1.0);
}

TEST_F(PostStepPassTest, NoJettisonNoTimer) {
    AddPayload("P0", 0);
    Settle();
    RunSteps(3);
    // The timer counts only during a jettison, so three steps leave it at exactly 0.
    EXPECT_EQ(Record().jettisonTimer, 0.0);
    EXPECT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 1);
}

TEST_F(PostStepPassTest, PayloadAboveTheMaximumDoesNotKeepTheJettisonRunning) {
    AddPayload("P0", 0);
    AddPayload("P5", 5);
    Settle();
    // Lowered after slot 5 is filled: the usable slots are now 0 to 2, with P5 hanging above them.
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 3);
    Holdrix::BeginDetachPayloads(CarrierVessel());
    const auto releases = RunSteps(1);
    EXPECT_EQ(releases[0], std::vector<std::string>{"PayloadWasDetached 0 P0"});
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
    // Asked of the host's attachment, which shows that P5 really still hangs there.
    EXPECT_NE(CarrierVessel()->GetAttachmentStatus(Record().slots[5].parentAttachment), nullptr);
}

TEST_F(PostStepPassTest, PayloadRemovedByOtherMeansEndsTheJettison) {
    ObjectHandle p0 = AddPayload("P0", 0);
    AddPayload("P1", 1);
    Settle();
    Holdrix::BeginDetachPayloads(CarrierVessel());
    RunSteps(1);
    // P1 left in the first step and P0 would be due five steps later. With P0 deleted, the next
    // post-step ends the jettison without waiting for the interval.
    ASSERT_TRUE(headless::DeleteVessel(p0));
    const auto releases = RunSteps(1);
    EXPECT_TRUE(releases[0].empty());
    EXPECT_FALSE(Holdrix::IsInJettison(CarrierVessel()));
}

// Two scenario lines and the step in which the first payload must leave; 0 stands for no release
// in the steps run.
struct LoadedJettison {
    const char* state;
    const char* timer;
    int firstReleaseStep;
};

TEST_F(PostStepPassTest, LoadedJettisonStateDecidesTheFirstRelease) {
    // A release is due once the timer reaches 5, equality included: from 4, one step gives 5 and
    // releases at once. From 2.5 the steps give 3.5, 4.5 and 5.5, so the third releases.
    const LoadedJettison cases[] = {
        {"IN_JETTISON 1 0", "J_MARKER 2.5", 1},  // not yet released: at once
        {"IN_JETTISON 1 1", "J_MARKER 2.5", 3},  // 2.5 + 3 steps reaches 5
        {"IN_JETTISON 1 1", "J_MARKER 4", 1},
        {"IN_JETTISON 0 1", "J_MARKER 9", 0},    // no jettison
    };
    for (const LoadedJettison& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ", " + c.timer);
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier");
        AddPayload("P0", 0);
        AddPayload("P1", 1);
        Settle();
        ASSERT_TRUE(Offer(c.state));
        ASSERT_TRUE(Offer(c.timer));
        // Four steps show the latest first release, step 3, and end before P0 could follow, since
        // that takes five steps more.
        const auto releases = RunSteps(4);
        for (int step = 1; step <= 4; ++step) {
            const std::vector<std::string> expected =
                step == c.firstReleaseStep
                    ? std::vector<std::string>{"PayloadWasDetached 1 P1"}
                    : std::vector<std::string>{};
            EXPECT_EQ(releases[step - 1], expected) << "post-step " << step;
        }
    }
}

}  // namespace
