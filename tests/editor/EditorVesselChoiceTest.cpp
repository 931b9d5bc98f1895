// Choosing a vessel for a slot, or "none", in the page's list.
#include "EditorPageFixture.h"

#include <cmath>

namespace {

/// Radius of the parking orbit about the default Earth, metres.
constexpr double kParkingRadius = 1.1 * 6.37101e6;

// Starts with Sat in slot 1 and Probe free. The masses of 120 and 80 differ, so the carrier's
// empty mass, 500 without payloads, tells which of them is aboard.
class EditorVesselChoiceTest : public EditorPageFixture {
protected:
    void SetUp() override {
        EditorPageFixture::SetUp();
        sat = MakeVessel("Sat", 120.0);
        probe = MakeVessel("Probe", 80.0);
        Attach(sat, 0);
        // The vessels were made after the page opened, so the list has to be filled again before
        // an entry can be chosen.
        dialog_driver::Click(page, ids::kRefresh);
        ASSERT_EQ((std::vector<std::string>{kNone, "Sat", "Probe"}), Entries());
        // Drops what attaching Sat recorded, so that a test sees only the events of its own
        // choice.
        carrier->events.clear();
    }

    /// True when the vessel circles the Earth on the parking orbit.
    static bool IsParked(ObjectHandle vessel) {
        // The distance is measured from the global origin, so this holds only with the Earth
        // there. The radius is 7008111 m and has to be met within a millimetre.
        VECTOR3 pos{};
        oapiGetGlobalPos(vessel, &pos);
        return ParentOf(vessel) == nullptr &&
               std::fabs(std::sqrt(pos.x * pos.x + pos.y * pos.y + pos.z * pos.z) - kParkingRadius) < 1e-3;
    }

    ObjectHandle sat = nullptr;
    ObjectHandle probe = nullptr;
};

// Entry 0 is "none", so Sat is entry 1. An empty event list shows that Sat was not released and
// attached again, which the final state alone would not tell.
TEST_F(EditorVesselChoiceTest, ChoosingTheVesselAlreadyThereBeepsAndChangesNothing) {
    ChooseEntry("Sat");

    EXPECT_EQ(1u, Beeps());
    EXPECT_EQ(sat, Slot(0).payload);
    EXPECT_EQ(carrier->GetHandle(), ParentOf(sat));
    EXPECT_TRUE(carrier->events.empty());
    EXPECT_EQ(1, Selection());
}

// The empty mass falls from 620 to 500 as Sat's 120 leaves with it.
TEST_F(EditorVesselChoiceTest, ChoosingNoneParksThePayloadAndEmptiesTheSlot) {
    Choose(0);

    EXPECT_EQ(0u, Beeps());
    EXPECT_EQ(nullptr, Slot(0).payload);
    EXPECT_TRUE(IsParked(sat));
    EXPECT_DOUBLE_EQ(500.0, carrier->GetEmptyMass());
    EXPECT_EQ(0, Selection());
    EXPECT_FALSE(Enabled(ids::kPos[0]));
}

// The mass goes from 620 to 580: Sat's 120 is taken out and Probe's 80 added. Sat stays in the
// list, now as a free vessel, and the selection moves to entry 2.
TEST_F(EditorVesselChoiceTest, ChoosingAnotherVesselParksThePayloadThenAttachesTheChoice) {
    ChooseEntry("Probe");

    EXPECT_EQ(0u, Beeps());
    EXPECT_EQ(probe, Slot(0).payload);
    EXPECT_STREQ("Probe", Slot(0).payloadName);
    EXPECT_EQ(carrier->GetHandle(), ParentOf(probe));
    EXPECT_TRUE(IsParked(sat));
    EXPECT_DOUBLE_EQ(500.0 + 80.0, carrier->GetEmptyMass());
    EXPECT_EQ((std::vector<std::string>{kNone, "Sat", "Probe"}), Entries());
    EXPECT_EQ(2, Selection());
    EXPECT_TRUE(Enabled(ids::kPos[0]));
}

// The last slot has to be covered by the per-step check of payloads too, not only by the page. The
// mass goes from 700 back to 620.
TEST_F(EditorVesselChoiceTest, AVesselChosenForTheHundredthSlotIsFollowedByTheSteps) {
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 100);
    Type(ids::kSlotEdit, "100");

    ChooseEntry("Probe");
    ASSERT_EQ(probe, Slot(99).payload);
    EXPECT_DOUBLE_EQ(500.0 + 120.0 + 80.0, carrier->GetEmptyMass());

    // Deleted without a release: the next step empties the slot and takes
    // its mass out again.
    ASSERT_TRUE(headless::DeleteVessel(probe));
    headless::Step(1.0);
    EXPECT_EQ(nullptr, Slot(99).payload);
    EXPECT_EQ(sat, Slot(0).payload);
    EXPECT_DOUBLE_EQ(500.0 + 120.0, carrier->GetEmptyMass());
}

// The choice must be looked up before the present payload is released; otherwise Sat would be
// parked for a vessel that does not exist. The list is filled anew as well and no longer offers
// Probe.
TEST_F(EditorVesselChoiceTest, AChoiceThatCannotBeFoundLeavesTheSlotAsItWas) {
    ASSERT_TRUE(headless::DeleteVessel(probe));  // gone since the list was filled

    ChooseEntry("Probe");

    EXPECT_EQ(1u, Beeps());
    EXPECT_EQ(sat, Slot(0).payload);
    EXPECT_EQ(carrier->GetHandle(), ParentOf(sat));
    EXPECT_EQ((std::vector<std::string>{kNone, "Sat"}), Entries());
    EXPECT_EQ(1, Selection());
}

// Attaching Probe would close a loop, with each vessel carrying the other. The list still offers
// it because it was filled earlier, so the check has to be made at the moment of choosing, before
// Sat is released.
TEST_F(EditorVesselChoiceTest, AVesselThatNowCarriesTheCarrierIsRefusedWhateverTheListShowed) {
    Hang(carrier->GetHandle(), probe);  // since the list was filled

    ChooseEntry("Probe");

    EXPECT_EQ(1u, Beeps());
    EXPECT_EQ(sat, Slot(0).payload);
    EXPECT_EQ(carrier->GetHandle(), ParentOf(sat));
    EXPECT_EQ(probe, ParentOf(carrier->GetHandle()));
}

// -1 is what a combo box reports when nothing is selected. It must not be taken for entry 0, which
// would detach Sat; the page selects Sat again.
TEST_F(EditorVesselChoiceTest, NoSelectionIsNoChoice) {
    Choose(-1);

    EXPECT_EQ(0u, Beeps());
    EXPECT_EQ(sat, Slot(0).payload);
    EXPECT_EQ(1, Selection());
}

// The slot keeps only the first 256 of the 300 characters, so the vessel has to be found by the
// text of the list entry and not by the stored name.
TEST_F(EditorVesselChoiceTest, AVesselWithALongNameIsAttachedByItsWholeName) {
    const std::string name(300, 'n');
    const ObjectHandle longName = MakeVessel(name);
    dialog_driver::Click(page, ids::kRefresh);

    ChooseEntry(name);

    EXPECT_EQ(0u, Beeps());
    EXPECT_EQ(longName, Slot(0).payload);
    EXPECT_EQ(name.substr(0, 256), Slot(0).payloadName);
    EXPECT_EQ(name, Entries().back());
    EXPECT_EQ(3, Selection());
}

}  // namespace
