// Attaching vessels to slots: from another parent, into a second slot, the
// host's refusal, and the attaches that are refused before the host is asked.

#include "AttachmentProbe.h"
#include "CarrierFixture.h"
#include "Registry.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class SlotAttachmentTest : public CarrierFixture {
protected:
    // The carrier pointer is read at each call, so a test that replaces the fixture's carrier
    // attaches to the new one.
    bool Attach(ObjectHandle payload, int slot) {
        return Holdrix::AttachPayloadToSlot(carrier->Interface(), payload, slot);
    }
};

// Looks for the exact text anywhere in the log, for tests in which earlier events may still be
// there.
bool HasEvent(const TestCarrier* carrier, const std::string& event) {
    return std::find(carrier->events.begin(), carrier->events.end(), event) !=
           carrier->events.end();
}

TEST_F(SlotAttachmentTest, AttachHangsThePayloadOnANewCarrierPointAtTheSlot) {
    ObjectHandle sat = MakeVessel("Sat", 100.0);
    const VECTOR3 pos{1.0, 2.0, 3.0};
    // The slot's parameters are set before the attach, because the carrier point is created from
    // them.
    ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(carrier->Interface(), 4, pos, {0, 1, 0},
                                                 {1, 0, 0}));

    ASSERT_TRUE(Attach(sat, 4));

    EXPECT_EQ(probe::ParentOf(sat), carrier->GetHandle());
    ASSERT_EQ(carrier->AttachmentCount(false), 1u);
    // In the host's attachment calls, false selects the points that hold children and true the
    // points that lead to a parent.
    AttachmentHandle point = carrier->GetAttachmentHandle(false, 0);
    EXPECT_EQ(carrier->GetAttachmentStatus(point), sat);
    EXPECT_STREQ(carrier->GetAttachmentId(point), "QHX");
    VECTOR3 at{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    carrier->GetAttachmentParams(point, at, dir, rot);
    EXPECT_TRUE(VectorNear(pos, at, 0.0));
    EXPECT_TRUE(VectorNear({0, 1, 0}, dir, 0.0));
    EXPECT_TRUE(VectorNear({1, 0, 0}, rot, 0.0));

    // The payload's own point: at its origin, turned against the initial direction.
    const VESSEL* payload = Vessel(sat);
    // The slot points along y, yet the payload's point below still faces -z. Setting the slot's
    // parameters leaves the payload side alone, and that is what turns the payload along with the
    // slot.
    ASSERT_EQ(payload->AttachmentCount(true), 1u);
    AttachmentHandle own = payload->GetAttachmentHandle(true, 0);
    EXPECT_STREQ(payload->GetAttachmentId(own), "QHX");
    payload->GetAttachmentParams(own, at, dir, rot);
    EXPECT_TRUE(VectorNear({0, 0, 0}, at, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, -1}, dir, 0.0));
    EXPECT_TRUE(VectorNear({0, 1, 0}, rot, 0.0));

    EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), 4), sat);
    EXPECT_EQ(carrier->events, std::vector<std::string>{"PayloadWasAttached 4 Sat"});
    // The caps reset is only requested here and waits for a step, while the mass below is already
    // 500 + 100 with no step taken.
    EXPECT_TRUE(record->capsResetRequested);
    EXPECT_STREQ(record->slots[4].payloadName, "Sat");
    EXPECT_EQ(record->slots[4].payloadMass, 100.0);
    EXPECT_EQ(carrier->GetEmptyMass(), 600.0);
}

TEST_F(SlotAttachmentTest, PayloadWithAWholeNameBufferIsTakenFromAnotherCarrier) {
    // The parent recognises its child by name: a name that fills the whole
    // 256-character buffer must still match, or the payload stays where it is.
    for (const std::size_t length : {255u, 256u, 300u}) {
        SCOPED_TRACE(length);
        // The reset empties the simulator for each length, so the vessel class has to be
        // registered and the carrier made again. The record pointer is not renewed here, so a
        // check on it would first need the new carrier's record.
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier", 500.0);
        TestCarrier* other = MakeCarrier("Other", 800.0, {50.0, 0.0, 0.0});
        // With 300 characters the slot stores only the first 256, so the stored name is shorter
        // than the vessel's real one. The match has to work on the part that fits.
        ObjectHandle sat = MakeVessel(std::string(length, 'N'), 100.0);
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(other->Interface(), sat, 0));

        EXPECT_TRUE(Attach(sat, 1));
        EXPECT_EQ(probe::ParentOf(sat), carrier->GetHandle());
    }
}

TEST_F(SlotAttachmentTest, AttachFromAnotherParentReleasesItThereAtSpeedZero) {
    struct Parent {
        const char* what;
        bool isCarrier;
    };
    const Parent parents[] = {{"another carrier", true}, {"a vessel holding it directly", false}};
    for (const Parent& kind : parents) {
        SCOPED_TRACE(kind.what);
        // Both passes attach to the same carrier, so each needs a free slot and a vessel name of
        // its own.
        const int slot = kind.isCarrier ? 2 : 3;
        const std::string name = kind.isCarrier ? "SatA" : "SatB";
        ObjectHandle sat = MakeVessel(name, 100.0);
        ObjectHandle parent = nullptr;
        if (kind.isCarrier) {
            TestCarrier* other = MakeCarrier("Other", 800.0, {50.0, 0.0, 0.0});
            ASSERT_TRUE(Holdrix::AttachPayloadToSlot(other->Interface(), sat, 0));
            parent = other->GetHandle();
        } else {
            parent = MakeVessel("Holder", 300.0, {0.0, 50.0, 0.0});
            const VESSEL* holder = Vessel(parent);
            // This parent holds the payload through plain host attachments with an id other than
            // the library's "QHX", so it is no carrier with slots of its own.
            AttachmentHandle down =
                holder->CreateAttachment(false, {0, 0, 5}, {0, 0, 1}, {0, 1, 0}, "XYZ");
            AttachmentHandle up =
                Vessel(sat)->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "XYZ");
            ASSERT_TRUE(holder->AttachChild(sat, down, up));
        }
        // Makes sure there is a parent to release from, as the checks below would otherwise test a
        // plain attach.
        ASSERT_EQ(probe::ParentOf(sat), parent);

        headless::ClearCalls();
        headless::RecordCalls(true);
        const bool attached = Attach(sat, slot);
        headless::RecordCalls(false);

        EXPECT_TRUE(attached);
        // The old parent must let go exactly once. A second release would mean that both the
        // library's slots and the host's points were used to free the payload.
        const std::vector<headless::HostCall> releases = probe::CallsOf("DetachChild", parent);
        ASSERT_EQ(releases.size(), 1u);
        // The last argument is the separation speed. At 0 the payload gets no push while it
        // changes parents.
        EXPECT_EQ(probe::LastWord(releases[0].args), "0");
        EXPECT_EQ(probe::ParentOf(sat), carrier->GetHandle());
        EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), slot), sat);
        // The log still holds the event from the first pass when the second one ends, so it is
        // searched instead of compared whole.
        EXPECT_TRUE(HasEvent(carrier, "PayloadWasAttached " + std::to_string(slot) + " " + name));
    }
}

TEST_F(SlotAttachmentTest, AttachIntoASecondSlotMovesThePayloadThere) {
    ObjectHandle sat = MakeVessel("Sat", 100.0);
    // Slot 1 sits 10 away from slot 0, so the payload's position tells which slot really holds it.
    ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(carrier->Interface(), 1, {0, 0, 10}, {0, 0, 1},
                                                 {0, 1, 0}));
    ASSERT_TRUE(Attach(sat, 0));
    AttachmentHandle first = carrier->GetAttachmentHandle(false, 0);

    // No detach comes first: the attach itself frees the payload from slot 0.
    EXPECT_TRUE(Attach(sat, 1));

    ASSERT_EQ(carrier->AttachmentCount(false), 2u);
    AttachmentHandle second = carrier->GetAttachmentHandle(false, 1);
    // The old carrier point is not removed. It stays with nothing on it, which is why the count
    // above is 2.
    EXPECT_EQ(carrier->GetAttachmentStatus(first), nullptr);
    EXPECT_EQ(carrier->GetAttachmentStatus(second), sat);
    VECTOR3 global{};
    Vessel(sat)->GetGlobalPos(global);
    EXPECT_TRUE(VectorNear({0, 0, 10}, global, 1e-9));
    EXPECT_EQ(carrier->events, (std::vector<std::string>{"PayloadWasAttached 0 Sat",
                                                         "PayloadWasAttached 1 Sat"}));
    // Until the next slot scan both slots name it; the lower one answers.
    EXPECT_EQ(Holdrix::GetIndexOfPayload(carrier->Interface(), sat), 0);
}

TEST_F(SlotAttachmentTest, NextPreStepEmptiesTheSlotLeftBehind) {
    // The first pre-step binds the payloads named in the slots; the case is
    // about a carrier past that.
    headless::Step(0.1);
    ObjectHandle sat = MakeVessel("Sat", 100.0);
    ASSERT_TRUE(Attach(sat, 0));
    ASSERT_TRUE(Attach(sat, 1));

    // The slot scan in this step finds that slot 0 no longer holds the payload and clears it.
    headless::Step(0.1);

    EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), 0), nullptr);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), 1), sat);
    EXPECT_EQ(Holdrix::GetPayloadsNumber(carrier->Interface()), 1);
    // The payload counts once, giving 500 + 100. Had both slots been summed, the mass would be
    // 700.
    EXPECT_EQ(carrier->GetEmptyMass(), 600.0);
}

TEST_F(SlotAttachmentTest, RefusedByTheHostEmptiesTheSlotAndKeepsTheName) {
    // The carrier hangs on Holder; Holder attached to the carrier would be a loop.
    TestCarrier* holder = MakeCarrier("Holder", 900.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(holder->Interface(), carrier->GetHandle(), 0));
    const bool requestStates[] = {false, true};
    for (bool requested : requestStates) {
        SCOPED_TRACE(requested ? "caps reset requested before" : "no caps reset requested");
        // A refused attach leaves a new carrier point in its slot, so each pass needs a slot that
        // was never used, or the count below would not rise by one.
        const int slot = requested ? 6 : 5;
        // The flag has to come out as it went in. Testing both states catches a refusal that
        // always sets it and one that always clears it.
        record->capsResetRequested = requested;
        carrier->events.clear();
        const unsigned carrierPoints = carrier->AttachmentCount(false);
        const unsigned holderPoints = holder->AttachmentCount(true);

        EXPECT_FALSE(Attach(holder->GetHandle(), slot));

        EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), slot), nullptr);
        // The slot keeps the name although it holds no payload, so a name in a slot does not prove
        // that something is attached.
        EXPECT_STREQ(record->slots[slot].payloadName, "Holder");
        EXPECT_EQ(record->slots[slot].payloadMass, 0.0);
        EXPECT_EQ(record->capsResetRequested, requested);
        EXPECT_TRUE(carrier->events.empty());
        // Holder's 900 must not remain in the carrier's mass after the refusal.
        EXPECT_EQ(carrier->GetEmptyMass(), 500.0);
        // The slot is now bound: its new carrier point stays. The payload's
        // refused point goes again.
        EXPECT_EQ(carrier->AttachmentCount(false), carrierPoints + 1);
        EXPECT_EQ(holder->AttachmentCount(true), holderPoints);
        EXPECT_NE(record->slots[slot].parentAttachment, nullptr);
        EXPECT_EQ(probe::ParentOf(carrier->GetHandle()), holder->GetHandle());
        EXPECT_EQ(probe::ParentOf(holder->GetHandle()), nullptr);
    }
}

TEST_F(SlotAttachmentTest, RefusedBeforeTheHostIsAsked) {
    ObjectHandle sat = MakeVessel("Sat", 100.0);
    ASSERT_TRUE(Attach(sat, 0));
    ObjectHandle other = MakeVessel("Other", 100.0);
    ObjectHandle earth = oapiGetGbodyByName("Earth");
    ASSERT_NE(earth, nullptr);
    // Attaching Sat set this flag and logged an event. Both are cleared so that the checks below
    // see only what the refused calls do.
    record->capsResetRequested = false;
    carrier->events.clear();

    struct Case {
        const char* what;
        ObjectHandle payload;
        int slot;
    };
    // Each case has one reason to fail. The bad handles go to slot 1, which is empty and usable,
    // and the bad slots get a vessel that could be attached. Slot 10 is the first one beyond the
    // default limit, as slots count from 0.
    const Case cases[] = {
        {"occupied slot", other, 0},
        {"the carrier itself", carrier->GetHandle(), 1},
        {"a celestial body", earth, 1},
        {"a null handle", nullptr, 1},
        {"slot -1", other, -1},
        {"slot maxPayloads", other, 10},
        {"slot beyond all slots", other, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case so that a call can be traced to the case that made it.
        headless::ClearCalls();
        headless::RecordCalls(true);
        EXPECT_FALSE(Attach(c.payload, c.slot));
        headless::RecordCalls(false);

        EXPECT_EQ(headless::CountCalls("CreateAttachment"), 0);
        EXPECT_EQ(headless::CountCalls("AttachChild"), 0);
        EXPECT_EQ(headless::CountCalls("DetachChild"), 0);
        EXPECT_EQ(headless::CountCalls("SetEmptyMass"), 0);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), 0), sat);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(carrier->Interface(), 1), nullptr);
        // These refusals leave the name empty, unlike a refusal by the host, which comes after the
        // name was written.
        EXPECT_STREQ(record->slots[1].payloadName, "");
        EXPECT_EQ(probe::ParentOf(sat), carrier->GetHandle());
        EXPECT_EQ(probe::ParentOf(other), nullptr);
        EXPECT_FALSE(record->capsResetRequested);
        EXPECT_TRUE(carrier->events.empty());
    }
}

TEST_F(SlotAttachmentTest, NameIsKeptWholeUpTo256Characters) {
    struct Case {
        std::size_t length;
        std::size_t kept;
    };
    const Case cases[] = {{255, 255}, {256, 256}, {300, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The lengths give the letters V, W and O, so the three names differ within the first 256
        // characters as well.
        const std::string name(c.length, static_cast<char>('A' + c.length % 26));
        ObjectHandle sat = MakeVessel(name, 100.0);
        ASSERT_NE(sat, nullptr);
        // The lengths 255, 256 and 300 land in slots 5, 6 and 0, so no case meets an occupied
        // slot.
        const int slot = static_cast<int>(c.length % 10);

        ASSERT_TRUE(Attach(sat, slot));

        // Building a string from the buffer relies on a terminator behind the last character kept,
        // even when all 256 are used.
        EXPECT_EQ(std::string(record->slots[slot].payloadName), name.substr(0, c.kept));
    }
}

TEST_F(SlotAttachmentTest, EmptiedSlotReusesItsCarrierPoint) {
    ObjectHandle first = MakeVessel("First", 100.0);
    ObjectHandle second = MakeVessel("Second", 100.0);
    ASSERT_TRUE(Attach(first, 0));
    AttachmentHandle point = record->slots[0].parentAttachment;
    // Another parent takes the payload; the slot is left bound and empty.
    TestCarrier* other = MakeCarrier("Other");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(other->Interface(), first, 0));
    // The slot would name First until the next slot scan, and an attach to an occupied slot is
    // refused. Clearing the field by hand stands in for that scan without taking a step.
    record->slots[0].payload = nullptr;

    ASSERT_TRUE(Attach(second, 0));

    EXPECT_EQ(record->slots[0].parentAttachment, point);
    // Still one point in all: a slot that already has a carrier point does not create another, so
    // refilling it adds none.
    EXPECT_EQ(carrier->AttachmentCount(false), 1u);
    EXPECT_EQ(carrier->GetAttachmentStatus(point), second);
    EXPECT_STREQ(record->slots[0].payloadName, "Second");
}

}  // namespace
