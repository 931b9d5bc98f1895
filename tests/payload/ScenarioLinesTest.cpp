// The carrier's scenario lines: what a save writes and what loading a line
// puts into the slots and the jettison state.

#include "CarrierWithPayloads.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using holdrix::PayloadSlot;

// Saving is tested on the lines a whole scenario save yields for the carrier. Loading is tested by
// passing single lines to Offer, whose result tells whether the library took the line, and then
// reading the slots, flags and host attachment points it left.
class ScenarioLinesTest : public CarrierWithPayloads {
protected:
    std::vector<SavedLine> SavedCarrierLines() {
        return LibraryLines(headless::SaveScenario(), "Carrier");
    }

    /// The carrier's to-child point that the library created for `slot`.
    void ExpectCarrierPoint(int slot, VECTOR3 pos, VECTOR3 dir, VECTOR3 rot) {
        const PayloadSlot& s = Record().slots[slot];
        // A fatal assertion leaves only this helper, not the calling test, but it does keep the
        // null handle out of the queries below.
        ASSERT_NE(s.parentAttachment, nullptr);
        VECTOR3 p{}, d{}, r{};
        CarrierVessel()->GetAttachmentParams(s.parentAttachment, p, d, r);
        EXPECT_TRUE(VectorNear(pos, p));
        EXPECT_TRUE(VectorNear(dir, d));
        EXPECT_TRUE(VectorNear(rot, r));
        EXPECT_STREQ(CarrierVessel()->GetAttachmentId(s.parentAttachment), "QHX");
    }
};

// ---- save

TEST_F(ScenarioLinesTest, SavesOccupiedSlotsByIndexThenJettisonState) {
    AddPayload("SatA", 0);
    AddPayload("SatD", 3);
    const std::vector<SavedLine> lines = SavedCarrierLines();
    // Two payload lines and two jettison lines. The empty slots 1 and 2 between the payloads
    // produce nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].key, "PL_DESCRIPTION");
    // Comparing rfind with position 0 is a prefix test. The blank after the name makes sure the
    // name ends there, and the last two characters hold the slot index.
    EXPECT_EQ(lines[0].value.rfind("SatA ", 0), 0u) << lines[0].value;
    EXPECT_EQ(lines[0].value.substr(lines[0].value.size() - 2), " 0");
    EXPECT_EQ(lines[1].key, "PL_DESCRIPTION");
    EXPECT_EQ(lines[1].value.rfind("SatD ", 0), 0u) << lines[1].value;
    EXPECT_EQ(lines[1].value.substr(lines[1].value.size() - 2), " 3");
    EXPECT_EQ(lines[2].key, "IN_JETTISON");
    EXPECT_EQ(lines[2].value, "0 0");
    EXPECT_EQ(lines[3].key, "J_MARKER");
    // The timer is compared as a number, so its written format is not fixed by this test.
    EXPECT_EQ(std::strtod(lines[3].value.c_str(), nullptr), 0.0);
}

TEST_F(ScenarioLinesTest, ExampleLineOfSat1InSlot2) {
    AddPayload("Sat1", 2);
    const std::vector<SavedLine> lines = SavedCarrierLines();
    ASSERT_FALSE(lines.empty());
    // The order is name, position with three decimals, child direction and child rotation with
    // four, then the index. The child direction is the slot's direction (0, 0, 1) negated, and
    // negating 0.0 gives -0.0, hence the minus signs before the zeros.
    EXPECT_EQ(lines[0].value,
              "Sat1 0.000 0.000 0.000 -0.0000 -0.0000 -1.0000 0.0000 1.0000 0.0000 2");
}

TEST_F(ScenarioLinesTest, CarrierWithoutPayloadsWritesOnlyJettisonState) {
    Record().inJettison = true;
    Record().jettisonReleased = false;
    Record().jettisonTimer = 2.5;
    const std::vector<SavedLine> lines = SavedCarrierLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].key, "IN_JETTISON");
    EXPECT_EQ(lines[0].value, "1 0");
    EXPECT_EQ(lines[1].key, "J_MARKER");
    EXPECT_DOUBLE_EQ(std::strtod(lines[1].value.c_str(), nullptr), 2.5);
}

// Index 10 equals the lowered maximum and is the first one excluded, while 12 lies clearly beyond
// it. In both cases "Low" is the first of three lines, followed by the two jettison lines.
TEST_F(ScenarioLinesTest, PayloadAboveMaximumIsNotSaved) {
    for (const int high : {10, 12}) {
        SCOPED_TRACE(high);
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier");
        Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 20);
        AddPayload("High", high);
        AddPayload("Low", 1);
        Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 10);
        const std::vector<SavedLine> lines = SavedCarrierLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].value.rfind("Low ", 0), 0u) << lines[0].value;
    }
}

TEST_F(ScenarioLinesTest, AllHundredSlotsAreSavedAndNoneBeyond) {
    // Defaults that are no null bytes, so that a slot read past the last one
    // would not pass for an empty slot.
    ASSERT_TRUE(Holdrix::SetDefaultAttachmentParams(CarrierVessel(), {1.1, 2.2, 3.3},
                                                    {0.1, 0.2, 1.0}, {0.3, 1.0, 0.0}));
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 100);
    AddPayload("First", 0);
    AddPayload("Last", 99);
    const std::vector<SavedLine> lines = SavedCarrierLines();
    // Slots 0 and 99 give two lines and the jettison state gives two more, so a fifth line would
    // mean that an empty slot or memory past the table was written.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].value.rfind("First ", 0), 0u) << lines[0].value;
    EXPECT_EQ(lines[1].value.rfind("Last ", 0), 0u) << lines[1].value;
    // The index has two digits here, so three characters are compared with the blank.
    EXPECT_EQ(lines[1].value.substr(lines[1].value.size() - 3), " 99");
    EXPECT_EQ(lines[2].key, "IN_JETTISON");
}

TEST_F(ScenarioLinesTest, SlotWithoutNameIsNotSaved) {
    // A nameless value would start with a blank and read back shifted.
    ASSERT_TRUE(Offer("PL_DESCRIPTION"));
    Record().slots[0].payload = MakeVessel("Stand");
    AddPayload("Named", 1);
    const std::vector<SavedLine> lines = SavedCarrierLines();
    // The vessel was put into the slot by hand and not attached, so the handle is taken out again
    // once the save is done.
    Record().slots[0].payload = nullptr;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].value.rfind("Named ", 0), 0u) << lines[0].value;
}

TEST_F(ScenarioLinesTest, UnregisteredCarrierWritesNoLibraryLines) {
    AddPayload("SatA", 0);
    // Once the carrier is unregistered, neither the payload in slot 0 nor the jettison state is
    // written, although the carrier itself still exists.
    Holdrix::delete_hx(CarrierVessel());
    EXPECT_TRUE(SavedCarrierLines().empty());
}

TEST_F(ScenarioLinesTest, LoadedPositionIsWrittenUnlimitedAndReadBackUnchanged) {
    // The last field selects slot 4. The child direction is loaded as 0 0 1, so its zeros are
    // positive and are saved without the minus sign that a negated default shows.
    ASSERT_TRUE(Offer("PL_DESCRIPTION Big 1234.5 -0.25 0 0 0 1 0 1 0 4"));
    // Mark the slot occupied so that it is saved; the vessel itself is not needed.
    ObjectHandle stand = MakeVessel("Stand");
    Record().slots[4].payload = stand;
    const std::vector<SavedLine> lines = SavedCarrierLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].value, "Big 1234.500 -0.250 0.000 0.0000 0.0000 1.0000 0.0000 1.0000 0.0000 4");
    Record().slots[4].payload = nullptr;

    ASSERT_TRUE(Offer("PL_DESCRIPTION " + lines[0].value));
    // Exact equality is justified because 1234.5 is exact in binary and three decimals lose
    // nothing of it.
    EXPECT_EQ(Record().slots[4].pos.x, 1234.5);
}

TEST_F(ScenarioLinesTest, HugeNumbersAndLongestNameAreWrittenInFull) {
    const std::string name(256, 'N');
    Record().slots[0].payload = MakeVessel("Stand");
    // The copy takes 257 bytes, the 256 characters and the terminating null, so the name buffer
    // must hold at least that many.
    std::memcpy(Record().slots[0].payloadName, name.c_str(), name.size() + 1);
    Record().slots[0].pos = VECTOR3{-1e300, 1e300, -1.7976931348623157e308};
    Record().slots[0].childDir = VECTOR3{-1.7976931348623157e308, 1e300, -1e300};
    const std::vector<SavedLine> lines = SavedCarrierLines();
    Record().slots[0].payload = nullptr;
    ASSERT_FALSE(lines.empty());
    const std::string& value = lines[0].value;
    EXPECT_EQ(value.substr(0, 257), name + " ");
    // Every integer digit of the numbers is there, and the index closes the value.
    EXPECT_GT(value.size(), 256u + 3 * 300u + 3 * 300u);
    EXPECT_EQ(value.substr(value.size() - 2), " 0");
    ASSERT_TRUE(Offer("PL_DESCRIPTION " + value));
    // With all integer digits written, even the largest finite double reads back to the same
    // value.
    EXPECT_EQ(Record().slots[0].pos.z, -1.7976931348623157e308);
    EXPECT_EQ(Record().slots[0].childDir.y, 1e300);
}

TEST_F(ScenarioLinesTest, NameWithBlankIsSavedWhole) {
    AddPayload("Deep Space", 0);
    const std::vector<SavedLine> lines = SavedCarrierLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].value.rfind("Deep Space 0.000 ", 0), 0u) << lines[0].value;
}

// ---- load of PL_DESCRIPTION

TEST_F(ScenarioLinesTest, LineTakesItsSlotAndCreatesTheCarrierPointAtOnce) {
    // The fields are the name, position 1 2 3, child direction 0 1 0, child rotation 1 0 0 and
    // slot 4. No vessel is bound yet, so the slot's payload stays null while its name is already
    // known.
    ASSERT_TRUE(Offer("PL_DESCRIPTION Sat1 1 2 3 0 1 0 1 0 0 4"));
    const PayloadSlot& s = Record().slots[4];
    EXPECT_STREQ(s.payloadName, "Sat1");
    EXPECT_EQ(s.payload, nullptr);
    EXPECT_TRUE(VectorNear({1, 2, 3}, s.pos));
    EXPECT_TRUE(VectorNear({0, 1, 0}, s.childDir));
    EXPECT_TRUE(VectorNear({1, 0, 0}, s.childRot));
    EXPECT_EQ(Record().loadedSlots, 1);
    // The carrier's point takes the position from the line but the direction and rotation from the
    // slot, here the defaults. The line's own direction and rotation go to the child fields
    // instead.
    ExpectCarrierPoint(4, {1, 2, 3}, {0, 0, 1}, {0, 1, 0});
    EXPECT_EQ(CarrierVessel()->AttachmentCount(false), 1u);
    for (int i = 0; i < 10; ++i) {
        if (i != 4) {
            EXPECT_EQ(Record().slots[i].parentAttachment, nullptr) << i;
            EXPECT_STREQ(Record().slots[i].payloadName, "") << i;
        }
    }
}

TEST_F(ScenarioLinesTest, KeyIsMatchedInAnyCase) {
    const char* lines[] = {"pl_description Lower 0 0 0 0 0 -1 0 1 0 0",
                           "Pl_Description Mixed 0 0 0 0 0 -1 0 1 0 1"};
    for (const char* line : lines) {
        EXPECT_TRUE(Offer(line)) << line;
    }
    EXPECT_STREQ(Record().slots[0].payloadName, "Lower");
    EXPECT_STREQ(Record().slots[1].payloadName, "Mixed");
}

// A line without an index goes to the slot numbered by the count of lines loaded so far, so the
// three names land in 0, 1 and 2.
TEST_F(ScenarioLinesTest, LinesWithoutIndexFillSlotsInTurn) {
    for (const char* name : {"A", "B", "C"}) {
        ASSERT_TRUE(Offer(std::string("PL_DESCRIPTION ") + name + " 0 0 0 0 0 -1 0 1 0"));
    }
    EXPECT_STREQ(Record().slots[0].payloadName, "A");
    EXPECT_STREQ(Record().slots[1].payloadName, "B");
    EXPECT_STREQ(Record().slots[2].payloadName, "C");
    EXPECT_EQ(Record().loadedSlots, 3);
}

TEST_F(ScenarioLinesTest, IndexedLineCountsTowardsTheNextUnindexedSlot) {
    ASSERT_TRUE(Offer("PL_DESCRIPTION A 0 0 0 0 0 -1 0 1 0 7"));
    // After one loaded line the count is 1, so "B" goes to slot 1. It does not continue after slot
    // 7, nor does it fall back to the free slot 0.
    ASSERT_TRUE(Offer("PL_DESCRIPTION B"));
    EXPECT_STREQ(Record().slots[7].payloadName, "A");
    EXPECT_STREQ(Record().slots[1].payloadName, "B");
}

TEST_F(ScenarioLinesTest, IndexOutsideUsableSlotsIsTakenAndDropped) {
    // Beyond int the index is out of range too, the same on every target.
    for (const char* index : {"10", "-1", "99", "2147483647", "2147483648", "-2147483649",
                              "4294967299", "4294967296", "99999999999999999999999"}) {
        EXPECT_TRUE(Offer(std::string("PL_DESCRIPTION Far 0 0 0 0 0 -1 0 1 0 ") + index))
            << index;
    }
    // A dropped line does not count as loaded, so it does not shift the slot of a later line
    // without an index.
    EXPECT_EQ(Record().loadedSlots, 0);
    EXPECT_EQ(CarrierVessel()->AttachmentCount(false), 0u);
    for (const PayloadSlot& s : Record().slots) {
        EXPECT_STREQ(s.payloadName, "");
    }
}

// Such a line is refused, unlike one with a bad index, which is taken and dropped. The number
// check comes first: the line with nan and index 10 is refused too. 1e999 and 1e400 overflow to
// infinity when read, and a line cut short after its first number is checked just the same.
TEST_F(ScenarioLinesTest, LineWithANonFiniteNumberIsNotTaken) {
    const char* lines[] = {
        "PL_DESCRIPTION Bad nan 0 0 0 0 -1 0 1 0 1",
        "PL_DESCRIPTION Bad 0 inf 0 0 0 -1 0 1 0 1",
        "PL_DESCRIPTION Bad 0 0 -inf 0 0 -1 0 1 0",
        "PL_DESCRIPTION Bad 0 0 0 NAN 0 -1 0 1 0 1",
        "PL_DESCRIPTION Bad 0 0 0 0 0 -1e999 0 1 0 1",
        "PL_DESCRIPTION Bad 0 0 0 0 0 -1 0 1 infinity 1",
        "PL_DESCRIPTION Bad 0 0 0 0 0 -1 0 1 nan 10",
        "PL_DESCRIPTION Bad 1e400",
    };
    for (const char* line : lines) {
        EXPECT_FALSE(Offer(line)) << line;
    }
    EXPECT_EQ(Record().loadedSlots, 0);
    EXPECT_EQ(CarrierVessel()->AttachmentCount(false), 0u);
    for (const PayloadSlot& s : Record().slots) {
        EXPECT_STREQ(s.payloadName, "");
    }
    // Finite numbers of any size are still taken as read.
    EXPECT_TRUE(Offer("PL_DESCRIPTION Big 1e308 -1e308 0 0 0 -1 0 1 0 1"));
    EXPECT_EQ(Record().slots[1].pos.x, 1e308);
}

TEST_F(ScenarioLinesTest, MissingFieldsKeepTheSlotImage) {
    VECTOR3 pos{7, 8, 9};
    VECTOR3 dir{0, 1, 0};
    VECTOR3 rot{1, 0, 0};
    // These defaults differ from the initial slot values, which shows where each missing field
    // comes from: y and z of the position come from defaultPos, while the child direction and
    // rotation keep the slot's initial values and ignore defaultDir and defaultRot.
    Record().defaultPos = pos;
    Record().defaultDir = dir;
    Record().defaultRot = rot;
    ASSERT_TRUE(Offer("PL_DESCRIPTION Short 5"));
    const PayloadSlot& s = Record().slots[0];
    EXPECT_STREQ(s.payloadName, "Short");
    EXPECT_TRUE(VectorNear({5, 8, 9}, s.pos));
    EXPECT_TRUE(VectorNear({0, 0, -1}, s.childDir));
    // VectorNear cannot tell -0.0 from 0.0, so the sign is checked separately. It decides whether
    // a later save writes "-0.0000".
    EXPECT_TRUE(std::signbit(s.childDir.x));
    EXPECT_TRUE(VectorNear({0, 1, 0}, s.childRot));
    EXPECT_EQ(s.rotationAngles.x, -500.0);
    EXPECT_EQ(Record().loadedSlots, 1);
}

TEST_F(ScenarioLinesTest, SlotKeepsTheDirectionTheVesselGaveIt) {
    // The direction and rotation are set before the line arrives, because the line creates the
    // point at once from whatever the slot holds then.
    Record().slots[1].dir = VECTOR3{1, 0, 0};
    Record().slots[1].rot = VECTOR3{0, 0, 1};
    ASSERT_TRUE(Offer("PL_DESCRIPTION Side 2 0 0 0 0 -1 0 1 0 1"));
    EXPECT_TRUE(VectorNear({1, 0, 0}, Record().slots[1].dir));
    EXPECT_TRUE(VectorNear({0, 0, 1}, Record().slots[1].rot));
    ExpectCarrierPoint(1, {2, 0, 0}, {1, 0, 0}, {0, 0, 1});
}

TEST_F(ScenarioLinesTest, LaterLineForTheSameSlotReplacesTheEarlier) {
    ASSERT_TRUE(Offer("PL_DESCRIPTION First 1 0 0 0 0 -1 0 1 0 2"));
    ASSERT_TRUE(Offer("PL_DESCRIPTION Second 3 0 0 0 0 -1 0 1 0 2"));
    EXPECT_STREQ(Record().slots[2].payloadName, "Second");
    // The earlier line's point, unused, is gone from the host.
    ASSERT_EQ(CarrierVessel()->AttachmentCount(false), 1u);
    // The one remaining point must be the one the slot refers to, otherwise the slot would hold a
    // handle to a deleted point.
    EXPECT_EQ(CarrierVessel()->GetAttachmentHandle(false, 0), Record().slots[2].parentAttachment);
    ExpectCarrierPoint(2, {3, 0, 0}, {0, 0, 1}, {0, 1, 0});

    // However many lines name the slot, it has one point.
    for (int line = 0; line < 1000; ++line) {
        // The position's x changes with each line, so the 999 expected below proves that the last
        // line won and that its point was placed anew.
        ASSERT_TRUE(Offer("PL_DESCRIPTION Again " + std::to_string(line) + " 0 0 0 0 -1 0 1 0 2"));
    }
    EXPECT_EQ(CarrierVessel()->AttachmentCount(false), 1u);
    EXPECT_EQ(headless::AttachmentPointCount(), 1u);
    ExpectCarrierPoint(2, {999, 0, 0}, {0, 0, 1}, {0, 1, 0});
}

TEST_F(ScenarioLinesTest, NameIsReadOnlyUpToTheFirstBlank) {
    ASSERT_TRUE(Offer("PL_DESCRIPTION Deep Space 1 2 3 0 0 1 1 0 0 5"));
    // "Space" is no number: every field after the name keeps its value.
    const PayloadSlot& s = Record().slots[0];
    // Reading stops at "Space", so the closing 5 is not reached as an index and the line falls to
    // slot 0 by the count.
    EXPECT_STREQ(s.payloadName, "Deep");
    EXPECT_TRUE(VectorNear({0, 0, 0}, s.pos));
    EXPECT_TRUE(VectorNear({0, 0, -1}, s.childDir));
    EXPECT_STREQ(Record().slots[5].payloadName, "");
}

TEST_F(ScenarioLinesTest, LongestNameIsKeptWhole) {
    const std::string name(256, 'x');
    // A name of exactly 256 characters fits, so the numbers after it are read in their places and
    // the index 3 is honoured.
    ASSERT_TRUE(Offer("PL_DESCRIPTION " + name + " 1 2 3 0 0 1 1 0 0 3"));
    const PayloadSlot& s = Record().slots[3];
    EXPECT_EQ(std::string(s.payloadName), name);
    EXPECT_TRUE(VectorNear({1, 2, 3}, s.pos));
}

TEST_F(ScenarioLinesTest, LongerNameIsCutAndItsRestFailsAsANumber) {
    // The name has 556 characters. The first 256 are kept, and the remaining 300 are then met
    // where the first number should be, so the position keeps its defaults and the index 3 goes
    // unread, leaving slot 0.
    const std::string name = std::string(256, 'y') + std::string(300, 'z');
    ASSERT_TRUE(Offer("PL_DESCRIPTION " + name + " 1 2 3 0 0 1 1 0 0 3"));
    const PayloadSlot& s = Record().slots[0];
    EXPECT_EQ(std::string(s.payloadName), std::string(256, 'y'));
    EXPECT_TRUE(VectorNear({0, 0, 0}, s.pos));
    EXPECT_STREQ(Record().slots[3].payloadName, "");
    // The neighbouring slot's fields are intact.
    EXPECT_STREQ(Record().slots[1].payloadName, "");
    EXPECT_TRUE(VectorNear({0, 0, 1}, Record().slots[1].dir));
}

TEST_F(ScenarioLinesTest, NumbersAreNotLimited) {
    // The values are well past any plausible vessel size, and one is in exponent form. Both must
    // reach the slot and the host's point unclamped.
    ASSERT_TRUE(Offer("PL_DESCRIPTION Far 5000 -1e6 0 0 0 -1 0 1 0 0"));
    EXPECT_TRUE(VectorNear({5000, -1e6, 0}, Record().slots[0].pos));
    ExpectCarrierPoint(0, {5000, -1e6, 0}, {0, 0, 1}, {0, 1, 0});
}

// ---- load of the jettison state and other lines

struct JettisonLineCase {
    const char* line;
    bool inJettison;
    bool released;
};

TEST_F(ScenarioLinesTest, JettisonLineSetsBothFlags) {
    // Any nonzero number counts as true, so 7 and -2 set a flag. A missing field gives false, and
    // an unreadable one ends the reading: in "x 1" the 1 is not reached and both flags are false.
    const JettisonLineCase cases[] = {
        {"IN_JETTISON 1 0", true, false},  {"IN_JETTISON 1 1", true, true},
        {"IN_JETTISON 0 1", false, true},  {"in_jettison 1 1", true, true},
        {"IN_JETTISON 7", true, false},    {"IN_JETTISON", false, false},
        {"IN_JETTISON x 1", false, false}, {"IN_JETTISON -2 3", true, true},
    };
    for (const JettisonLineCase& c : cases) {
        // Both flags start opposite to the expected result, so a line that left one of them alone
        // would fail.
        Record().inJettison = !c.inJettison;
        Record().jettisonReleased = !c.released;
        EXPECT_TRUE(Offer(c.line)) << c.line;
        EXPECT_EQ(Record().inJettison, c.inJettison) << c.line;
        EXPECT_EQ(Record().jettisonReleased, c.released) << c.line;
    }
}

TEST_F(ScenarioLinesTest, JettisonLineWithAFieldBeyondIntChangesNothing) {
    // 4294967296 would wrap to 0 in 32 bits. One field out of range voids the whole line, so the
    // valid 1 beside it is not applied either, though the line still counts as taken.
    const char* lines[] = {"IN_JETTISON 4294967296 1", "IN_JETTISON 1 4294967296",
                           "IN_JETTISON -2147483649 0", "IN_JETTISON 0 99999999999999999999"};
    // Both starting patterns are tried, because a wrongly written flag could happen to match the
    // value it already had in one of them.
    for (const bool before : {false, true}) {
        for (const char* line : lines) {
            Record().inJettison = before;
            Record().jettisonReleased = !before;
            EXPECT_TRUE(Offer(line)) << line;
            EXPECT_EQ(Record().inJettison, before) << line;
            EXPECT_EQ(Record().jettisonReleased, !before) << line;
        }
    }
    // The limits of int themselves are read.
    EXPECT_TRUE(Offer("IN_JETTISON 2147483647 -2147483648"));
    EXPECT_TRUE(Record().inJettison);
    EXPECT_TRUE(Record().jettisonReleased);
}

TEST_F(ScenarioLinesTest, TimerLineSetsTheTimerOrKeepsIt) {
    EXPECT_TRUE(Offer("J_MARKER 2.5"));
    EXPECT_EQ(Record().jettisonTimer, 2.5);
    // A timer line without a number leaves the 2.5 in place, whereas an IN_JETTISON line without
    // numbers clears its flags.
    EXPECT_TRUE(Offer("j_marker"));
    EXPECT_EQ(Record().jettisonTimer, 2.5);
    EXPECT_TRUE(Offer("J_MARKER -1e-3"));
    EXPECT_EQ(Record().jettisonTimer, -1e-3);
}

TEST_F(ScenarioLinesTest, OtherLinesAreLeftToTheVessel) {
    // The shortened keys show that the whole key has to match and a common beginning is not
    // enough. An empty line is declined as well.
    for (const char* line : {"NAVFREQ 0 0", "PL_DESC Sat1", "J_MARK 1", "IN_JETT 1 1", ""}) {
        EXPECT_FALSE(Offer(line)) << line;
    }
    EXPECT_EQ(Record().loadedSlots, 0);
    EXPECT_FALSE(Record().inJettison);
    EXPECT_EQ(CarrierVessel()->AttachmentCount(false), 0u);
}

}  // namespace
