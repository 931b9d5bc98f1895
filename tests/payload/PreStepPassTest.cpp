// The pre-step pass: the slot scan, the periodic refresh, the caps reset and
// its order, the one-time binding of scenario payloads and the thrust rule
// for a carrier that is itself carried.

#include "CarrierWithPayloads.h"

#include "Registry.h"

#include <string>
#include <vector>

namespace {

using holdrix::FindRecord;

// The callbacks of one caps reset in their required order. Comparing the whole event list with
// this also shows that no other callback ran.
const std::vector<std::string> kCapsReset{"DefineVehiclePMI", "DefineVehicleCS",
                                          "VehicleCapsWereReset"};

// Each test sets up a carrier, changes something behind the library's back or through its
// interface, and steps the host to see what the next pre-step makes of it.
class PreStepPassTest : public CarrierWithPayloads {
protected:
    // The carrier's side of the attachment, read from the record at each call, so it follows
    // `carrier` when a test replaces it.
    AttachmentHandle SlotPoint(int slot) { return Record().slots[slot].parentAttachment; }
};

// ---- slot scan: occupancy

struct OccupancyChange {
    const char* what;
    // A plain function pointer, so the lambdas below must capture nothing and get all they need as
    // arguments. They return void, which ASSERT_TRUE requires.
    void (*act)(VESSEL* carrier, AttachmentHandle point, ObjectHandle payload);
};

// Two ways for a payload to go without a library call: the vessel is gone altogether, or it lives
// on but no longer hangs on the slot.
const OccupancyChange kPayloadLeaves[] = {
    {"deleted", [](VESSEL*, AttachmentHandle, ObjectHandle payload) {
         ASSERT_TRUE(headless::DeleteVessel(payload));
     }},
    {"detached by another party", [](VESSEL* carrier, AttachmentHandle point, ObjectHandle) {
         ASSERT_TRUE(carrier->DetachChild(point, 0.0));
     }},
};

TEST_F(PreStepPassTest, PayloadThatLeftOutsideTheLibraryIsTakenOutOfItsSlot) {
    for (const OccupancyChange& change : kPayloadLeaves) {
        SCOPED_TRACE(change.what);
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier", 500.0);
        ObjectHandle payload = AddPayload("Sat", 4, 100.0);
        Settle();
        // The carrier's empty mass includes its payload: 500 + 100. This fixes the starting point
        // for the drop to 500 below.
        ASSERT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 600.0);

        // The library is not told of this; it has to find out in the scan of the next step.
        change.act(CarrierVessel(), SlotPoint(4), payload);
        headless::Step(1.0);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 4), nullptr);
        // No release callback; the mass leaves in the same pre-step.
        EXPECT_EQ(carrier->events, kCapsReset);
        EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0);
        // The name stays in the slot although the payload pointer is cleared.
        EXPECT_STREQ(Record().slots[4].payloadName, "Sat");
    }
}

TEST_F(PreStepPassTest, VesselAttachedAtTheSlotPointByAnotherPartyIsTakenIn) {
    ObjectHandle payload = AddPayload("Sat", 0, 100.0);
    Settle();
    ASSERT_TRUE(CarrierVessel()->DetachChild(SlotPoint(0), 0.0));
    // This step lets the scan see the slot empty. Without it the same vessel would be back before
    // the next scan, and there would be nothing to take in.
    headless::Step(1.0);
    // Drops the reset caused by the emptied slot, so that the events below belong to the new
    // attachment alone.
    carrier->events.clear();

    VESSEL* other = Vessel(payload);
    // A point of the other party's own making, not the one the library made for this payload.
    AttachmentHandle otherPoint =
        other->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "XX", false);
    ASSERT_TRUE(CarrierVessel()->AttachChild(payload, SlotPoint(0), otherPoint));
    headless::Step(1.0);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), payload);
    // Taking in a vessel resets the caps but gives no attachment callback, since the library did
    // not attach it.
    EXPECT_EQ(carrier->events, kCapsReset);
    EXPECT_DOUBLE_EQ(Record().slots[0].payloadMass, 100.0);
}

// The slot starts with another vessel's name in one case and with no name in the other. Both must
// end up with the name of the vessel that really hangs there.
TEST_F(PreStepPassTest, VesselHungOnTheSlotByAnotherPartyGivesTheSlotItsName) {
    struct Case {
        const char* what;
        bool namelessLine;
    };
    const Case cases[] = {{"payload swapped for another vessel", false},
                          {"slot bound by a line without name", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier", 500.0);
        ObjectHandle sat = nullptr;
        if (c.namelessLine) {
            // Gives slot 0 its attachment point but no payload, so another vessel can be hung
            // there.
            ASSERT_TRUE(Offer("PL_DESCRIPTION"));
        } else {
            sat = AddPayload("Sat", 0, 100.0);
        }
        Settle();
        if (sat != nullptr) {
            // No step follows before the next vessel is attached, so the scan goes straight from
            // Sat to Other and never sees the slot empty.
            ASSERT_TRUE(CarrierVessel()->DetachChild(SlotPoint(0), 0.0));
        }
        ObjectHandle other = MakeVessel("Other", 70.0);
        AttachmentHandle otherPoint =
            Vessel(other)->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "XX", false);
        ASSERT_TRUE(CarrierVessel()->AttachChild(other, SlotPoint(0), otherPoint));
        headless::Step(1.0);

        EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), other);
        EXPECT_STREQ(Record().slots[0].payloadName, "Other");
        // The other party's point is not the library's to delete.
        EXPECT_EQ(Vessel(other)->AttachmentCount(true), 1u);
        const std::vector<SavedLine> lines = LibraryLines(headless::SaveScenario(), "Carrier");
        // ASSERT, because the next line reads the first element. That line must begin with the new
        // name, or loading would look for the wrong vessel.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].value.rfind("Other 0.000 ", 0), 0u) << lines[0].value;

        // The saved scenario binds that vessel again.
        ASSERT_TRUE(headless::LoadScenario(headless::SaveScenario()));
        // Loading makes the vessels anew, so handles and pointers from before are of no use and
        // both vessels are found again by name.
        carrier = TestCarrier::Of(oapiGetVesselByName("Carrier"));
        headless::Step(1.0);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), oapiGetVesselByName("Other"));
    }
}

// Slot 7 is filled while 8 slots are usable, and the maximum is then lowered to 5, which leaves
// slots 0 to 4 for the scan.
TEST_F(PreStepPassTest, SlotsAboveTheMaximumAreNotScanned) {
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 8);
    AddPayload("High", 7);
    Settle();
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 5);
    ASSERT_TRUE(CarrierVessel()->DetachChild(SlotPoint(7), 0.0));
    headless::Step(1.0);
    // The record still names the vessel as payload although it was detached: a slot above the
    // maximum is not brought up to date, and no caps reset follows.
    EXPECT_NE(Record().slots[7].payload, nullptr);
    EXPECT_TRUE(carrier->events.empty());
}

// ---- slot scan: mass

struct MassChange {
    // The payload's new empty mass, whether that resets the caps, and the mass the slot has on
    // record afterwards.
    double newEmptyMass;
    bool resets;
    double notedMass;
};

TEST_F(PreStepPassTest, MassChangeOfMoreThanOneKilogramResetsTheCaps) {
    // A difference of exactly 1 is still tolerated in both directions; 1.01 up and 1.5 down are
    // not. Only a change that resets the caps replaces the noted mass.
    const MassChange cases[] = {
        {101.0, false, 100.0},
        {99.0, false, 100.0},
        {101.01, true, 101.01},
        {98.5, true, 98.5},
    };
    ObjectHandle payload = AddPayload("Sat", 0, 100.0);
    Settle();
    for (const MassChange& c : cases) {
        SCOPED_TRACE(c.newEmptyMass);
        // Sets the noted mass back, so each case is measured from 100. Otherwise the last case
        // would be compared with the 101.01 of the case before.
        Record().slots[0].payloadMass = 100.0;
        Vessel(payload)->SetEmptyMass(c.newEmptyMass);
        carrier->events.clear();
        headless::Step(1.0);
        // Three events are one full caps reset.
        EXPECT_EQ(carrier->events.size(), c.resets ? 3u : 0u);
        EXPECT_DOUBLE_EQ(Record().slots[0].payloadMass, c.notedMass);
        // The empty mass follows every change, with or without a reset.
        EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0 + c.newEmptyMass);
    }
}

// ---- slot scan: the point

struct PointMove {
    // Where another party moves the slot's point, and whether the scan must undo it.
    VECTOR3 pos;
    VECTOR3 dir;
    bool putBack;
};

TEST_F(PreStepPassTest, MovedPointIsPutBackToTheSlotParameters) {
    // The offsets show where the tolerance lies: 5e-7 passes as unmoved, while 2e-6 is put back.
    const PointMove cases[] = {
        {{5.0, 0.0, 0.0}, {0, 0, 1}, true},
        {{0.0, 0.0, -2e-6}, {0, 0, 1}, true},
        {{5e-7, 0.0, 0.0}, {0, 0, 1}, false},
        // Only the position is compared.
        {{0.0, 0.0, 0.0}, {1, 0, 0}, false},
    };
    // Set before the payload is attached, so that the point starts at the origin and the case
    // positions are plain offsets from the slot's own.
    Record().slots[2].pos = VECTOR3{0.0, 0.0, 0.0};
    AddPayload("Sat", 2);
    Settle();
    for (const PointMove& c : cases) {
        // Only a label that tells the cases apart in a failure message: 5, -2e-6, 5e-7 and 1.
        SCOPED_TRACE(c.pos.x + c.pos.z + c.dir.x);
        // Moves the host's point only. The slot's own parameters in the record stay as they were,
        // and they are what the scan restores.
        CarrierVessel()->SetAttachmentParams(SlotPoint(2), c.pos, c.dir, {0, 1, 0});
        headless::Step(1.0);
        VECTOR3 pos{}, dir{}, rot{};
        CarrierVessel()->GetAttachmentParams(SlotPoint(2), pos, dir, rot);
        EXPECT_TRUE(VectorNear(c.putBack ? VECTOR3{0, 0, 0} : c.pos, pos, 0.0));
        // The direction is never what starts the repair. Both cases that are put back already had
        // the slot's direction, and the case that changes only the direction keeps it.
        EXPECT_TRUE(VectorNear(c.putBack ? VECTOR3{0, 0, 1} : c.dir, dir, 0.0));
        EXPECT_EQ(carrier->events.size(), c.putBack ? 3u : 0u);
        // Back to the slot's own parameters for the next case.
        CarrierVessel()->SetAttachmentParams(SlotPoint(2), {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
        carrier->events.clear();
    }
}

// ---- caps reset

TEST_F(PreStepPassTest, CapsResetRunsTheCallbacksInOrderOnceAndClears) {
    Settle();
    // A request is a flag and not a count, so two before one step lead to a single round of
    // callbacks.
    Holdrix::RequestVehicleCapsReset(CarrierVessel());
    Holdrix::RequestVehicleCapsReset(CarrierVessel());
    headless::Step(1.0);
    EXPECT_EQ(carrier->events, kCapsReset);
    EXPECT_FALSE(Record().capsResetRequested);
    carrier->events.clear();
    // A further step without a request shows that the flag was used up and does not fire again.
    headless::Step(1.0);
    EXPECT_TRUE(carrier->events.empty());
}

// The comparison is strict: at 5 the timer has not yet exceeded the period, at 6 it has. Counting
// again from 0 puts the second refresh at step 12, and step 13 shows that it does not repeat at
// once.
TEST_F(PreStepPassTest, PeriodicRefreshRunsWhenTheTimerExceedsThePeriod) {
    Settle();
    Holdrix::SetCapsRefreshPeriod(CarrierVessel(), 5.0);
    std::vector<int> resetSteps;
    for (int step = 1; step <= 13; ++step) {
        carrier->events.clear();
        headless::Step(1.0);
        if (!carrier->events.empty()) {
            EXPECT_EQ(carrier->events, kCapsReset);
            resetSteps.push_back(step);
        }
    }
    // Timer 6 > 5 in the sixth pre-step, then it starts again from 0.
    EXPECT_EQ(resetSteps, (std::vector<int>{6, 12}));
}

TEST_F(PreStepPassTest, SettingThePeriodAgainRestartsTheTimer) {
    Settle();
    Holdrix::SetCapsRefreshPeriod(CarrierVessel(), 5.0);
    std::vector<int> resetSteps;
    for (int step = 1; step <= 10; ++step) {
        // Three steps have been counted by now. Setting the same period drops them, so the refresh
        // comes in step 4 + 5 = 9 and not in step 6.
        if (step == 4) {
            Holdrix::SetCapsRefreshPeriod(CarrierVessel(), 5.0);
        }
        carrier->events.clear();
        headless::Step(1.0);
        if (!carrier->events.empty()) {
            resetSteps.push_back(step);
        }
    }
    // Six steps after the second call, not after the first.
    EXPECT_EQ(resetSteps, std::vector<int>{9});
}

// A period of 0 means no refresh, not a refresh in every step, and the timer does not even count.
TEST_F(PreStepPassTest, RefreshOffWithPeriodZero) {
    Settle();
    Holdrix::SetCapsRefreshPeriod(CarrierVessel(), 0.0);
    for (int step = 0; step < 12; ++step) {
        headless::Step(1.0);
    }
    EXPECT_TRUE(carrier->events.empty());
    EXPECT_EQ(Record().capsRefreshTimer, 0.0);
}

TEST_F(PreStepPassTest, CapsResetReachesARegisteredParentCarrier) {
    TestCarrier* inner = MakeCarrier("Inner", 300.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(CarrierVessel(), inner->GetHandle(), 0));
    Settle();
    inner->events.clear();
    // Makes sure that the request seen below comes from the call under test and is not left over
    // from the attachment.
    ASSERT_FALSE(Record().capsResetRequested);

    // Calls the notification by itself first, without a step, to show that it only marks the
    // parent's record. The callbacks wait for the parent's pre-step.
    FindRecord(inner->Interface())->NotifyParentsCapsReset();
    EXPECT_TRUE(Record().capsResetRequested);
    // Taken back by hand, so that the second half must pass the request on through the steps.
    Record().capsResetRequested = false;

    // Through the steps: one level per step at most.
    Holdrix::RequestVehicleCapsReset(inner->Interface());
    // The second step is there because the outer carrier's pre-step may come before the inner
    // one's, in which case the request waits for its next turn.
    headless::Step(1.0);
    headless::Step(1.0);
    EXPECT_EQ(inner->events, kCapsReset);
    EXPECT_EQ(carrier->events, kCapsReset);
}

TEST_F(PreStepPassTest, CapsResetRequestStopsAtAPlainParent) {
    // Carrier below the plain vessel Dock, Dock a payload of the carrier
    // Outer: only a registered direct parent is asked, so Outer is not.
    TestCarrier* outer = MakeCarrier("Outer", 5000.0);
    ObjectHandle dock = MakeVessel("Dock");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(outer->Interface(), dock, 0));
    AttachmentHandle parentPoint =
        Vessel(dock)->CreateAttachment(false, {0, 0, 5}, {0, 0, 1}, {0, 1, 0}, "XX", false);
    AttachmentHandle own =
        CarrierVessel()->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "XX", false);
    ASSERT_TRUE(Vessel(dock)->AttachChild(carrier->GetHandle(), parentPoint, own));
    Settle();
    // Leaves only events caused by the request below, so the final check can ask for an empty
    // list.
    outer->events.clear();
    Holdrix::RequestVehicleCapsReset(CarrierVessel());
    headless::RecordCalls(true);
    headless::Step(1.0);
    EXPECT_EQ(carrier->events, kCapsReset);
    // Checked between the two steps, since a wrongly set request would be cleared again once the
    // next pre-step had served it.
    EXPECT_FALSE(FindRecord(outer->Interface())->capsResetRequested);
    headless::Step(1.0);
    headless::RecordCalls(false);
    EXPECT_TRUE(outer->events.empty());
    // The plain parent is not touched either: its inertia and cross sections are not set on the
    // carrier's behalf.
    EXPECT_EQ(headless::CountCalls("SetPMI", dock), 0);
    EXPECT_EQ(headless::CountCalls("SetCrossSections", dock), 0);
}

// ---- payloads named in the scenario

TEST_F(PreStepPassTest, FirstPreStepAttachesThePayloadsNamedInTheScenario) {
    ObjectHandle sat = MakeVessel("Sat1", 100.0);
    // A line without a name binds slot 0 to no vessel.
    ASSERT_TRUE(Offer("PL_DESCRIPTION"));
    ASSERT_NE(SlotPoint(0), nullptr);
    // The name comes first, then position, direction and rotation with three numbers each, and
    // last the slot: Sat1 goes into slot 2 and Nobody into slot 5.
    ASSERT_TRUE(Offer("PL_DESCRIPTION Sat1 0 0 0 0 0 -1 0 1 0 2"));
    ASSERT_TRUE(Offer("PL_DESCRIPTION Nobody 0 0 0 0 0 -1 0 1 0 5"));
    // A mass on record for a vessel that does not exist. The failed binding must clear it, or it
    // would count towards the carrier's empty mass.
    Record().slots[5].payloadMass = 40.0;

    headless::RecordCalls(true);
    headless::Step(1.0);
    headless::RecordCalls(false);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 2), sat);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 5), nullptr);
    EXPECT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 1);
    EXPECT_EQ(Record().slots[5].payloadMass, 0.0);
    EXPECT_TRUE(Record().initialAttachDone);
    // 500 for the carrier plus 100 for Sat1; the 40 noted for slot 5 has no part in it.
    EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 600.0);
    // Only the names the slots hold are looked up.
    std::vector<std::string> lookedUp;
    // Gathers the names in the order of the calls. The nameless slot 0 causes no lookup, and each
    // of the two names is looked up once, in slot order.
    for (const headless::HostCall& call : headless::Calls()) {
        if (call.function == "oapiGetVesselByName") {
            lookedUp.push_back(call.args);
        }
    }
    EXPECT_EQ(lookedUp, (std::vector<std::string>{"Sat1", "Nobody"}));
    // The reset the attachment asks for runs in the next pre-step.
    EXPECT_EQ(carrier->events, std::vector<std::string>{"PayloadWasAttached 2 Sat1"});
    // The attachment event is checked and dropped, so that the next step must show the caps reset
    // alone.
    carrier->events.clear();
    headless::Step(1.0);
    EXPECT_EQ(carrier->events, kCapsReset);
}

TEST_F(PreStepPassTest, LineNamingTheCarrierItselfBindsNothing) {
    // The carrier hangs on Mother; freeing it "from its carrier" would let it go.
    ObjectHandle mother = MakeVessel("Mother", 5000.0);
    AttachmentHandle parentPoint =
        Vessel(mother)->CreateAttachment(false, {0, 0, 10}, {0, 0, 1}, {0, 1, 0}, "XX", false);
    AttachmentHandle own =
        CarrierVessel()->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "XX", false);
    ASSERT_TRUE(Vessel(mother)->AttachChild(carrier->GetHandle(), parentPoint, own));
    // The line is accepted when read; the carrier's own name is turned down only when the slot is
    // bound in the first pre-step.
    ASSERT_TRUE(Offer("PL_DESCRIPTION Carrier 0 0 0 0 0 -1 0 1 0 1"));

    // Recording starts after the carrier was hung on Mother, since that attachment would otherwise
    // be counted.
    headless::RecordCalls(true);
    headless::Step(1.0);
    headless::RecordCalls(false);

    EXPECT_EQ(headless::CountCalls("DetachChild"), 0);
    EXPECT_EQ(headless::CountCalls("AttachChild"), 0);
    // Still only the point that holds it to Mother: no new one was made for binding it as a
    // payload.
    EXPECT_EQ(CarrierVessel()->AttachmentCount(true), 1u);
    EXPECT_EQ(CarrierVessel()->GetAttachmentStatus(own), mother);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), nullptr);
    EXPECT_EQ(Record().slots[1].payloadMass, 0.0);
    EXPECT_TRUE(carrier->events.empty());
}

TEST_F(PreStepPassTest, ScenarioAttachTouchesNoSlotBeyondTheMaximum) {
    // Defaults that are no null bytes, so that a slot read past the last one
    // would not pass for an empty slot, and a write there would show.
    const VECTOR3 pos{1.1, 2.2, 3.3};
    const VECTOR3 dir{0.1, 0.2, 1.0};
    const VECTOR3 rot{0.3, 1.0, 0.0};
    ASSERT_TRUE(Holdrix::SetDefaultAttachmentParams(CarrierVessel(), pos, dir, rot));
    // Makes slot 99 the last one. The test binds the two ends of the range, 0 and 99, to catch a
    // loop that runs one too far.
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 100);
    ObjectHandle first = MakeVessel("First");
    ObjectHandle last = MakeVessel("Last");
    ASSERT_TRUE(Offer("PL_DESCRIPTION First 0 0 0 0 0 -1 0 1 0 0"));
    ASSERT_TRUE(Offer("PL_DESCRIPTION Last 0 0 0 0 0 -1 0 1 0 99"));

    headless::Step(1.0);

    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), first);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 99), last);
    // The defaults are read back unchanged, as is the maximum.
    VECTOR3 p{}, d{}, r{};
    Holdrix::GetDefaultAttachmentParams(CarrierVessel(), p, d, r);
    EXPECT_TRUE(VectorNear(pos, p, 0.0));
    EXPECT_TRUE(VectorNear(dir, d, 0.0));
    EXPECT_TRUE(VectorNear(rot, r, 0.0));
    EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(CarrierVessel()), 100);
    EXPECT_EQ(Record().loadedSlots, 2);

    // Lowered to 99, the payload in slot 99 is left where it hangs.
    headless::Reset();
    TestCarrier::Register();
    carrier = MakeCarrier("Carrier");
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 100);
    AddPayload("Low", 3);
    ObjectHandle high = AddPayload("High", 99);
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 99);
    // Noted before the step to compare identity: a payload that had been freed and bound again
    // could pass the parent check below with another point.
    AttachmentHandle highPoint = Vessel(high)->GetAttachmentHandle(true, 0);
    headless::RecordCalls(true);
    // No step came before this one, so it is the carrier's first pre-step, in which payloads are
    // bound by name.
    headless::Step(1.0);
    headless::RecordCalls(false);
    // One attachment and one detachment belong to Low in slot 3, which is freed and bound again.
    // High in slot 99 would add to both counts.
    EXPECT_EQ(headless::CountCalls("AttachChild"), 1);
    EXPECT_EQ(headless::CountCalls("DetachChild"), 1);
    ASSERT_EQ(Vessel(high)->AttachmentCount(true), 1u);
    EXPECT_EQ(Vessel(high)->GetAttachmentHandle(true, 0), highPoint);
    EXPECT_EQ(Vessel(high)->GetAttachmentStatus(highPoint), carrier->GetHandle());
}

TEST_F(PreStepPassTest, ScenarioPayloadsAreBoundOnlyOnce) {
    ObjectHandle sat = MakeVessel("Sat1", 100.0);
    ASSERT_TRUE(Offer("PL_DESCRIPTION Sat1 0 0 0 0 0 -1 0 1 0 0"));
    headless::Step(1.0);
    ASSERT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), sat);
    // The payload is let go behind the library's back. The slot keeps its name, so a second
    // binding by name would bring the vessel straight back.
    ASSERT_TRUE(CarrierVessel()->DetachChild(SlotPoint(0), 0.0));
    headless::Step(1.0);
    // One step takes the payload out of the slot; the other shows that the emptied slot is not
    // bound again afterwards.
    headless::Step(1.0);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), nullptr);
    EXPECT_EQ(Vessel(sat)->GetAttachmentStatus(Vessel(sat)->GetAttachmentHandle(true, 0)),
              nullptr);
}

// ---- force moment and thrust

TEST_F(PreStepPassTest, ForceMomentIsClearedEveryPreStep) {
    Settle();
    // No payload pushes here, so a zero afterwards can only come from the clearing itself.
    Record().currentForceMoment = VECTOR3{1.0, 2.0, 3.0};
    headless::Step(1.0);
    EXPECT_TRUE(VectorNear({0, 0, 0}, Holdrix::GetCurrentForceMoment(CarrierVessel())));
}

// The same scene is run free and carried. The free case shows that the engine does push, without
// which the zero of the carried case would prove nothing.
TEST_F(PreStepPassTest, CarriedCarrierUpdatesItsMassButAppliesNoPayloadThrust) {
    for (bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carried" : "free");
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier", 500.0);
        if (carried) {
            ObjectHandle parent = MakeVessel("Mother", 5000.0);
            AttachmentHandle parentPoint = Vessel(parent)->CreateAttachment(
                false, {0, 0, 10}, {0, 0, 1}, {0, 1, 0}, "XX", false);
            AttachmentHandle own = CarrierVessel()->CreateAttachment(
                true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "XX", false);
            ASSERT_TRUE(Vessel(parent)->AttachChild(carrier->GetHandle(), parentPoint, own));
        }
        ObjectHandle payload = AddPayload("Pusher", 0, 100.0);
        VESSEL* pusher = Vessel(payload);
        // The engine draws on a tank, so its burn lowers the payload's mass during a step and the
        // moment of weighing matters.
        PropellantHandle tank = pusher->CreatePropellantResource(50.0);
        ThrusterHandle engine = pusher->CreateThruster({0, 0, 0}, {0, 0, 1}, 1000.0, tank, 3000.0);
        pusher->SetThrusterLevel(engine, 1.0);
        Settle();

        // 30 more than before, so the carrier's empty mass has to be brought up to date in this
        // step.
        pusher->SetEmptyMass(130.0);
        // The pre-step sees the mass before the step burns propellant.
        const double payloadMass = oapiGetMass(payload);
        // Starts after the settling, so the force counts below cover this one step only.
        headless::RecordCalls(true);
        headless::Step(1.0);
        headless::RecordCalls(false);
        // The payload counts with its whole mass, propellant included, and this holds for the
        // carried carrier as well as for the free one.
        EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0 + payloadMass);
        if (carried) {
            // Asked for the carrier alone, since the calls recorded may include forces on other
            // vessels.
            EXPECT_EQ(headless::CountCalls("AddForce", carrier->GetHandle()), 0);
        } else {
            EXPECT_GT(headless::CountCalls("AddForce", carrier->GetHandle()), 0);
        }
    }
}

}  // namespace
