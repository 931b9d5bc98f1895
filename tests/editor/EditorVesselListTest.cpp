// Which vessels the page's list offers for a slot, and which it selects.
#include "EditorPageFixture.h"

#include <string>

namespace {

using EditorVesselListTest = EditorPageFixture;

TEST_F(EditorVesselListTest, OffersFreeVesselsAndTheSlotsOwnPayloadSelected) {
    const ObjectHandle tug = MakeVessel("Tug");
    Hang(MakeVessel("OnTug"), tug);
    MakeVessel("Free");
    Attach(MakeVessel("InSlot1"), 0);
    Attach(MakeVessel("InSlot3"), 2);
    const ObjectHandle mothership = MakeVessel("Mothership");
    Hang(carrier->GetHandle(), mothership);
    dialog_driver::Click(page, ids::kRefresh);

    // Not the carrier, a vessel on another vessel or on another slot, nor
    // the vessel that carries the carrier.
    EXPECT_EQ((std::vector<std::string>{kNone, "Tug", "Free", "InSlot1"}), Entries());
    EXPECT_EQ(3, Selection());

    Type(ids::kSlotEdit, "3");
    EXPECT_EQ((std::vector<std::string>{kNone, "Tug", "Free", "InSlot3"}), Entries());
    EXPECT_EQ(3, Selection());
}

TEST_F(EditorVesselListTest, LeavesOutEveryVesselUpTheCarriersChain) {
    const ObjectHandle top = MakeVessel("Top");
    const ObjectHandle middle = MakeVessel("Middle");
    Hang(middle, top);
    Hang(carrier->GetHandle(), middle);
    MakeVessel("Free");
    dialog_driver::Click(page, ids::kRefresh);

    EXPECT_EQ((std::vector<std::string>{kNone, "Free"}), Entries());
}

TEST_F(EditorVesselListTest, FollowsTheCarriersChainFiftyOneVesselsUp) {
    // The walk looks at the carrier's parent and 50 steps beyond it. Every
    // vessel of the chain but its top hangs on something and is left out
    // anyway: the top of 51 vessels carries the carrier, the top of 52 is
    // beyond the walk and offered.
    std::vector<ObjectHandle> chain;
    ObjectHandle below = carrier->GetHandle();
    for (int i = 1; i <= 51; ++i) {
        const ObjectHandle above = MakeVessel("Up" + std::to_string(i));
        Hang(below, above);
        below = above;
    }
    dialog_driver::Click(page, ids::kRefresh);
    EXPECT_EQ((std::vector<std::string>{kNone}), Entries());

    Hang(below, MakeVessel("Up52"));
    dialog_driver::Click(page, ids::kRefresh);
    EXPECT_EQ((std::vector<std::string>{kNone, "Up52"}), Entries());
}

TEST_F(EditorVesselListTest, ListsALongNameWhole) {
    const std::string name(300, 'n');
    MakeVessel(name);
    dialog_driver::Click(page, ids::kRefresh);

    EXPECT_EQ((std::vector<std::string>{kNone, name}), Entries());
}

TEST_F(EditorVesselListTest, SelectsThePayloadOnlyWhenTheListHadRoomForIt) {
    // 16 names of 250 characters fill 4016 bytes of the list's 4096; the
    // 17th, the slot's payload, does not fit, and the walk stops at it.
    for (char c = 'a'; c < 'a' + 16; ++c) {
        MakeVessel(std::string(250, c));
    }
    Attach(MakeVessel(std::string(250, 'z')), 0);
    dialog_driver::Click(page, ids::kRefresh);

    EXPECT_EQ(17u, Entries().size());
    EXPECT_EQ(std::string(250, 'p'), Entries().back());
    EXPECT_EQ(0, Selection());
    EXPECT_FALSE(Enabled(ids::kPos[0]));
}

}  // namespace
