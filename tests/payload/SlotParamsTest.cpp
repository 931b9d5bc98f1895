// Attachment parameters: the position limit, defaults that only unbound
// slots follow, per-slot values, moving a slot's point and the payload's.

#include "AttachmentProbe.h"
#include "CarrierFixture.h"
#include "Registry.h"

#include <string>

namespace {

// Tests reach the carrier in two ways: through the Holdrix functions that take a vessel handle,
// and through `record`, whose slots, flags and methods they read or call directly. A value checked
// through `record` shows what was stored, while one read through `carrier` shows what got through
// to the host.
class SlotParamsTest : public CarrierFixture {
protected:
    /// The position of a slot's carrier point as the host holds it.
    VECTOR3 HostPointPos(int slot) const {
        // The slot must be bound, because the handle comes from its record. GetAttachmentParams
        // fills all three vectors, so direction and rotation are fetched and dropped.
        VECTOR3 pos{};
        VECTOR3 dir{};
        VECTOR3 rot{};
        carrier->GetAttachmentParams(record->slots[slot].parentAttachment, pos, dir, rot);
        return pos;
    }
};

// `within` is the return value expected from the setters: true only when no component had to be
// limited.
struct LimitCase {
    VECTOR3 given;
    VECTOR3 stored;
    bool within;
};

const LimitCase kLimitCases[] = {
    {{1200.0, 0.0, -5000.0}, {999.99, 0.0, -999.99}, false},
    {{999.99, -999.99, 0.5}, {999.99, -999.99, 0.5}, true},
    {{0.0, 999.991, 0.0}, {0.0, 999.99, 0.0}, false},
    {{-1.0, 2.0, -1000.0}, {-1.0, 2.0, -999.99}, false},
};

// A false result here does not mean that nothing happened: the limited position is stored all the
// same. Slot 2 is bound so that MoveSlotPosition has a host point to move, while slots 1 and 5
// stay unbound and show the stored values.
TEST_F(SlotParamsTest, PositionComponentsAreLimitedOneByOne) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Sat"), 2));
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(std::to_string(c.given.x) + " " + std::to_string(c.given.y) + " " +
                     std::to_string(c.given.z));
        const VECTOR3 dir{0.0, 0.0, 5.0};
        const VECTOR3 rot{0.0, 2.0, 0.0};
        VECTOR3 pos{};
        VECTOR3 gotDir{};
        VECTOR3 gotRot{};

        EXPECT_EQ(Holdrix::SetDefaultAttachmentParams(vessel, c.given, dir, rot), c.within);
        Holdrix::GetDefaultAttachmentParams(vessel, pos, gotDir, gotRot);
        EXPECT_TRUE(VectorNear(c.stored, pos, 0.0));
        // An unbound slot follows the limited defaults.
        Holdrix::GetPayloadSlotParams(vessel, 5, pos, gotDir, gotRot);
        EXPECT_TRUE(VectorNear(c.stored, pos, 0.0));
        // Directions are stored as given, not normalised.
        EXPECT_TRUE(VectorNear(dir, gotDir, 0.0));
        EXPECT_TRUE(VectorNear(rot, gotRot, 0.0));

        EXPECT_EQ(Holdrix::SetSlotAttachmentParams(vessel, 1, c.given, dir, rot), c.within);
        Holdrix::GetPayloadSlotParams(vessel, 1, pos, gotDir, gotRot);
        EXPECT_TRUE(VectorNear(c.stored, pos, 0.0));
        EXPECT_TRUE(VectorNear(dir, gotDir, 0.0));

        // False has two meanings for this method: the position was limited but the point moved, as
        // here, or the move was refused and the point stayed, as in the tests further down. The
        // cases lie far apart, so each one is a real move.
        EXPECT_EQ(record->MoveSlotPosition(2, c.given.x, c.given.y, c.given.z), c.within);
        EXPECT_TRUE(VectorNear(c.stored, HostPointPos(2), 0.0));
    }
}

// The defaults are set while the maximum is 5, yet slots 5 and 99 must receive them too. Otherwise
// a slot that becomes usable later would start from outdated values.
TEST_F(SlotParamsTest, DefaultsReachEveryUnboundSlotWhateverTheMaximum) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Sat"), 1));
    Holdrix::SetMaximumPayloadsNumber(vessel, 5);

    ASSERT_TRUE(Holdrix::SetDefaultAttachmentParams(vessel, {1, 2, 3}, {1, 0, 0}, {0, 0, 1}));

    // The maximum has to go up before reading, since GetPayloadSlotParams leaves its outputs
    // untouched for a slot beyond it.
    Holdrix::SetMaximumPayloadsNumber(vessel, 100);
    const int unbound[] = {0, 2, 4, 5, 99};
    for (int slot : unbound) {
        SCOPED_TRACE(slot);
        VECTOR3 pos{};
        VECTOR3 dir{};
        VECTOR3 rot{};
        Holdrix::GetPayloadSlotParams(vessel, slot, pos, dir, rot);
        EXPECT_TRUE(VectorNear({1, 2, 3}, pos, 0.0));
        EXPECT_TRUE(VectorNear({1, 0, 0}, dir, 0.0));
        EXPECT_TRUE(VectorNear({0, 0, 1}, rot, 0.0));
    }
    // Slot 1 was bound before the defaults changed, so it keeps the values it had at that time.
    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    Holdrix::GetPayloadSlotParams(vessel, 1, pos, dir, rot);
    EXPECT_TRUE(VectorNear({0, 0, 0}, pos, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, 1}, dir, 0.0));
    EXPECT_TRUE(VectorNear({0, 1, 0}, rot, 0.0));
}

// Setting an unbound slot only writes to the record: no host call, no attachment point and no caps
// reset request. The values take effect when the attach creates the carrier's point from them.
TEST_F(SlotParamsTest, UnboundSlotKeepsItsValuesForThePointOfTheNextAttach) {
    headless::RecordCalls(true);
    EXPECT_TRUE(Holdrix::SetSlotAttachmentParams(vessel, 3, {4, 5, 6}, {0, 1, 0}, {0, 0, 1}));
    headless::RecordCalls(false);
    EXPECT_TRUE(headless::Calls().empty());
    EXPECT_EQ(carrier->AttachmentCount(false), 0u);
    EXPECT_FALSE(record->capsResetRequested);

    ObjectHandle sat = MakeVessel("Sat");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 3));

    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    // The carrier had no to-child points before the attach, so index 0 is the point that the
    // attach created.
    carrier->GetAttachmentParams(carrier->GetAttachmentHandle(false, 0), pos, dir, rot);
    EXPECT_TRUE(VectorNear({4, 5, 6}, pos, 0.0));
    EXPECT_TRUE(VectorNear({0, 1, 0}, dir, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, 1}, rot, 0.0));
    VECTOR3 global{};
    Vessel(sat)->GetGlobalPos(global);
    EXPECT_TRUE(VectorNear({4, 5, 6}, global, 1e-9));
}

TEST_F(SlotParamsTest, BoundSlotMovesTheHostPointAndItsPayload) {
    ObjectHandle sat = MakeVessel("Sat");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
    // Cleared after the attach, so that the check at the end can only be met by
    // SetSlotAttachmentParams.
    record->capsResetRequested = false;

    EXPECT_TRUE(Holdrix::SetSlotAttachmentParams(vessel, 0, {0, 0, -7}, {0, 0, -1}, {1, 0, 0}));

    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    carrier->GetAttachmentParams(record->slots[0].parentAttachment, pos, dir, rot);
    EXPECT_TRUE(VectorNear({0, 0, -7}, pos, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, -1}, dir, 0.0));
    EXPECT_TRUE(VectorNear({1, 0, 0}, rot, 0.0));
    VECTOR3 global{};
    Vessel(sat)->GetGlobalPos(global);
    EXPECT_TRUE(VectorNear({0, 0, -7}, global, 1e-9));
    EXPECT_TRUE(record->capsResetRequested);
    // The payload must still hang on the carrier after the move, not merely be at the right place.
    EXPECT_EQ(probe::ParentOf(sat), carrier->GetHandle());
}

// With the maximum at 10, index 10 is the first one refused, although the record's array has an
// element there.
TEST_F(SlotParamsTest, SlotIndexOutsideTheUsableSlotsChangesNothing) {
    // The getter's refusal shows only in outputs left as they were, so they start from values that
    // no slot holds.
    const VECTOR3 sentinel{-7, -8, -9};
    const int outside[] = {-1, 10, 100, 1000};
    for (int slot : outside) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(Holdrix::SetSlotAttachmentParams(vessel, slot, {1, 1, 1}, {1, 0, 0},
                                                      {0, 1, 0}));
        EXPECT_FALSE(record->MoveSlotPosition(slot, 1, 1, 1));
        VECTOR3 pos = sentinel;
        VECTOR3 dir = sentinel;
        VECTOR3 rot = sentinel;
        Holdrix::GetPayloadSlotParams(vessel, slot, pos, dir, rot);
        EXPECT_TRUE(VectorNear(sentinel, pos, 0.0));
        EXPECT_TRUE(VectorNear(sentinel, dir, 0.0));
        EXPECT_TRUE(VectorNear(sentinel, rot, 0.0));
    }
    // Slot 10 beyond the maximum was not written either.
    EXPECT_TRUE(VectorNear({0, 0, 0}, record->slots[10].pos, 0.0));
    EXPECT_FALSE(record->capsResetRequested);
}

TEST_F(SlotParamsTest, MoveSlotPositionIgnoresMovesBelowACentimetre) {
    ObjectHandle sat = MakeVessel("Sat");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
    struct Case {
        VECTOR3 by;
        bool moves;
    };
    const Case cases[] = {
        {{0.005, 0.005, 0.005}, false},
        {{-0.009, 0.0, 0.009}, false},
        {{0.01, 0.0, 0.0}, true},
        {{0.0, 0.0, -0.02}, true},
        {{0.0, 3.0, 0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.by.x) + " " + std::to_string(c.by.y) + " " +
                     std::to_string(c.by.z));
        // Each case starts where the previous one left the point. The 0.01 case therefore runs
        // while x is still 0, which keeps the difference at exactly 0.01.
        const VECTOR3 from = HostPointPos(0);
        const VECTOR3 to{from.x + c.by.x, from.y + c.by.y, from.z + c.by.z};
        record->capsResetRequested = false;

        EXPECT_EQ(record->MoveSlotPosition(0, to.x, to.y, to.z), c.moves);

        EXPECT_TRUE(VectorNear(c.moves ? to : from, HostPointPos(0), 0.0));
        EXPECT_EQ(record->capsResetRequested, c.moves);
        VECTOR3 global{};
        Vessel(sat)->GetGlobalPos(global);
        EXPECT_TRUE(VectorNear(c.moves ? to : from, global, 1e-9));
    }
}

// Unlike SetSlotAttachmentParams, which accepts an unbound slot, MoveSlotPosition needs a bound
// one. It leaves both the host and the stored position (1, 0, 0) alone.
TEST_F(SlotParamsTest, MoveSlotPositionOfAnEmptySlotIsRefused) {
    EXPECT_TRUE(Holdrix::SetSlotAttachmentParams(vessel, 0, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
    headless::RecordCalls(true);
    EXPECT_FALSE(record->MoveSlotPosition(0, 5, 0, 0));
    headless::RecordCalls(false);
    EXPECT_TRUE(headless::Calls().empty());
    EXPECT_TRUE(VectorNear({1, 0, 0}, record->slots[0].pos, 0.0));
}

TEST_F(SlotParamsTest, ApplyChildParamsTurnsThePayloadPointInPlace) {
    ObjectHandle sat = MakeVessel("Sat");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
    const VESSEL* payload = Vessel(sat);
    AttachmentHandle own = record->slots[0].childAttachment;
    // The point is put off the origin first, to show that ApplyChildParams keeps the position the
    // host holds and takes only direction and rotation from the record.
    payload->SetAttachmentParams(own, {0.5, 0, 0}, {0, 0, -1}, {0, 1, 0});
    record->slots[0].childDir = VECTOR3{0, -1, 0};
    record->slots[0].childRot = VECTOR3{0, 0, 1};

    record->ApplyChildParams(0);

    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    payload->GetAttachmentParams(own, pos, dir, rot);
    EXPECT_TRUE(VectorNear({0.5, 0, 0}, pos, 0.0));
    EXPECT_TRUE(VectorNear({0, -1, 0}, dir, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, 1}, rot, 0.0));

    headless::RecordCalls(true);
    // Slot 1 holds no payload, so there is no point to turn.
    record->ApplyChildParams(1);
    headless::RecordCalls(false);
    EXPECT_EQ(headless::CountCalls("SetAttachmentParams"), 0);
}

TEST_F(SlotParamsTest, ApplyChildParamsLeavesAPointOfAnotherVesselAlone) {
    ObjectHandle sat = MakeVessel("Sat");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
    // The slot's record names a point that is not the payload's: the
    // carrier's own point of the slot.
    AttachmentHandle own = record->slots[0].childAttachment;
    record->slots[0].childAttachment = record->slots[0].parentAttachment;

    // Not even a read is allowed: ownership of the point has to be settled before its parameters
    // are fetched.
    headless::RecordCalls(true);
    record->ApplyChildParams(0);
    headless::RecordCalls(false);
    // Put back before teardown, so that the record names the payload's real point again.
    record->slots[0].childAttachment = own;
    EXPECT_EQ(headless::CountCalls("GetAttachmentParams"), 0);
    EXPECT_EQ(headless::CountCalls("SetAttachmentParams"), 0);
}

// Addresses are compared, so SlotAt must return the record's own slot and not a copy. With a
// maximum of 10, index 500 gives slot 9 and -5 gives slot 0; a maximum of 0 still gives slot 0.
TEST_F(SlotParamsTest, SlotAtClampsIntoTheUsableSlots) {
    struct Case {
        int maxPayloads;
        int asked;
        int given;
    };
    const Case cases[] = {{10, -5, 0}, {10, 0, 0}, {10, 9, 9},   {10, 10, 9},
                          {10, 500, 9}, {1, 3, 0},  {100, 99, 99}, {0, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxPayloads) + " " + std::to_string(c.asked));
        record->SetMaximumPayloadsNumber(c.maxPayloads);
        EXPECT_EQ(&record->SlotAt(c.asked), &record->slots[c.given]);
    }
}

}  // namespace
