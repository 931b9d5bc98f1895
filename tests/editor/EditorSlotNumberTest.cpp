// The slot number: typed, stepped and checked against the carrier's slots.
#include "EditorPageFixture.h"

#include <ostream>

namespace {

class EditorSlotNumberTest : public EditorPageFixture {
protected:
    void SetUp() override {
        EditorPageFixture::SetUp();
        Attach(MakeVessel("InSlot5"), 4);
        Attach(MakeVessel("InSlot10"), 9);
    }
};

struct TypedSlot {
    const char* typed;
    const char* shown;
    std::size_t beeps;
    const char* payload;  ///< the vessel selected in the list, or null for "none"
};

void PrintTo(const TypedSlot& t, std::ostream* out) {
    *out << "\"" << t.typed << "\"";
}

class TypedSlotTest : public EditorSlotNumberTest,
                      public ::testing::WithParamInterface<TypedSlot> {};

TEST_P(TypedSlotTest, IsShownOrCorrectedToTheNearestSlot) {
    const TypedSlot& typed = GetParam();
    Type(ids::kSlotEdit, typed.typed);

    EXPECT_EQ(typed.shown, Text(ids::kSlotEdit));
    EXPECT_EQ(typed.beeps, Beeps());
    const std::vector<std::string> entries = Entries();
    ASSERT_LT(Selection(), static_cast<int>(entries.size()));
    ASSERT_GE(Selection(), 0);
    EXPECT_EQ(typed.payload != nullptr ? typed.payload : kNone, entries[Selection()]);
}

INSTANTIATE_TEST_SUITE_P(, TypedSlotTest,
                         ::testing::Values(TypedSlot{"5", "5", 0, "InSlot5"},
                                           TypedSlot{"0", "1", 1, nullptr},
                                           TypedSlot{"15", "10", 1, "InSlot10"},
                                           TypedSlot{"", "1", 1, nullptr},
                                           TypedSlot{"-3", "1", 1, nullptr},
                                           TypedSlot{"1000", "10", 1, "InSlot10"}));

TEST_F(EditorSlotNumberTest, TheLastOfAHundredSlotsCanBeTyped) {
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 100);
    Attach(MakeVessel("InSlot100"), 99);

    Type(ids::kSlotEdit, "100");
    EXPECT_EQ("100", Text(ids::kSlotEdit));
    EXPECT_EQ("InSlot100", Entries()[Selection()]);
    EXPECT_EQ(0u, Beeps());

    Type(ids::kSlotEdit, "150");
    EXPECT_EQ("100", Text(ids::kSlotEdit));
    EXPECT_EQ(1u, Beeps());
}

TEST_F(EditorSlotNumberTest, TheArrowsStepTheSlotWithinTheSlots) {
    PressUp(ids::kSlotStep);
    EXPECT_EQ("2", Text(ids::kSlotEdit));
    EXPECT_EQ(0u, Beeps());

    PressDown(ids::kSlotStep);
    PressDown(ids::kSlotStep);
    EXPECT_EQ("1", Text(ids::kSlotEdit));
    EXPECT_EQ(1u, Beeps());

    Type(ids::kSlotEdit, "10");
    PressUp(ids::kSlotStep);
    EXPECT_EQ("10", Text(ids::kSlotEdit));
    EXPECT_EQ(2u, Beeps());
    EXPECT_EQ("InSlot10", Entries()[Selection()]);
}

}  // namespace
