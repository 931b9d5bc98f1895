// The slot number: typed, stepped and checked against the carrier's slots.
#include "EditorPageFixture.h"

#include <ostream>

namespace {

// Only slots 5 and 10 of the ten are filled, so the selected payload shows which slot the page
// really moved to, apart from the number in the edit.
class EditorSlotNumberTest : public EditorPageFixture {
protected:
    // The library counts from 0, so indexes 4 and 9 are slots 5 and 10. Refresh is not clicked: a
    // new slot number has to bring up its payload by itself.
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

// Checks the number, the beeps and the list together, since a corrected number with the list of
// another slot would be wrong too.
TEST_P(TypedSlotTest, IsShownOrCorrectedToTheNearestSlot) {
    const TypedSlot& typed = GetParam();
    Type(ids::kSlotEdit, typed.typed);

    EXPECT_EQ(typed.shown, Text(ids::kSlotEdit));
    EXPECT_EQ(typed.beeps, Beeps());
    const std::vector<std::string> entries = Entries();
    // Both bounds are asserted before the selection is used as an index; a list without a
    // selection would give -1.
    ASSERT_LT(Selection(), static_cast<int>(entries.size()));
    ASSERT_GE(Selection(), 0);
    EXPECT_EQ(typed.payload != nullptr ? typed.payload : kNone, entries[Selection()]);
}

// With ten slots, 15 and 1000 come down to 10, while 0, -3 and an empty text become 1. Each
// correction beeps once, and a valid number is silent.
INSTANTIATE_TEST_SUITE_P(, TypedSlotTest,
                         ::testing::Values(TypedSlot{"5", "5", 0, "InSlot5"},
                                           TypedSlot{"0", "1", 1, nullptr},
                                           TypedSlot{"15", "10", 1, "InSlot10"},
                                           TypedSlot{"", "1", 1, nullptr},
                                           TypedSlot{"-3", "1", 1, nullptr},
                                           TypedSlot{"1000", "10", 1, "InSlot10"}));

// The limit is raised while the page is open, so the page has to go by the carrier's present
// number of slots and not by the ten it opened with.
TEST_F(EditorSlotNumberTest, TheLastOfAHundredSlotsCanBeTyped) {
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 100);
    Attach(MakeVessel("InSlot100"), 99);

    Type(ids::kSlotEdit, "100");
    EXPECT_EQ("100", Text(ids::kSlotEdit));
    EXPECT_EQ("InSlot100", Entries()[Selection()]);
    EXPECT_EQ(0u, Beeps());

    Type(ids::kSlotEdit, "150");
    EXPECT_EQ("100", Text(ids::kSlotEdit));
    // Beeps add up over a test. The valid "100" gave none, so this one belongs to the correction
    // of 150.
    EXPECT_EQ(1u, Beeps());
}

/// On a carrier of a hundred slots: the slot typed first, then what the
/// user does on the slot edit or its arrows.
struct HundredthSlot {
    // Has to be a valid slot, because a beep from typing it would be counted in beeps as well.
    const char* start;
    enum class Act { Type, Up, Down } act;
    const char* typed;  ///< for Act::Type
    const char* shown;
    std::size_t beeps;
    const char* payload;
};

// The words follow the order of Act, whose value is the index. The arrow cases have a null text,
// which must not be streamed, so an empty string takes its place.
void PrintTo(const HundredthSlot& t, std::ostream* out) {
    const char* acts[] = {"type", "up", "down"};
    *out << t.start << ", " << acts[static_cast<int>(t.act)] << " " << (t.typed ? t.typed : "");
}

class HundredthSlotTest : public EditorSlotNumberTest,
                          public ::testing::WithParamInterface<HundredthSlot> {};

// The two last slots hold different vessels, so a step that is off by one shows in the payload as
// well as in the number.
TEST_P(HundredthSlotTest, IsReachedByTypingAndByTheArrows) {
    const HundredthSlot& c = GetParam();
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 100);
    Attach(MakeVessel("InSlot99"), 98);
    Attach(MakeVessel("InSlot100"), 99);
    Type(ids::kSlotEdit, c.start);
    switch (c.act) {
    case HundredthSlot::Act::Type:
        Type(ids::kSlotEdit, c.typed);
        break;
    case HundredthSlot::Act::Up:
        PressUp(ids::kSlotStep);
        break;
    case HundredthSlot::Act::Down:
        PressDown(ids::kSlotStep);
        break;
    }

    EXPECT_EQ(c.shown, Text(ids::kSlotEdit));
    EXPECT_EQ(c.beeps, Beeps());
    ASSERT_GE(Selection(), 0);
    EXPECT_EQ(c.payload, Entries()[Selection()]);
    // The slot reached is filled in every case, so its placement can be edited.
    EXPECT_TRUE(Enabled(ids::kPos[0]));
}

using Act = HundredthSlot::Act;
// Stepping up from 99 reaches 100 silently. Another step up stays at 100 and beeps, as does typing
// 101, which is brought back to 100.
INSTANTIATE_TEST_SUITE_P(, HundredthSlotTest,
                         ::testing::Values(HundredthSlot{"1", Act::Type, "100", "100", 0, "InSlot100"},
                                           HundredthSlot{"99", Act::Up, nullptr, "100", 0, "InSlot100"},
                                           HundredthSlot{"100", Act::Up, nullptr, "100", 1, "InSlot100"},
                                           HundredthSlot{"100", Act::Down, nullptr, "99", 0, "InSlot99"},
                                           HundredthSlot{"1", Act::Type, "101", "100", 1, "InSlot100"}));

// The beep count runs on through the test: the first press down goes from 2 to 1 silently, the
// second finds no slot below 1 and gives the first beep, and the press up at slot 10 gives the
// second.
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
