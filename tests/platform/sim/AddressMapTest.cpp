// The host's flat map of addresses: membership
// and values after inserts and erasures, also where probes collide and wrap
// around, and across the table's growth.
#include "AddressMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Record {
    int value = 0;
};

struct Owner {
    int value = 0;
};

using Map = sim::AddressMap<Record, Owner>;

TEST(AddressMapTest, EmptyMapHoldsNothing) {
    Map map;
    Record r;
    EXPECT_FALSE(map.Contains(&r));
    EXPECT_FALSE(map.Contains(nullptr));
    EXPECT_EQ(map.ValueOf(&r), nullptr);
    map.Erase(&r);
    EXPECT_EQ(map.size(), 0u);
}

TEST(AddressMapTest, InsertTwiceKeepsOneWithTheLaterValue) {
    Map map;
    Record r;
    Owner first;
    Owner second;
    map.Insert(&r, &first);
    map.Insert(&r, &second);
    EXPECT_TRUE(map.Contains(&r));
    EXPECT_EQ(map.ValueOf(&r), &second);
    EXPECT_EQ(map.size(), 1u);
    map.Erase(&r);
    EXPECT_FALSE(map.Contains(&r));
    EXPECT_EQ(map.ValueOf(&r), nullptr);
    EXPECT_EQ(map.size(), 0u);
}

TEST(AddressMapTest, AKeyWithoutValueIsStillThere) {
    Map map;
    Record r;
    map.Insert(&r, nullptr);
    EXPECT_TRUE(map.Contains(&r));
    EXPECT_EQ(map.ValueOf(&r), nullptr);
}

// Many neighbouring addresses, erased in an order that leaves holes in the
// middle of probe runs: every one still in the map is found with its own
// value, none erased is.
TEST(AddressMapTest, ErasingKeepsEveryOtherEntryFound) {
    std::vector<Record> records(5000);
    std::vector<Owner> owners(records.size());
    Map map;
    for (std::size_t i = 0; i < records.size(); ++i) {
        map.Insert(&records[i], &owners[i]);
    }
    ASSERT_EQ(map.size(), records.size());
    for (std::size_t i = 0; i < records.size(); i += 3) {
        map.Erase(&records[i]);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(map.Contains(&records[i]), i % 3 != 0) << "record " << i;
        EXPECT_EQ(map.ValueOf(&records[i]), i % 3 != 0 ? &owners[i] : nullptr) << "record " << i;
    }
    for (std::size_t i = 1; i < records.size(); i += 3) {
        map.Erase(&records[i]);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(map.ValueOf(&records[i]), i % 3 == 2 ? &owners[i] : nullptr) << "record " << i;
    }
    EXPECT_EQ(map.size(), records.size() / 3);
}

TEST(AddressMapTest, ErasedEntriesCanComeBack) {
    std::vector<Record> records(300);
    std::vector<Owner> owners(records.size());
    Map map;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            map.Insert(&records[i], &owners[i]);
        }
        for (std::size_t i = 0; i < records.size(); i += 2) {
            map.Erase(&records[i]);
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(map.ValueOf(&records[i]), i % 2 == 1 ? &owners[i] : nullptr) << "record " << i;
    }
}

}  // namespace
