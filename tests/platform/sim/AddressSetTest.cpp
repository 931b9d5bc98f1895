// The flat set of addresses behind the host's handle checks: membership
// after inserts and erasures, also where probes collide and wrap around,
// and across the table's growth.
#include "AddressSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Record {
    int value = 0;
};

TEST(AddressSetTest, EmptySetHoldsNothing) {
    sim::AddressSet<Record> set;
    Record r;
    EXPECT_FALSE(set.Contains(&r));
    EXPECT_FALSE(set.Contains(nullptr));
    set.Erase(&r);
    EXPECT_EQ(set.size(), 0u);
}

TEST(AddressSetTest, InsertTwiceKeepsOne) {
    sim::AddressSet<Record> set;
    Record r;
    set.Insert(&r);
    set.Insert(&r);
    EXPECT_TRUE(set.Contains(&r));
    EXPECT_EQ(set.size(), 1u);
    set.Erase(&r);
    EXPECT_FALSE(set.Contains(&r));
    EXPECT_EQ(set.size(), 0u);
}

// Many neighbouring addresses, erased in an order that leaves holes in the
// middle of probe runs: every one still in the set is found, none erased is.
TEST(AddressSetTest, ErasingKeepsEveryOtherEntryFound) {
    std::vector<Record> records(5000);
    sim::AddressSet<Record> set;
    for (const Record& r : records) {
        set.Insert(&r);
    }
    ASSERT_EQ(set.size(), records.size());
    for (std::size_t i = 0; i < records.size(); i += 3) {
        set.Erase(&records[i]);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(set.Contains(&records[i]), i % 3 != 0) << "record " << i;
    }
    for (std::size_t i = 1; i < records.size(); i += 3) {
        set.Erase(&records[i]);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(set.Contains(&records[i]), i % 3 == 2) << "record " << i;
    }
    EXPECT_EQ(set.size(), records.size() / 3);
}

TEST(AddressSetTest, ErasedEntriesCanComeBack) {
    std::vector<Record> records(300);
    sim::AddressSet<Record> set;
    for (int round = 0; round < 3; ++round) {
        for (const Record& r : records) {
            set.Insert(&r);
        }
        for (std::size_t i = 0; i < records.size(); i += 2) {
            set.Erase(&records[i]);
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(set.Contains(&records[i]), i % 2 == 1) << "record " << i;
    }
}

}  // namespace
