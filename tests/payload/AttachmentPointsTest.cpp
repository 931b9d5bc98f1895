// The attachment points the library makes for its slots: however often a
// payload leaves and comes back, the host holds no more of them than the
// slots use, and points the library did not make are never touched.

#include "AttachmentProbe.h"
#include "CarrierWithPayloads.h"

#include <string>

namespace {

class AttachmentPointsTest : public CarrierWithPayloads {
protected:
    /// The points the payload hangs by, or could: its to-parent points.
    static unsigned OwnPoints(ObjectHandle vessel) {
        return oapiGetVesselInterface(vessel)->AttachmentCount(true);
    }
};

/// One way for the payload of `slot` to leave it; the next step follows.
struct Departure {
    const char* what;
    void (*leave)(VESSEL* carrier, holdrix::ManagerRecord& record, ObjectHandle payload,
                  int slot);
};

const Departure kDepartures[] = {
    {"released", [](VESSEL* carrier, holdrix::ManagerRecord&, ObjectHandle, int slot) {
         Holdrix::DetachPayloadByIndex(carrier, slot);
     }},
    {"jettisoned", [](VESSEL* carrier, holdrix::ManagerRecord&, ObjectHandle, int) {
         Holdrix::SetDetachInterval(carrier, 0.0);
         Holdrix::BeginDetachPayloads(carrier);
     }},
    {"parked in orbit", [](VESSEL*, holdrix::ManagerRecord& record, ObjectHandle, int slot) {
         ASSERT_TRUE(record.ReleasePayloadToOrbit(slot));
     }},
    {"detached by another party",
     [](VESSEL* carrier, holdrix::ManagerRecord& record, ObjectHandle, int slot) {
         ASSERT_TRUE(carrier->DetachChild(record.slots[slot].parentAttachment, 0.0));
     }},
    {"moved to another slot", [](VESSEL* carrier, holdrix::ManagerRecord&, ObjectHandle payload,
                                 int) {
         ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier, payload, 9));
         headless::Step(1.0);
         Holdrix::DetachPayloadByIndex(carrier, 9);
     }},
    {"taken by another carrier",
     [](VESSEL*, holdrix::ManagerRecord&, ObjectHandle payload, int) {
         TestCarrier* other = TestCarrier::Of(oapiGetVesselByName("Other"));
         ASSERT_TRUE(Holdrix::AttachPayloadToSlot(other->Interface(), payload, 0));
     }},
};

TEST_F(AttachmentPointsTest, PointCountStaysFlatOverHundredsOfReattaches) {
    for (const Departure& departure : kDepartures) {
        SCOPED_TRACE(departure.what);
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier");
        MakeCarrier("Other", 500.0, VECTOR3{100.0, 0.0, 0.0});
        ObjectHandle payload = AddPayload("Sat", 2);
        Settle();
        // The first step bound it anew, by a single point of its own.
        EXPECT_EQ(OwnPoints(payload), 1u);
        std::size_t settled = 0;
        for (int cycle = 0; cycle < 200; ++cycle) {
            departure.leave(CarrierVessel(), Record(), payload, 2);
            headless::Step(1.0);
            ASSERT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 2), nullptr) << cycle;
            ASSERT_TRUE(Holdrix::AttachPayloadToSlot(CarrierVessel(), payload, 2)) << cycle;
            headless::Step(1.0);
            // The first cycle may bind a slot or a carrier it did not use before.
            if (cycle == 0) {
                settled = headless::AttachmentPointCount();
            }
            ASSERT_EQ(headless::AttachmentPointCount(), settled) << "cycle " << cycle;
            ASSERT_EQ(OwnPoints(payload), 1u) << "cycle " << cycle;
        }
        EXPECT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 1);
    }
}

TEST_F(AttachmentPointsTest, DeletedPayloadIsNotCalledInto) {
    ObjectHandle payload = AddPayload("Sat", 1);
    Settle();
    const std::size_t before = headless::AttachmentPointCount();
    ASSERT_TRUE(headless::DeleteVessel(payload));
    headless::ClearCalls();
    headless::RecordCalls(true);
    headless::Step(1.0);
    headless::RecordCalls(false);
    // Its point went with it; the slot's carrier point stays for the next payload.
    EXPECT_EQ(headless::AttachmentPointCount(), before - 1);
    EXPECT_EQ(headless::CountCalls("DelAttachment"), 0);
    EXPECT_EQ(Record().slots[1].childAttachment, nullptr);

    ObjectHandle next = AddPayload("Next", 1);
    headless::Step(1.0);
    EXPECT_EQ(headless::AttachmentPointCount(), before);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), next);
}

TEST_F(AttachmentPointsTest, PointsTheLibraryDidNotMakeStay) {
    ObjectHandle payload = MakeVessel("Sat");
    VESSEL* sat = Vessel(payload);
    AttachmentHandle foreignUp =
        sat->CreateAttachment(true, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, "XYZ", false);
    AttachmentHandle foreignDown =
        CarrierVessel()->CreateAttachment(false, {0, 0, 9}, {0, 0, 1}, {0, 1, 0}, "XYZ", false);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(CarrierVessel(), payload, 0));
    Settle();
    for (int cycle = 0; cycle < 5; ++cycle) {
        Holdrix::DetachPayloadByIndex(CarrierVessel(), 0);
        headless::Step(1.0);
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(CarrierVessel(), payload, 0));
        headless::Step(1.0);
    }
    ASSERT_EQ(sat->AttachmentCount(true), 2u);
    EXPECT_EQ(sat->GetAttachmentHandle(true, 0), foreignUp);
    EXPECT_STREQ(sat->GetAttachmentId(sat->GetAttachmentHandle(true, 1)), "QHX");
    ASSERT_EQ(CarrierVessel()->AttachmentCount(false), 2u);
    EXPECT_EQ(CarrierVessel()->GetAttachmentHandle(false, 0), foreignDown);

    // A line for the occupied slot takes it over, but the point that holds
    // the payload, and the payload's own point, stay as they are.
    AttachmentHandle holding = Record().slots[0].parentAttachment;
    ASSERT_TRUE(Offer("PL_DESCRIPTION Sat 0 0 0 0 0 -1 0 1 0 0"));
    EXPECT_NE(Record().slots[0].parentAttachment, holding);
    EXPECT_EQ(CarrierVessel()->GetAttachmentStatus(holding), payload);
    EXPECT_EQ(probe::ParentOf(payload), carrier->GetHandle());
    EXPECT_EQ(sat->AttachmentCount(true), 2u);
}

}  // namespace
