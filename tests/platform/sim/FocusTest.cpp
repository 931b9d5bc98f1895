/*
 * Checks who may take the focus, what a hand-over reports and what a deletion leaves behind.
 * EventVessel objects serve as witnesses: each test changes the focus through the host and
 * compares the host's answer with the callbacks in the shared log, which is cleared first wherever
 * its content matters.
 */
#include "SimFixture.h"

namespace {

using Focus = SimFixture;

TEST_F(Focus, RefusesWhatCannotTakeTheFocus) {
    EventVessel* holder = EventVessel::Make("Holder");
    // The answer is the previous holder, so null here means that nobody had the focus before, not
    // that the call failed.
    ASSERT_EQ(nullptr, oapiSetFocusObject(holder->GetHandle()));
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Shy";
    vesselSpec.enableFocus = false;
    ObjectHandle shy = headless::CreateVessel(vesselSpec);
    EventVessel::Log().clear();

    const ObjectHandle refused[] = {nullptr, oapiGetGbodyByName("Earth"), shy};
    for (ObjectHandle target : refused) {
        EXPECT_EQ(nullptr, oapiSetFocusObject(target));
        EXPECT_EQ(holder->GetHandle(), oapiGetFocusObject());
    }
    EXPECT_TRUE(EventVessel::Log().empty());
}

TEST_F(Focus, HandOverReturnsThePreviousVesselAndTellsBoth) {
    EventVessel* first = EventVessel::Make("First");
    EventVessel* second = EventVessel::Make("Second");
    EventVessel::Log().clear();

    EXPECT_EQ(nullptr, oapiSetFocusObject(first->GetHandle()));
    EXPECT_EQ(first->GetHandle(), oapiSetFocusObject(second->GetHandle()));
    EXPECT_EQ(second->GetHandle(), oapiGetFocusObject());
    EXPECT_EQ(second, oapiGetFocusInterface());
    // The vessel losing the focus is told before the one gaining it, and both get the new vessel
    // first and the old one second.
    const std::vector<std::string> expected{
        "focus First 1 First null",
        "focus First 0 Second First",
        "focus Second 1 Second First",
    };
    EXPECT_EQ(expected, EventVessel::Log());
}

TEST_F(Focus, DeletedFocusVesselLeavesNoFocus) {
    EventVessel* ship = EventVessel::Make("Ship");
    oapiSetFocusObject(ship->GetHandle());
    // The object behind ship is gone after this call, so the pointer must not be used again.
    EXPECT_TRUE(oapiDeleteVessel(ship->GetHandle()));
    EXPECT_EQ(nullptr, oapiGetFocusObject());
    EXPECT_EQ(nullptr, oapiGetFocusInterface());
}

}  // namespace
