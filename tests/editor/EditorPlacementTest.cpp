// The slot's attachment point: typed and stepped in metres.
#include "EditorPageFixture.h"

#include <ostream>

namespace {

// Each test starts with Sat in slot 1 at (1, 0, -2). The three coordinates differ, so a change
// that lands on the wrong axis is noticed.
class EditorPlacementTest : public EditorPageFixture {
protected:
    // The fixture's setup comes first because it makes the carrier and the page. The slot is then
    // set up through the library, behind the page's back, so Refresh is needed before the edits
    // show it. Index 0 in the library is slot 1 on the page.
    void SetUp() override {
        EditorPageFixture::SetUp();
        ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(carrier->Interface(), 0,
                                                     VECTOR3{1.0, 0.0, -2.0}, VECTOR3{0, 0, 1},
                                                     VECTOR3{0, 1, 0}));
        sat = MakeVessel("Sat");
        Attach(sat, 0);
        dialog_driver::Click(page, ids::kRefresh);
        ASSERT_EQ("1.00", Text(ids::kPos[0]));
    }

    /// The carrier's point of slot 1 as the host has it.
    VECTOR3 HostPoint() const {
        VECTOR3 pos{};
        VECTOR3 dir{};
        VECTOR3 rot{};
        // Read from the carrier's attachment rather than from the library's slot, so a test can
        // tell whether a change reached both.
        carrier->GetAttachmentParams(Slot(0).parentAttachment, pos, dir, rot);
        return pos;
    }

    ObjectHandle sat = nullptr;
};

// One edit of a coordinate and its outcome. The whole point is listed, not just the typed axis, so
// that the other two are seen to stay put.
struct TypedCoordinate {
    int axis;
    const char* typed;
    VECTOR3 stored;
    const char* shown;
    // Counted over the whole edit, not per keystroke.
    std::size_t beeps;
};

// Found by GoogleTest through the type's namespace; a failure then names the case instead of
// dumping its bytes.
void PrintTo(const TypedCoordinate& c, std::ostream* out) {
    *out << "axis " << c.axis << " \"" << c.typed << "\"";
}

class TypedCoordinateTest : public EditorPlacementTest,
                            public ::testing::WithParamInterface<TypedCoordinate> {};

// The stored value and the text are checked apart, because the page can take a number and still
// rewrite what was typed: "2.5" is stored as 2.5 and shown as "2.50".
TEST_P(TypedCoordinateTest, MovesTheSlotsPointOrSaysWhyNot) {
    const TypedCoordinate& c = GetParam();
    Type(ids::kPos[c.axis], c.typed);

    EXPECT_TRUE(VectorNear(c.stored, Slot(0).pos, 1e-12));
    EXPECT_TRUE(VectorNear(c.stored, HostPoint(), 1e-12));
    EXPECT_EQ(c.shown, Text(ids::kPos[c.axis]));
    EXPECT_EQ(c.beeps, Beeps());
}

INSTANTIATE_TEST_SUITE_P(
    , TypedCoordinateTest,
    ::testing::Values(
        TypedCoordinate{1, "2.50", VECTOR3{1.0, 2.5, -2.0}, "2.50", 0},
        // Moved, but written otherwise than the page writes it.
        TypedCoordinate{1, "2.5", VECTOR3{1.0, 2.5, -2.0}, "2.50", 1},
        // Limited to 999.99, and the text then differs.
        TypedCoordinate{2, "1500", VECTOR3{1.0, 0.0, 999.99}, "999.99", 2},
        TypedCoordinate{0, "-1500", VECTOR3{-999.99, 0.0, -2.0}, "-999.99", 2},
        // The stored value written otherwise: no move, and the text differs.
        TypedCoordinate{0, "1.0", VECTOR3{1.0, 0.0, -2.0}, "1.00", 2},
        // Emptied: left alone until the user types something.
        TypedCoordinate{0, "", VECTOR3{1.0, 0.0, -2.0}, "", 0}));

// One press of an arrow from the starting point. A coarse step is 1 m and a fine one 0.1 m: x goes
// from 1.0 to 2.0 or 1.1, and z goes from -2.0 down to -3.0.
struct Stepped {
    int axis;
    bool coarse;
    bool up;
    double stored;
    const char* shown;
};

void PrintTo(const Stepped& s, std::ostream* out) {
    *out << "axis " << s.axis << (s.coarse ? " coarse" : " fine") << (s.up ? " up" : " down");
}

class SteppedCoordinateTest : public EditorPlacementTest,
                              public ::testing::WithParamInterface<Stepped> {};

// Unlike typing, a step gives a text in the page's own form, so no case beeps.
TEST_P(SteppedCoordinateTest, TheArrowsStepTheCoordinate) {
    const Stepped& s = GetParam();
    const int upDown = s.coarse ? ids::kPosCoarse[s.axis] : ids::kPosFine[s.axis];
    if (s.up) {
        PressUp(upDown);
    } else {
        PressDown(upDown);
    }

    // Lets the axis number pick the member, as it picks the control ids.
    const double stored[] = {Slot(0).pos.x, Slot(0).pos.y, Slot(0).pos.z};
    // A tolerance is needed because 0.1 has no exact binary form.
    EXPECT_NEAR(s.stored, stored[s.axis], 1e-12);
    EXPECT_EQ(s.shown, Text(ids::kPos[s.axis]));
    EXPECT_EQ(0u, Beeps());
}

INSTANTIATE_TEST_SUITE_P(, SteppedCoordinateTest,
                         ::testing::Values(Stepped{0, true, true, 2.0, "2.00"},
                                           Stepped{0, false, true, 1.1, "1.10"},
                                           Stepped{1, false, false, -0.1, "-0.10"},
                                           Stepped{2, true, false, -3.0, "-3.00"}));

// An empty edit gives the step no number to start from. The stored 1.0 must not be used in its
// place, or the press would bring back a text the user has just removed.
TEST_F(EditorPlacementTest, AnEmptiedCoordinateIsNotStepped) {
    Type(ids::kPos[0], "");
    PressUp(ids::kPosCoarse[0]);

    EXPECT_EQ("", Text(ids::kPos[0]));
    EXPECT_DOUBLE_EQ(1.0, Slot(0).pos.x);
    EXPECT_EQ(0u, Beeps());
}

// Slot 2 holds no payload, so its placement controls are disabled. The arrow is pressed all the
// same, and must neither change the text nor beep.
TEST_F(EditorPlacementTest, TheArrowsOfAnEmptySlotDoNothing) {
    Type(ids::kSlotEdit, "2");
    ASSERT_FALSE(Enabled(ids::kPosCoarse[0]));
    const std::string before = Text(ids::kPos[0]);

    PressUp(ids::kPosCoarse[0]);

    EXPECT_EQ(before, Text(ids::kPos[0]));
    EXPECT_EQ(0u, Beeps());
}

}  // namespace
