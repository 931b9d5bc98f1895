// What the queries tell about a carrier's usable slots.

#include "AttachmentProbe.h"
#include "CarrierFixture.h"
#include "Registry.h"

#include <cstring>
#include <string>

namespace {

// Checks that the slot queries agree with one another about what a carrier holds. The tests attach
// new vessels to chosen slots of the fixture's carrier, then compare counts, masses, names,
// indices and offsets with the values the vessels were made with. A slot counts only while its
// index is below the maximum payload number; lowering that number changes the answers but leaves
// the attachments alone.
class QueriesTest : public CarrierFixture {};

TEST_F(QueriesTest, OnlyTheUsableSlotsCount) {
    ObjectHandle low = MakeVessel("Low", 100.0);
    ObjectHandle high = MakeVessel("High", 30.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, low, 0));
    // Slot 5 gets its own offset so the distance query can tell a usable slot, {0, 0, 5}, from an
    // ignored one, {0, 0, 0}.
    ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(vessel, 5, {0, 0, 5}, {0, 0, 1}, {0, 1, 0}));
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, high, 5));

    struct Case {
        ObjectHandle inSlot5;
        double totalMass;
        int maxPayloads;
        int count;
        int indexOfHigh;
        bool allDetached;
    };
    // The rows run in order on one carrier, with nothing attached again between them. A maximum of
    // 3 leaves slots 0 to 2, so only Low's 100 counts; -2 answers like 0; the last row's 6 takes
    // in slot 5 again and the sum returns to 130.
    const Case cases[] = {
        {high, 130.0, 10, 2, 5, false},
        {nullptr, 100.0, 3, 1, -1, false},
        {nullptr, 0.0, 0, 0, -1, true},
        {nullptr, 0.0, -2, 0, -1, true},
        {high, 130.0, 6, 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxPayloads);
        Holdrix::SetMaximumPayloadsNumber(vessel, c.maxPayloads);
        EXPECT_EQ(Holdrix::GetPayloadsNumber(vessel), c.count);
        EXPECT_EQ(Holdrix::IsAllDetached(vessel), c.allDetached);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(vessel, 5), c.inSlot5);
        EXPECT_EQ(Holdrix::GetIndexOfPayload(vessel, high), c.indexOfHigh);
        EXPECT_EQ(Holdrix::GetTotalPayloadsMass(vessel), c.totalMass);
        EXPECT_EQ(Holdrix::GetPayloadMass(vessel, 5), c.inSlot5 != nullptr ? 30.0 : 0.0);
        const VECTOR3 distance = Holdrix::GetDistantVectorToPayload(vessel, 5);
        EXPECT_TRUE(VectorNear(c.inSlot5 != nullptr ? VECTOR3{0, 0, 5} : VECTOR3{0, 0, 0},
                               distance, 0.0));
        // Whatever the count, the host keeps both payloads attached.
        EXPECT_EQ(probe::ParentOf(low), carrier->GetHandle());
        EXPECT_EQ(probe::ParentOf(high), carrier->GetHandle());
    }
}

TEST_F(QueriesTest, IndexOfPayloadNeedsAHandleThatASlotHolds) {
    ObjectHandle sat = MakeVessel("Sat");
    ObjectHandle stranger = MakeVessel("Stranger");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 3));

    // The other slots are empty, and a null handle must not be taken as a match for one of them.
    EXPECT_EQ(Holdrix::GetIndexOfPayload(vessel, nullptr), -1);
    EXPECT_EQ(Holdrix::GetIndexOfPayload(vessel, stranger), -1);
    EXPECT_EQ(Holdrix::GetIndexOfPayload(vessel, sat), 3);
}

TEST_F(QueriesTest, EmptyAndOutsideSlotsAnswerNeutral) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Sat"), 0));
    // 1 is in range but empty, -1 lies below the table, 10 is the first index past the default
    // maximum, and 100 is one past the last slot.
    const int slots[] = {1, -1, 10, 100};
    for (int slot : slots) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(vessel, slot), nullptr);
        EXPECT_EQ(Holdrix::GetPayloadMass(vessel, slot), 0.0);
        EXPECT_TRUE(VectorNear({0, 0, 0}, Holdrix::GetDistantVectorToPayload(vessel, slot), 0.0));
        char name[8] = "keepme";
        Holdrix::GetPayloadName(vessel, slot, name, sizeof name);
        EXPECT_STREQ(name, "keepme");
    }
}

TEST_F(QueriesTest, PayloadNameFitsTheCallersBuffer) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Satellite"), 2));
    struct Case {
        int size;
        const char* expected;  // null: the buffer is left as it was
    };
    // The size counts the terminator: 10 just holds the nine letters of Satellite, 4 leaves room
    // for Sat, and 1 for the empty string alone.
    const Case cases[] = {{64, "Satellite"}, {10, "Satellite"}, {4, "Sat"},
                          {1, ""},           {0, nullptr},      {-5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        // Ends the fill so that an untouched buffer compares as a string of fifteen # characters;
        // the byte check below stops before this index for the same reason.
        buffer[sizeof buffer - 1] = '\0';
        Holdrix::GetPayloadName(vessel, 2, buffer, c.size);
        if (c.expected == nullptr) {
            EXPECT_STREQ(buffer, "###############");
        } else {
            EXPECT_STREQ(buffer, c.expected);
            // Nothing is written past the size given.
            for (int i = c.size; i < 15; ++i) {
                EXPECT_EQ(buffer[i], '#') << "byte " << i;
            }
        }
    }
    // A missing buffer is refused, not written through.
    Holdrix::GetPayloadName(vessel, 2, nullptr, 64);
}

TEST_F(QueriesTest, MassesComeFromTheHostAtCallTime) {
    ObjectHandle a = MakeVessel("A", 100.0);
    ObjectHandle b = MakeVessel("B", 40.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, a, 0));
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, b, 7));
    EXPECT_EQ(Holdrix::GetTotalPayloadsMass(vessel), 140.0);

    // Both changes come after attaching, so a mass stored at attach time would fail below: A goes
    // from 100 to 250, B from 40 to 50 with its propellant, 300 together.
    Vessel(a)->SetEmptyMass(250.0);
    Vessel(b)->CreatePropellantResource(10.0);

    EXPECT_EQ(Holdrix::GetPayloadMass(vessel, 0), 250.0);
    EXPECT_EQ(Holdrix::GetPayloadMass(vessel, 7), 50.0);
    EXPECT_EQ(Holdrix::GetTotalPayloadsMass(vessel), 300.0);
}

}  // namespace
