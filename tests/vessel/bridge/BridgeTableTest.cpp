// The bridge table as the module fills it: every entry holds the function
// it is listed with, every other entry is null.
#include "BridgeEntries.h"
#include "BridgeTable.h"

#include <gtest/gtest.h>

#include <set>

namespace bridge_test {
namespace {

TEST(BridgeTable, TheListsCoverEveryEntryOnce) {
    std::multiset<int> indices;
    for (const ExpectedEntry& e : HostEntries()) {
        indices.insert(e.index);
    }
    for (const ExpectedEntry& e : WrapperEntries()) {
        indices.insert(e.index);
    }
    for (const int i : NullEntries()) {
        indices.insert(i);
    }
    ASSERT_EQ(static_cast<std::size_t>(tarnhull::kBridgeEntries), indices.size());
    for (int i = 0; i < tarnhull::kBridgeEntries; ++i) {
        EXPECT_EQ(1u, indices.count(i)) << "entry " << i;
    }
}

TEST(BridgeTable, EveryEntryHoldsTheFunctionItNames) {
    tarnhull::BridgeFunction table[tarnhull::kBridgeEntries];
    // Whatever the table held before is replaced.
    for (auto& entry : table) {
        entry = reinterpret_cast<tarnhull::BridgeFunction>(&tarnhull::FillBridgeTable);
    }
    tarnhull::FillBridgeTable(table);
    for (const auto& list : {HostEntries(), WrapperEntries()}) {
        for (const ExpectedEntry& e : list) {
            EXPECT_EQ(e.function, table[e.index]) << "entry " << e.index << " " << e.name;
        }
    }
    for (const int i : NullEntries()) {
        EXPECT_EQ(nullptr, table[i]) << "entry " << i;
    }
}

TEST(BridgeTable, ModuleTableIsNullUntilTheSetUpFillsIt) {
    const tarnhull::BridgeFunction* table = tarnhull::ModuleBridgeTable();
    for (int i = 0; i < tarnhull::kBridgeEntries; ++i) {
        EXPECT_EQ(nullptr, table[i]) << "entry " << i;
    }
}

}  // namespace
}  // namespace bridge_test
