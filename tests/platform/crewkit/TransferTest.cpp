// Members leaving by transfer to the vessel docked at port 0, and the
// receiver taking them aboard.
#include "CrewKitFixture.h"

#include <string>

namespace {

using Result = CrewKit::EjectResult;

// Both ships start with Bram Tolley aboard, so the receiver, with Ann Lee added, has two members,
// and a transferred Bram Tolley becomes its second member of that name.
class Transfer : public CrewKitFixture {
protected:
    void SetUp() override {
        CrewKitFixture::SetUp();
        sender = MakeShip("Sender", VECTOR3{7.0e6, 0.0, 0.0});
        receiver = MakeShip("Receiver", VECTOR3{7.0e6, 0.0, 30.0});
        ASSERT_TRUE(receiver->crew.AddMember("Ann Lee", 30, 70, 60.0, "Doc"));
        // The receiver's door is closed until a test opens it, so that its
        // search does not run before the test looks.
        SetDoor(*receiver, 0);
    }

    /// Docks the receiver's port 1 to the sender's port `port`.
    void DockAt(unsigned port) {
        ASSERT_EQ(0, sender->Dock(receiver->GetHandle(), port, 1, 1));
    }

    CrewShip* sender = nullptr;
    CrewShip* receiver = nullptr;
};

TEST_F(Transfer, MemberGoesToTheDockedVesselsAirlock) {
    DockAt(0);
    SetDoor(*receiver, 1);

    EXPECT_EQ(Result::Transferred, sender->crew.EjectMember("bram tolley"));

    // The carrier is named after the receiver, "UMmuT" plus its vessel name, and not after the
    // member, whose name is in the record.
    ObjectHandle carrier = oapiGetVesselByName("UMmuTReceiver");
    ASSERT_NE(nullptr, carrier);
    VESSEL* carrierIface = Vessel(carrier);
    EXPECT_STREQ("UMmu", carrierIface->GetClassName());
    VECTOR3 pos{0, 0, 0};
    carrierIface->GetGlobalPos(pos);
    EXPECT_TRUE(VectorNear(InBox(receiver->GetHandle(), kEvaPos), pos, 1e-6));
    // The walker's own point, then the kit's point with age, pulse and weight.
    ASSERT_EQ(2U, carrierIface->AttachmentCount(true));
    AttachmentHandle vitals = carrierIface->GetAttachmentHandle(true, 1);
    EXPECT_STREQ("U-Mm", carrierIface->GetAttachmentId(vitals));
    EXPECT_TRUE(VectorNear(VECTOR3{41.0, 65.0, 74.0}, Params(carrier, vitals).pos));
    // The member is described in UMmutmpT.cfg, not in the UMmutmp.cfg written for members on foot,
    // so the walker class finds no record when the carrier is made.
    EXPECT_FALSE(CrewWalker::Of(carrier)->recordRead);

    const std::vector<unsigned char> record = WorkingFolder::ReadFile("config\\UMmutmpT.cfg");
    ASSERT_EQ(104U, record.size());
    EXPECT_STREQ("UMmu_Capt-Bram_Tolley", reinterpret_cast<const char*>(record.data()));
    // The second text is left as the kit last wrote it: never, so far.
    EXPECT_STREQ("", reinterpret_cast<const char*>(record.data()) + 40);

    EXPECT_EQ(0, sender->crew.MemberCount());
    EXPECT_DOUBLE_EQ(1000.0, sender->GetEmptyMass());
}

TEST_F(Transfer, ReceiverTakesTheMemberAboardFromTheRecord) {
    DockAt(0);
    SetDoor(*receiver, 1);
    ASSERT_EQ(Result::Transferred, sender->crew.EjectMember("Bram Tolley"));
    // Taken after the ejection, so the 74 seen at the end was added on delivery and not when the
    // member left the sender.
    const double receiverMass = receiver->GetEmptyMass();

    headless::Step(0.3);

    EXPECT_EQ(CrewKit::StepResult::TransferDelivered, receiver->lastStep);
    EXPECT_EQ((std::vector<std::string>{"Bram Tolley", "Ann Lee", "Bram Tolley"}), Names(receiver->crew));
    CrewMember member{};
    ASSERT_TRUE(receiver->crew.GetMember(2, member));
    EXPECT_STREQ("Capt", member.function);
    EXPECT_EQ(41, member.age);
    EXPECT_EQ(65, member.pulse);
    EXPECT_DOUBLE_EQ(74.0, member.weight);
    EXPECT_DOUBLE_EQ(receiverMass + 74.0, receiver->GetEmptyMass());
    // Carrier and record both go with the delivery; a leftover file would hold up the next
    // transfer as TransferPending.
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmuTReceiver"));
    EXPECT_FALSE(WorkingFolder::Exists("config\\UMmutmpT.cfg"));
}

TEST_F(Transfer, SecondTextKeepsWhatTheKitLastWrote) {
    ASSERT_TRUE(sender->crew.AddMember("Jo Ko", 25, 80, 90.0, ""));
    // Jo Ko must leave before the ships dock, because from then on an ejection becomes a transfer.
    // Going on foot makes the kit write the second text, which the transfer record then repeats.
    ASSERT_EQ(Result::OnFoot, sender->crew.EjectMember("Jo Ko"));
    DockAt(0);
    SetDoor(*receiver, 1);
    ASSERT_EQ(Result::Transferred, sender->crew.EjectMember("Bram Tolley"));
    const std::vector<unsigned char> record = WorkingFolder::ReadFile("config\\UMmutmpT.cfg");
    ASSERT_EQ(104U, record.size());
    EXPECT_STREQ("UMmu\\UMMu", reinterpret_cast<const char*>(record.data()) + 40);
}

// With the receiver at port 1, the sender's port 0 stays free, so the member goes on foot although
// the receiver is open and has a seat.
TEST_F(Transfer, OnlyPortZeroLeadsToTransfer) {
    DockAt(1);
    SetDoor(*receiver, 1);
    EXPECT_EQ(Result::OnFoot, sender->crew.EjectMember("Bram Tolley"));
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmu_Capt-Bram_Tolley"));
    EXPECT_EQ(nullptr, oapiGetVesselByName("UMmuTReceiver"));
}

TEST_F(Transfer, RefusedWithoutAnOpenAirlockAndAFreeSeat) {
    DockAt(0);
    const std::vector<std::string> vessels = VesselNames();
    // Door closed.
    EXPECT_EQ(Result::NoReceiver, sender->crew.EjectMember("Bram Tolley"));
    // Door open, no free seat.
    SetDoor(*receiver, 1);
    // Two seats for Bram Tolley and Ann Lee leave none free. The door has to be open here, or the
    // refusal would come from the door again.
    ASSERT_TRUE(receiver->crew.SetSeats(2));
    EXPECT_EQ(Result::NoReceiver, sender->crew.EjectMember("Bram Tolley"));
    EXPECT_EQ(vessels, VesselNames());
    EXPECT_EQ(1, sender->crew.MemberCount());
    EXPECT_FALSE(WorkingFolder::Exists("config\\UMmutmpT.cfg"));
}

// A vessel docked at port 0 rules out leaving on foot even if it cannot take members: the answer
// is NoReceiver, with no fallback to OnFoot.
TEST_F(Transfer, RefusedWhenTheDockedVesselHasNoAirlock) {
    ObjectHandle plain = MakeVessel("Plain", 100.0, VECTOR3{7.0e6, 0.0, -30.0});
    Vessel(plain)->CreateDock(VECTOR3{0, 0, 1}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0});
    ASSERT_EQ(0, sender->Dock(plain, 0, 0, 1));
    EXPECT_EQ(Result::NoReceiver, sender->crew.EjectMember("Bram Tolley"));
    EXPECT_EQ(1, sender->crew.MemberCount());
}

TEST_F(Transfer, SecondTransferWaitsForTheFirst) {
    ASSERT_TRUE(sender->crew.AddMember("Jo Ko", 25, 80, 90.0, ""));
    DockAt(0);
    SetDoor(*receiver, 1);
    ASSERT_EQ(Result::Transferred, sender->crew.EjectMember("Bram Tolley"));
    // The record of the first is still in the file.
    EXPECT_EQ(Result::TransferPending, sender->crew.EjectMember("Jo Ko"));
    EXPECT_EQ(std::vector<std::string>{"Jo Ko"}, Names(sender->crew));
    EXPECT_STREQ("UMmu_Capt-Bram_Tolley",
                 reinterpret_cast<const char*>(WorkingFolder::ReadFile("config\\UMmutmpT.cfg").data()));

    headless::Step(0.3);
    EXPECT_EQ(Result::Transferred, sender->crew.EjectMember("Jo Ko"));
}

TEST_F(Transfer, CarrierThatCannotBeCreatedKeepsTheMember) {
    // Takes the carrier's name beforehand, so that the host cannot create it. The record must be
    // gone afterwards, or later transfers would be held up as pending.
    MakeVessel("UMmuTReceiver");
    DockAt(0);
    SetDoor(*receiver, 1);
    EXPECT_EQ(Result::NotCreated, sender->crew.EjectMember("Bram Tolley"));
    EXPECT_EQ(1, sender->crew.MemberCount());
    EXPECT_DOUBLE_EQ(1074.0, sender->GetEmptyMass());
    EXPECT_FALSE(WorkingFolder::Exists("config\\UMmutmpT.cfg"));
}

TEST_F(Transfer, MissingOrShortRecordAddsNoMember) {
    // The whole record but its last byte; none at all.
    for (const std::size_t kept : {std::size_t{103}, std::size_t{0}}) {
        // Reset drops the ships made by SetUp, so both pointers are set anew in each round. This
        // receiver has Bram Tolley alone and its door open, which is why no SetDoor is needed.
        headless::Reset();
        sender = MakeShip("Sender", VECTOR3{7.0e6, 0.0, 0.0});
        receiver = MakeShip("Receiver", VECTOR3{7.0e6, 0.0, 30.0});
        DockAt(0);
        ASSERT_EQ(Result::Transferred, sender->crew.EjectMember("Bram Tolley"));
        std::vector<unsigned char> bytes = WorkingFolder::ReadFile("config\\UMmutmpT.cfg");
        ASSERT_EQ(104U, bytes.size());
        // 103 bytes is one short of a full record; 0 stands for a missing file, which is deleted
        // rather than written empty.
        bytes.resize(kept);
        if (kept == 0) {
            ASSERT_TRUE(WorkingFolder::RemoveFile("config\\UMmutmpT.cfg"));
        } else {
            ASSERT_TRUE(WorkingFolder::WriteFile("config\\UMmutmpT.cfg", bytes));
        }
        headless::Step(0.3);
        EXPECT_EQ(CrewKit::StepResult::Searched, receiver->lastStep) << kept;
        EXPECT_EQ(std::vector<std::string>{"Bram Tolley"}, Names(receiver->crew)) << kept;
        EXPECT_DOUBLE_EQ(1074.0, receiver->GetEmptyMass());
        // The transfer cannot complete; its vessel would end every search.
        EXPECT_EQ(nullptr, oapiGetVesselByName("UMmuTReceiver"));
        EXPECT_FALSE(WorkingFolder::Exists("config\\UMmutmpT.cfg"));
    }
}

TEST_F(Transfer, FullReceiverLetsTheMemberWait) {
    // Three seats leave one free when Bram Tolley sets out. Jo Ko takes it after the ejection; any
    // earlier, the ejection would have been refused as NoReceiver.
    ASSERT_TRUE(receiver->crew.SetSeats(3));
    DockAt(0);
    SetDoor(*receiver, 1);
    ASSERT_EQ(Result::Transferred, sender->crew.EjectMember("Bram Tolley"));
    ASSERT_TRUE(receiver->crew.AddMember("Jo Ko", 25, 80, 90.0, ""));

    headless::Step(0.3);
    EXPECT_EQ(CrewKit::StepResult::Searched, receiver->lastStep);
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmuTReceiver"));
    EXPECT_TRUE(WorkingFolder::Exists("config\\UMmutmpT.cfg"));

    // The receiver is docked by its port 1, so its port 0 is free and Jo Ko leaves on foot. Jo Ko
    // then stands in the same airlock, yet the next search delivers the carrier, which was made
    // earlier.
    ASSERT_EQ(Result::OnFoot, receiver->crew.EjectMember("Jo Ko"));
    headless::Step(0.3);
    EXPECT_EQ(CrewKit::StepResult::TransferDelivered, receiver->lastStep);
}

TEST_F(Transfer, FirstMemberInTransferEndsEveryonesSearch) {
    DockAt(0);
    SetDoor(*receiver, 1);
    ASSERT_EQ(Result::Transferred, sender->crew.EjectMember("Bram Tolley"));
    // A third ship with a member on foot in its airlock, after the carrier
    // in the host's order.
    CrewShip* third = MakeShip("Third", VECTOR3{-7.0e6, 0.0, 0.0});
    ASSERT_TRUE(third->crew.AddMember("Jo Ko", 25, 80, 90.0, ""));
    ASSERT_EQ(Result::OnFoot, third->crew.EjectMember("Jo Ko"));
    // With its door closed the receiver does not collect the carrier in this step, so it is still
    // there when the third ship searches.
    SetDoor(*receiver, 0);

    headless::Step(0.3);
    // The carrier is a long way from the third ship's box, yet meeting it ends that search before
    // Jo Ko is reached, so nobody returns.
    EXPECT_EQ(CrewKit::StepResult::Searched, third->lastStep);
    EXPECT_EQ(std::vector<std::string>{"Bram Tolley"}, Names(third->crew));
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmu_Jo_Ko"));
}

}  // namespace
