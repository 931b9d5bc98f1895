// A carrier saved to a scenario and loaded into a fresh simulator gets its
// payloads back in their slots, in the orientation they were saved in.

#include "CarrierWithPayloads.h"

#include "AttachmentProbe.h"
#include "Registry.h"

#include <cmath>
#include <string>

namespace {

using holdrix::FindRecord;

class ScenarioRoundTripTest : public CarrierWithPayloads {};

// The offset is a plain difference of global positions, in global axes and not in the carrier's
// frame. Two poses therefore match only if the carrier has the same attitude both times.
struct PayloadPose {
    VECTOR3 offset;     ///< global position relative to the carrier
    MATRIX3 rotation;   ///< global orientation
};

PayloadPose PoseOf(ObjectHandle payload, ObjectHandle carrier) {
    VECTOR3 p{};
    VECTOR3 c{};
    oapiGetGlobalPos(payload, &p);
    oapiGetGlobalPos(carrier, &c);
    PayloadPose pose{{p.x - c.x, p.y - c.y, p.z - c.z}, {}};
    oapiGetRotationMatrix(payload, &pose.rotation);
    return pose;
}

::testing::AssertionResult SamePose(const PayloadPose& a, const PayloadPose& b) {
    // The nine doubles of a MATRIX3 lie row by row from m11, so index 5 in the failure message
    // means m23. The first element that differs ends the comparison, and the offset is not looked
    // at then.
    const double* x = &a.rotation.m11;
    const double* y = &b.rotation.m11;
    for (int i = 0; i < 9; ++i) {
        if (std::fabs(x[i] - y[i]) > 1e-9) {
            return ::testing::AssertionFailure() << "rotation element " << i << ": " << x[i]
                                                 << " vs " << y[i];
        }
    }
    return VectorNear(a.offset, b.offset);
}

TEST_F(ScenarioRoundTripTest, PayloadsComeBackToTheirSlotsAndTheLinesStayTheSame) {
    // Slot 3 with its own point and a turned payload point.
    Record().slots[3].pos = VECTOR3{1.0, 2.0, 3.0};
    Record().slots[3].childDir = VECTOR3{0.0, 1.0, 0.0};
    Record().slots[3].childRot = VECTOR3{1.0, 0.0, 0.0};
    ObjectHandle first = AddPayload("SatA", 0, 150.0);
    ObjectHandle fourth = AddPayload("SatD", 3, 250.0);
    Settle();
    // Poses are kept by value, since the handles they come from are not used again after the load.
    const PayloadPose firstPose = PoseOf(first, carrier->GetHandle());
    const PayloadPose fourthPose = PoseOf(fourth, carrier->GetHandle());
    const std::string saved = headless::SaveScenario();
    const std::vector<SavedLine> savedLines = LibraryLines(saved, "Carrier");
    ASSERT_EQ(savedLines.size(), 4u);

    std::string error;
    ASSERT_TRUE(headless::LoadScenario(saved, &error)) << error;
    // The fixture's carrier pointer belongs to the simulation before the load. From here on the
    // carrier and both payloads are looked up by name.
    TestCarrier* loaded = TestCarrier::Of(oapiGetVesselByName("Carrier"));
    ASSERT_NE(loaded, nullptr);
    VESSEL* carrierVessel = loaded->Interface();
    ASSERT_TRUE(Holdrix::HasVesselHoldrix(carrierVessel));
    // Before the first step the slots hold names and points, no payloads.
    EXPECT_EQ(Holdrix::GetPayloadsNumber(carrierVessel), 0);
    EXPECT_STREQ(FindRecord(carrierVessel)->slots[3].payloadName, "SatD");

    // This step turns the names held in the slots into payload handles, so every check on bound
    // payloads has to come after it.
    headless::Step(1.0);
    ObjectHandle newFirst = oapiGetVesselByName("SatA");
    ObjectHandle newFourth = oapiGetVesselByName("SatD");
    ASSERT_NE(newFirst, nullptr);
    ASSERT_NE(newFourth, nullptr);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(carrierVessel, 0), newFirst);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(carrierVessel, 3), newFourth);
    EXPECT_EQ(Holdrix::GetPayloadsNumber(carrierVessel), 2);
    // Slots 1 and 2 lie between the two payloads, and slot 4 follows the second. A payload bound
    // to the wrong neighbour would show here.
    for (int slot : {1, 2, 4, 9}) {
        EXPECT_EQ(Holdrix::GetPayloadByIndex(carrierVessel, slot), nullptr) << slot;
    }
    EXPECT_TRUE(SamePose(firstPose, PoseOf(newFirst, loaded->GetHandle())));
    EXPECT_TRUE(SamePose(fourthPose, PoseOf(newFourth, loaded->GetHandle())));
    EXPECT_TRUE(VectorNear({0.0, 1.0, 0.0}, FindRecord(carrierVessel)->slots[3].childDir));
    // At least two events must exist before the log is indexed. They come in slot order, and later
    // entries are allowed.
    ASSERT_GE(loaded->events.size(), 2u);
    EXPECT_EQ(loaded->events[0], "PayloadWasAttached 0 SatA");
    EXPECT_EQ(loaded->events[1], "PayloadWasAttached 3 SatD");

    const std::vector<SavedLine> again = LibraryLines(headless::SaveScenario(), "Carrier");
    // The sizes must agree first, because the loop uses one index for both lists.
    ASSERT_EQ(again.size(), savedLines.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].key, savedLines[i].key);
        EXPECT_EQ(again[i].value, savedLines[i].value);
    }
}

TEST_F(ScenarioRoundTripTest, RunningJettisonGoesOnAfterLoading) {
    AddPayload("SatA", 0);
    AddPayload("SatB", 1);
    Settle();
    Holdrix::BeginDetachPayloads(CarrierVessel());
    // The highest occupied slot empties first. The timer then counts from 0 again, so the two
    // steps below bring it to 2 with SatA still attached.
    headless::Step(1.0);  // SatB leaves; the timer restarts
    headless::Step(1.0);
    headless::Step(1.0);  // timer 2
    ASSERT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 1);
    const std::string saved = headless::SaveScenario();
    // Running, and it has released a payload.
    const std::vector<SavedLine> lines = LibraryLines(saved, "Carrier");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].key, "IN_JETTISON");
    EXPECT_EQ(lines[1].value, "1 1");

    ASSERT_TRUE(headless::LoadScenario(saved));
    TestCarrier* loaded = TestCarrier::Of(oapiGetVesselByName("Carrier"));
    VESSEL* carrierVessel = loaded->Interface();
    EXPECT_TRUE(Holdrix::IsInJettison(carrierVessel));
    // The elapsed time has to survive the load. A timer starting again from 0 would keep SatA for
    // five more steps instead of three.
    EXPECT_DOUBLE_EQ(FindRecord(carrierVessel)->jettisonTimer, 2.0);
    // Timer 2 + 3 steps reaches the interval of 5.
    for (int step = 1; step <= 3; ++step) {
        // The count is 0 until the first step binds SatA, so the step has to come before the
        // check. It is then 1, 1 and 0.
        headless::Step(1.0);
        EXPECT_EQ(Holdrix::GetPayloadsNumber(carrierVessel), step < 3 ? 1 : 0) << step;
    }
    EXPECT_FALSE(Holdrix::IsInJettison(carrierVessel));
}

TEST_F(ScenarioRoundTripTest, LongestNameStaysBoundThroughTheFirstStepAndAReload) {
    // A name of 256 characters fills the slot's name buffer to the last one.
    const std::string name(256, 'L');
    ObjectHandle sat = AddPayload(name, 1, 100.0);
    for (int step = 0; step < 3; ++step) {
        headless::Step(1.0);
        // Never out of its slot, not even for one step.
        EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), sat) << "step " << step;
        // The 600 includes the payload's 100. If the slot lost its payload for a step, the mass
        // would drop with it.
        EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 600.0) << "step " << step;
    }
    const std::vector<SavedLine> lines = LibraryLines(headless::SaveScenario(), "Carrier");
    ASSERT_EQ(lines.size(), 3u);
    // The 257 characters are the whole name and the space after it, so a name cut short or run
    // into the next value fails.
    EXPECT_EQ(lines[0].value.substr(0, 257), name + " ");

    ASSERT_TRUE(headless::LoadScenario(headless::SaveScenario()));
    TestCarrier* loaded = TestCarrier::Of(oapiGetVesselByName("Carrier"));
    ASSERT_NE(loaded, nullptr);
    headless::Step(1.0);
    ObjectHandle again = oapiGetVesselByName(name.c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(loaded->Interface(), 1), again);
    // The record alone could name a payload that hangs nowhere, so the host is asked for the real
    // parent as well.
    EXPECT_EQ(probe::ParentOf(again), loaded->GetHandle());
}

}  // namespace
