// The payloads' masses in the carrier's empty mass.

#include "CarrierFixture.h"
#include "Registry.h"

#include <string>

namespace {

class EmptyMassTest : public CarrierFixture {};

// The record remembers the payload sum it last applied and adds only the difference to the host's
// figure, so a mass set by other code survives an update.
TEST_F(EmptyMassTest, OnlyTheChangeOfThePayloadSumIsApplied) {
    ObjectHandle sat = MakeVessel("Sat", 100.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
    EXPECT_EQ(vessel->GetEmptyMass(), 600.0);

    // Someone else changes the carrier's own mass: it stays.
    vessel->SetEmptyMass(520.0);
    // The sum is still the 100 kg already applied, so the difference is zero and 520 stays.
    record->UpdateEmptyMass();
    EXPECT_EQ(vessel->GetEmptyMass(), 520.0);

    // Until the payload's mass changes; then only the change is added.
    Vessel(sat)->SetEmptyMass(150.0);
    // The sum rises from 100 to 150, so 50 is added to 520.
    record->UpdateEmptyMass();
    EXPECT_EQ(vessel->GetEmptyMass(), 570.0);
}

TEST_F(EmptyMassTest, VesselReplacingItsMassGetsTheWholePayloadAddedAgain) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Sat", 100.0), 0));
    ASSERT_EQ(vessel->GetEmptyMass(), 600.0);

    vessel->SetEmptyMass(520.0);
    // This resets the applied sum to zero, declaring that the new 520 contains no payload. Without
    // it the next update would see no difference and leave the 100 kg out.
    Holdrix::VehicleEmptyMassWasChanged(vessel);
    EXPECT_EQ(record->appliedPayloadMass, 0.0);
    record->UpdateEmptyMass();

    EXPECT_EQ(vessel->GetEmptyMass(), 620.0);
    EXPECT_EQ(record->appliedPayloadMass, 100.0);
}

TEST_F(EmptyMassTest, UnchangedSumLeavesTheHostAlone) {
    struct Case {
        const char* what;
        int payloads;
    };
    // Both cases share one carrier and payloads stay attached, so the empty case has to come
    // first.
    const Case cases[] = {{"no payload", 0}, {"two payloads, unchanged", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.payloads; ++i) {
            ASSERT_TRUE(Holdrix::AttachPayloadToSlot(
                vessel, MakeVessel("Sat" + std::to_string(i), 40.0), i));
        }
        // Attaching changes the carrier's mass too, so its calls are kept out of the count. The
        // update has to decide from the payload sum alone, without even reading the carrier's
        // mass.
        headless::ClearCalls();
        headless::RecordCalls(true);
        record->UpdateEmptyMass();
        headless::RecordCalls(false);
        EXPECT_EQ(headless::CountCalls("GetEmptyMass"), 0);
        EXPECT_EQ(headless::CountCalls("SetEmptyMass"), 0);
    }
    EXPECT_EQ(vessel->GetEmptyMass(), 580.0);
}

TEST_F(EmptyMassTest, PayloadPropellantCountsAndIsFollowed) {
    ObjectHandle sat = MakeVessel("Sat", 100.0);
    const VESSEL* payload = Vessel(sat);
    PropellantHandle tank = payload->CreatePropellantResource(50.0);
    ASSERT_EQ(oapiGetMass(sat), 150.0);

    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
    EXPECT_EQ(vessel->GetEmptyMass(), 650.0);

    // The payload's total falls from 150 to 120 with its empty mass untouched, so the sum has to
    // use the total mass: 650 - 30 = 620.
    payload->SetPropellantMass(tank, 20.0);
    record->UpdateEmptyMass();
    EXPECT_EQ(vessel->GetEmptyMass(), 620.0);
}

TEST_F(EmptyMassTest, SlotsBeyondTheMaximumDropOutOfTheMass) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Low", 100.0), 0));
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("High", 30.0), 5));
    ASSERT_EQ(vessel->GetEmptyMass(), 630.0);

    // With a maximum of 3, slot 5 is out of range and its 30 kg is taken off at the next update.
    // The payload stays in its slot, so raising the maximum brings the mass back without attaching
    // again.
    Holdrix::SetMaximumPayloadsNumber(vessel, 3);
    record->UpdateEmptyMass();
    EXPECT_EQ(vessel->GetEmptyMass(), 600.0);

    Holdrix::SetMaximumPayloadsNumber(vessel, 10);
    record->UpdateEmptyMass();
    EXPECT_EQ(vessel->GetEmptyMass(), 630.0);
}

}  // namespace
