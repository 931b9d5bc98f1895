// The pools that hold the host's records: records made one after another
// lie one after another, a freed place is taken again, and the pool knows
// which addresses are its records in use, across the growth of its blocks.
#include "RecordPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Sample final : sim::PooledRecord<Sample> {
    double values[5] = {};
};

using Pool = sim::RecordPool<Sample>;

TEST(RecordPoolTest, RecordsMadeInTurnLieInAddressOrder) {
    std::vector<std::unique_ptr<Sample>> made;
    for (int i = 0; i < 8; ++i) {
        made.push_back(std::make_unique<Sample>());
    }
    for (std::size_t i = 1; i < made.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(made[i].get()),
                  reinterpret_cast<const unsigned char*>(made[i - 1].get()) + sizeof(Sample))
            << "record " << i;
    }
}

TEST(RecordPoolTest, HoldsItsRecordsInUseOnly) {
    auto record = std::make_unique<Sample>();
    Sample* const address = record.get();
    Sample outside;
    EXPECT_TRUE(Pool::Instance().Holds(address));
    EXPECT_FALSE(Pool::Instance().Holds(&outside));
    EXPECT_FALSE(Pool::Instance().Holds(nullptr));
    EXPECT_FALSE(Pool::Instance().Holds(&address->values[1]));
    record.reset();
    EXPECT_FALSE(Pool::Instance().Holds(address));
}

TEST(RecordPoolTest, FreedPlaceIsTakenAgain) {
    auto first = std::make_unique<Sample>();
    Sample* const place = first.get();
    first.reset();
    auto second = std::make_unique<Sample>();
    EXPECT_EQ(second.get(), place);
    EXPECT_TRUE(Pool::Instance().Holds(second.get()));
    EXPECT_EQ(second->values[4], 0.0);
}

TEST(RecordPoolTest, RecordsInEveryBlockAreHeldAcrossGrowth) {
    std::vector<std::unique_ptr<Sample>> made;
    for (int i = 0; i < 5000; ++i) {
        made.push_back(std::make_unique<Sample>());
        made.back()->values[0] = i;
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        ASSERT_TRUE(Pool::Instance().Holds(made[i].get())) << "record " << i;
        ASSERT_EQ(made[i]->values[0], static_cast<double>(i));
    }
    std::vector<const Sample*> freed;
    for (std::size_t i = 0; i < made.size(); i += 3) {
        freed.push_back(made[i].get());
        made[i].reset();
    }
    for (const Sample* address : freed) {
        ASSERT_FALSE(Pool::Instance().Holds(address));
    }
    for (std::size_t i = 1; i < made.size(); i += 3) {
        ASSERT_TRUE(Pool::Instance().Holds(made[i].get())) << "record " << i;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The host's tests and fuzz targets rely on AddressSanitizer to report a
// read through the handle of a deleted record: the pool keeps that working.
TEST(RecordPoolDeathTest, ReadOfAFreedRecordIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto record = std::make_unique<Sample>();
    volatile double* const value = &record->values[2];
    record.reset();
    EXPECT_DEATH(static_cast<void>(*value), "use-after-poison");
}
#endif

}  // namespace
