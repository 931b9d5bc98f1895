// The room of the host's per-vessel lists: short lists made one after
// another lie one after another in their pool, room given back is taken
// again, and lists longer than the largest piece still hold what they hold.
#include "ListAllocator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Entry {
    double value = 0.0;
    int tag = 0;
};

TEST(ListAllocatorTest, ShortListsMadeInTurnLieOneAfterAnother) {
    std::vector<sim::HostList<Entry>> lists(6);
    for (auto& list : lists) {
        list.reserve(2);
    }
    for (std::size_t i = 1; i < lists.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(lists[i].data()),
                  reinterpret_cast<const unsigned char*>(lists[i - 1].data()) + 32)
            << "list " << i;
    }
}

TEST(ListAllocatorTest, RoomGivenBackIsTakenAgain) {
    sim::HostList<Entry> first;
    first.reserve(4);
    const Entry* room = first.data();
    sim::HostList<Entry>().swap(first);
    sim::HostList<Entry> second;
    second.reserve(4);
    EXPECT_EQ(second.data(), room);
}

TEST(ListAllocatorTest, ListsOfEveryLengthKeepTheirEntries) {
    sim::HostList<Entry> list;
    for (int i = 0; i < 300; ++i) {
        list.push_back(Entry{0.5 * i, i});
        for (int k = 0; k <= i; ++k) {
            ASSERT_EQ(list[static_cast<std::size_t>(k)].tag, k) << "after " << i + 1 << " entries";
            ASSERT_EQ(list[static_cast<std::size_t>(k)].value, 0.5 * k);
        }
    }
}

}  // namespace
