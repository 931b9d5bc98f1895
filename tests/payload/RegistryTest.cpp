// Registration, the registry's entries and lookups, the version queries,
// and what every function answers for a vessel that is not registered.

#include "AttachmentProbe.h"
#include "HostFixture.h"
#include "Registry.h"
#include "ShownDialogs.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class RegistryTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        for (int i = 0; i < holdrix::kRegistrySize; ++i) {
            ASSERT_EQ(holdrix::EntryAt(i).vessel, nullptr) << "entry " << i << " left taken";
        }
    }

    void TearDown() override {
        // Vessels registered by hand are not unregistered by the host.
        for (VESSEL* vessel : byHand) {
            Holdrix::delete_hx(vessel);
        }
        HostFixture::TearDown();
    }

    /// A plain vessel registered directly with init_hx.
    VESSEL* RegisterByHand(const std::string& name, unsigned major = 2, unsigned minor = 2) {
        VESSEL* vessel = Vessel(MakeVessel(name));
        Holdrix::init_hx(vessel, &callbacks, major, minor);
        byHand.push_back(vessel);
        return vessel;
    }

    probe::NullCallbacks callbacks;
    std::vector<VESSEL*> byHand;
};

TEST_F(RegistryTest, TakesEntriesInOrderAndReusesTheLowestFreeOne) {
    std::vector<TestCarrier*> carriers;
    for (int i = 0; i < 5; ++i) {
        carriers.push_back(MakeCarrier("Carrier" + std::to_string(i)));
        EXPECT_EQ(holdrix::FindEntry(carriers.back()->Interface()), i);
    }

    ASSERT_TRUE(headless::DeleteVessel(carriers[3]->GetHandle()));
    EXPECT_EQ(holdrix::EntryAt(3).vessel, nullptr);
    EXPECT_EQ(holdrix::FindEntry(carriers[4]->Interface()), 4);

    TestCarrier* next = MakeCarrier("Next");
    EXPECT_EQ(holdrix::FindEntry(next->Interface()), 3);
    TestCarrier* after = MakeCarrier("After");
    EXPECT_EQ(holdrix::FindEntry(after->Interface()), 5);
}

TEST_F(RegistryTest, IgnoresRegistrationsBeyondTheFullTable) {
    std::vector<TestCarrier*> carriers;
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        carriers.push_back(MakeCarrier("Carrier" + std::to_string(i)));
    }
    for (int i = 0; i < holdrix::kRegistrySize; ++i) {
        ASSERT_EQ(holdrix::FindEntry(carriers[i]->Interface()), i);
    }

    TestCarrier* extra = MakeCarrier("Extra");
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(extra->Interface()));
    EXPECT_EQ(holdrix::FindRecord(extra->Interface()), nullptr);
    EXPECT_FALSE(Holdrix::AttachPayloadToSlot(extra->Interface(), MakeVessel("Sat"), 0));

    // A freed entry is taken again by the next registration.
    ASSERT_TRUE(headless::DeleteVessel(carriers[100]->GetHandle()));
    TestCarrier* late = MakeCarrier("Late");
    EXPECT_EQ(holdrix::FindEntry(late->Interface()), 100);
}

TEST_F(RegistryTest, SamePointerTwiceTakesTwoEntriesAndLookupsUseTheLower) {
    VESSEL* vessel = Vessel(MakeVessel("Twice"));
    Holdrix::init_hx(vessel, &callbacks, 2, 2);
    Holdrix::init_hx(vessel, &callbacks, 2, 2);
    byHand.assign(2, vessel);

    ASSERT_EQ(holdrix::EntryAt(0).vessel, vessel);
    ASSERT_EQ(holdrix::EntryAt(1).vessel, vessel);
    EXPECT_EQ(holdrix::FindEntry(vessel), 0);

    ASSERT_TRUE(Holdrix::SetDetachSpeed(vessel, 7.0));
    EXPECT_EQ(holdrix::EntryAt(0).record->detachSpeed, 7.0);
    EXPECT_EQ(holdrix::EntryAt(1).record->detachSpeed, 1.0);

    Holdrix::delete_hx(vessel);
    EXPECT_EQ(holdrix::EntryAt(0).vessel, nullptr);
    EXPECT_EQ(holdrix::FindEntry(vessel), 1);
    EXPECT_TRUE(Holdrix::HasVesselHoldrix(vessel));
    EXPECT_EQ(Holdrix::GetDetachSpeed(vessel), 1.0);

    Holdrix::delete_hx(vessel);
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
}

TEST_F(RegistryTest, VesselRegisteredAgainInALowerFreedEntryIsFoundThere) {
    VESSEL* first = RegisterByHand("First");
    VESSEL* again = RegisterByHand("Again");
    Holdrix::delete_hx(first);
    Holdrix::init_hx(again, &callbacks, 2, 2);
    byHand.push_back(again);

    ASSERT_EQ(holdrix::EntryAt(0).vessel, again);
    ASSERT_EQ(holdrix::EntryAt(1).vessel, again);
    EXPECT_EQ(holdrix::FindEntry(again), 0);
    Holdrix::delete_hx(again);
    EXPECT_EQ(holdrix::FindEntry(again), 1);
}

// Registrations and deletions in a mixed order: every lookup answers what
// a scan of the table for the first entry holding the vessel answers.
TEST_F(RegistryTest, LookupsMatchTheTableThroughRegistrationsAndDeletions) {
    auto firstHolding = [](const VESSEL* vessel) {
        for (int i = 0; i < holdrix::kRegistrySize; ++i) {
            if (holdrix::EntryAt(i).vessel == vessel) {
                return i;
            }
        }
        return -1;
    };
    std::vector<VESSEL*> vessels;
    for (int i = 0; i < 200; ++i) {
        vessels.push_back(RegisterByHand("V" + std::to_string(i)));
    }
    struct Round {
        int deleteEvery;   ///< deletes every n-th vessel...
        int deleteFrom;    ///< ...starting with this one
        int registerMore;  ///< then registers this many new vessels
    };
    const Round rounds[] = {{3, 0, 40}, {2, 1, 30}, {5, 4, 60}, {1, 0, 10}};
    for (const Round& round : rounds) {
        for (std::size_t i = static_cast<std::size_t>(round.deleteFrom); i < vessels.size();
             i += static_cast<std::size_t>(round.deleteEvery)) {
            Holdrix::delete_hx(vessels[i]);
        }
        for (int i = 0; i < round.registerMore; ++i) {
            vessels.push_back(RegisterByHand("W" + std::to_string(vessels.size())));
        }
        for (std::size_t i = 0; i < vessels.size(); ++i) {
            ASSERT_EQ(holdrix::FindEntry(vessels[i]), firstHolding(vessels[i])) << "vessel " << i;
        }
    }
}

TEST_F(RegistryTest, RegistersTheCompatibleVersions) {
    shown::Reset();
    const unsigned minors[] = {0, 1, 2};
    for (unsigned minor : minors) {
        SCOPED_TRACE("minor " + std::to_string(minor));
        VESSEL* vessel = RegisterByHand("V" + std::to_string(minor), 2, minor);
        EXPECT_TRUE(Holdrix::HasVesselHoldrix(vessel));
        EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(vessel), 10);
    }
    EXPECT_TRUE(shown::MessageBoxes().empty());
}

TEST_F(RegistryTest, DeleteFreesTheEntryAndTheRecordIsGone) {
    VESSEL* vessel = RegisterByHand("Carrier");
    ASSERT_TRUE(Holdrix::HasVesselHoldrix(vessel));
    Holdrix::delete_hx(vessel);
    EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
    EXPECT_EQ(holdrix::FindRecord(vessel), nullptr);
    // A second delete of the same vessel finds nothing to free.
    Holdrix::delete_hx(vessel);
    EXPECT_EQ(holdrix::FindEntry(vessel), -1);
}

TEST_F(RegistryTest, VersionQueriesAnswerForAnyVessel) {
    VESSEL* registered = RegisterByHand("Carrier");
    VESSEL* unregistered = Vessel(MakeVessel("Plain"));
    VESSEL* const vessels[] = {registered, unregistered, nullptr};
    for (VESSEL* vessel : vessels) {
        char text[16];
        std::memset(text, '#', sizeof text);
        Holdrix::GetHXVersion(vessel, text);
        EXPECT_STREQ(text, "2.2.3.0");
        // Exactly eight bytes are written.
        EXPECT_EQ(text[8], '#');
        EXPECT_EQ(Holdrix::GetHXMajorVersion(vessel), 2u);
        EXPECT_EQ(Holdrix::GetHXMinorVersion(vessel), 2u);
    }
}

// Every function on a vessel that no entry holds: the neutral answer, the
// out-parameters as they were, and not a single call into the host.
TEST_F(RegistryTest, UnregisteredVesselGetsNeutralAnswersAndTouchesNothing) {
    ObjectHandle payload = MakeVessel("Sat");
    VESSEL* target = Vessel(payload);
    VESSEL* const vessels[] = {Vessel(MakeVessel("Plain")), nullptr};
    for (VESSEL* vessel : vessels) {
        SCOPED_TRACE(vessel == nullptr ? "null vessel" : "plain vessel");
        headless::ClearCalls();
        headless::RecordCalls(true);

        EXPECT_FALSE(Holdrix::HasVesselHoldrix(vessel));
        EXPECT_FALSE(Holdrix::AttachPayloadToSlot(vessel, payload, 0));
        EXPECT_FALSE(Holdrix::SetDefaultAttachmentParams(vessel, {1, 2, 3}, {0, 0, 1}, {0, 1, 0}));
        EXPECT_FALSE(Holdrix::SetSlotAttachmentParams(vessel, 0, {1, 2, 3}, {0, 0, 1}, {0, 1, 0}));
        EXPECT_FALSE(Holdrix::SetSlotRotationAngles(vessel, 0, 0.1, 0.2, 0.3));
        EXPECT_FALSE(Holdrix::SetDetachSpeed(vessel, 3.0));
        EXPECT_FALSE(Holdrix::SetDetachInterval(vessel, 3.0));
        char line[] = "PL_DESCRIPTION Sat 0 0 0 0 0 -1 0 1 0 0";
        EXPECT_FALSE(Holdrix::loadState(vessel, line));
        char other[] = "STATUS Landed Earth";
        EXPECT_FALSE(Holdrix::loadState(vessel, other));

        Holdrix::SetMaximumPayloadsNumber(vessel, 50);
        Holdrix::SetSendFocus(vessel, false);
        Holdrix::SetSendFocusStrong(vessel, true);
        Holdrix::SetCapsRefreshPeriod(vessel, 10.0);
        Holdrix::SetVehiclePMI(vessel, {1, 1, 1});
        Holdrix::SetVehicleCS(vessel, {1, 1, 1}, {0, 0, 0});
        Holdrix::SetVehicleEmptyMass(vessel, 42.0);
        Holdrix::DetachPayloadByIndex(vessel, 0);
        Holdrix::BeginDetachPayloads(vessel);
        Holdrix::RequestVehicleCapsReset(vessel);
        Holdrix::VehicleEmptyMassWasChanged(vessel);
        Holdrix::DefineVehiclePMI(vessel);
        Holdrix::DefineVehicleCS(vessel);
        Holdrix::ApplyPayloadsForcesToVessel(vessel, target);
        Holdrix::clbkPreStep(vessel, 0.0, 0.1, 0.0);
        Holdrix::clbkPostStep(vessel, 0.0, 0.1, 0.0);
        Holdrix::clbkSaveState(vessel, nullptr);

        EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(vessel), 0);
        EXPECT_EQ(Holdrix::GetDetachSpeed(vessel), 0.0);
        EXPECT_EQ(Holdrix::GetDetachInterval(vessel), 0.0);
        EXPECT_FALSE(Holdrix::GetSendFocus(vessel));
        EXPECT_FALSE(Holdrix::GetSendFocusStrong(vessel));
        EXPECT_EQ(Holdrix::GetCapsRefreshPeriod(vessel), 0.0);
        EXPECT_EQ(Holdrix::GetPayloadsNumber(vessel), 0);
        EXPECT_FALSE(Holdrix::IsAllDetached(vessel));
        EXPECT_FALSE(Holdrix::IsInJettison(vessel));
        EXPECT_EQ(Holdrix::GetPayloadByIndex(vessel, 0), nullptr);
        EXPECT_EQ(Holdrix::GetIndexOfPayload(vessel, payload), -1);
        EXPECT_EQ(Holdrix::GetPayloadMass(vessel, 0), 0.0);
        EXPECT_EQ(Holdrix::GetTotalPayloadsMass(vessel), 0.0);
        EXPECT_TRUE(VectorNear({0, 0, 0}, Holdrix::GetDistantVectorToPayload(vessel, 0), 0.0));
        EXPECT_TRUE(VectorNear({0, 0, 0}, Holdrix::GetCurrentForceMoment(vessel), 0.0));

        const VECTOR3 sentinel{-7.0, -8.0, -9.0};
        VECTOR3 pos = sentinel;
        VECTOR3 dir = sentinel;
        VECTOR3 rot = sentinel;
        Holdrix::GetDefaultAttachmentParams(vessel, pos, dir, rot);
        Holdrix::GetPayloadSlotParams(vessel, 0, pos, dir, rot);
        Holdrix::GetSlotRotationAngles(vessel, 0, rot);
        EXPECT_TRUE(VectorNear(sentinel, pos, 0.0));
        EXPECT_TRUE(VectorNear(sentinel, dir, 0.0));
        EXPECT_TRUE(VectorNear(sentinel, rot, 0.0));
        char name[8] = "keepme";
        Holdrix::GetPayloadName(vessel, 0, name, sizeof name);
        EXPECT_STREQ(name, "keepme");

        headless::RecordCalls(false);
        EXPECT_TRUE(headless::Calls().empty())
            << "first call into the host: " << headless::Calls().front().function;
        EXPECT_EQ(probe::ParentOf(payload), nullptr);
    }
}

}  // namespace
