// The payload's turn in its slot: typed and stepped in whole degrees.
#include "EditorPage.h"
#include "EditorPageFixture.h"

#include <ostream>

namespace {

// Radians in one degree: the tests multiply by it to set angles and StoredDegrees divides by it to
// read them.
constexpr double kRadiansPerDegree = 0.017453292519943278;

// Starts with a payload in the first slot. The attachment is made through the library, which the
// open page does not notice, so Refresh is clicked to make it show the payload and its angles.
class EditorOrientationTest : public EditorPageFixture {
protected:
    void SetUp() override {
        EditorPageFixture::SetUp();
        Attach(MakeVessel("Sat"), 0);
        dialog_driver::Click(page, ids::kRefresh);
        ASSERT_EQ("0", Text(ids::kAngle[0]));
    }

    /// The angles the library gives for slot 1, in degrees.
    VECTOR3 StoredDegrees() {
        // The library counts slots from 0 and the page from 1, so index 0 is the slot the page is
        // open on.
        VECTOR3 angles{};
        Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, angles);
        return VECTOR3{angles.x / kRadiansPerDegree, angles.y / kRadiansPerDegree,
                       angles.z / kRadiansPerDegree};
    }
};

// One typed text and what must follow from it: the stored angle, the text left in the edit and the
// number of beeps.
struct TypedAngle {
    const char* typed;
    double stored;  ///< degrees about x afterwards
    const char* shown;
    std::size_t beeps;
};

// GoogleTest finds this by the argument's type and names the case by its typed text in a failure
// message.
void PrintTo(const TypedAngle& a, std::ostream* out) {
    *out << "\"" << a.typed << "\"";
}

// WithParamInterface adds the parameter alone, so the fixture's own base and SetUp stay in use.
class TypedAngleTest : public EditorOrientationTest,
                       public ::testing::WithParamInterface<TypedAngle> {};

// Compares the orientation with the edit, which shows whole degrees. The beeps are a total, so
// SetUp must have caused none.
TEST_P(TypedAngleTest, TurnsThePayloadOrSaysWhyNot) {
    const TypedAngle& a = GetParam();
    Type(ids::kAngle[0], a.typed);

    EXPECT_NEAR(a.stored, StoredDegrees().x, 1e-9);
    EXPECT_EQ(a.shown, Text(ids::kAngle[0]));
    EXPECT_EQ(a.beeps, Beeps());
}

// One fold adds or takes 360 degrees: 200 - 360 = -160 and -190 + 360 = 170. For 600 the fold
// leaves 240, and the same direction read back is 240 - 360 = -120. The empty first argument
// leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(
    , TypedAngleTest,
    ::testing::Values(TypedAngle{"90", 90.0, "90", 0},
                      // Folded once into +-180, so the text differs.
                      TypedAngle{"200", -160.0, "-160", 1},
                      TypedAngle{"-190", 170.0, "170", 1},
                      // 600 folds to 240, beyond pi: refused, and read back
                      // from the orientation it gave the payload.
                      TypedAngle{"600", -120.0, "-120", 2},
                      // Emptied: left alone until the user types something.
                      TypedAngle{"", 0.0, "", 0}));

// 175 + 10 = 185, which is -175 after the fold. Unlike a typed 200, a step across the border makes
// no beep.
TEST_F(EditorOrientationTest, TenDegreesUpFrom175GiveMinus175) {
    Type(ids::kAngle[0], "175");
    PressUp(ids::kAngleCoarse[0]);

    EXPECT_EQ("-175", Text(ids::kAngle[0]));
    EXPECT_NEAR(-175.0, StoredDegrees().x, 1e-9);
    EXPECT_EQ(0u, Beeps());
}

// From 0, two presses down on y give -2 and one up on z gives 1; x must stay 0.
TEST_F(EditorOrientationTest, TheFineArrowsStepOneDegree) {
    PressDown(ids::kAngleFine[1]);
    PressDown(ids::kAngleFine[1]);
    PressUp(ids::kAngleFine[2]);

    EXPECT_EQ("-2", Text(ids::kAngle[1]));
    EXPECT_EQ("1", Text(ids::kAngle[2]));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, -2.0, 1.0}, StoredDegrees(), 1e-9));
}

// One press up on y gives 10, two down on z give -20.
TEST_F(EditorOrientationTest, TheCoarseArrowsStepTenDegreesOnTheirOwnAxis) {
    PressUp(ids::kAngleCoarse[1]);
    PressDown(ids::kAngleCoarse[2]);
    PressDown(ids::kAngleCoarse[2]);

    EXPECT_EQ("0", Text(ids::kAngle[0]));
    EXPECT_EQ("10", Text(ids::kAngle[1]));
    EXPECT_EQ("-20", Text(ids::kAngle[2]));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 10.0, -20.0}, StoredDegrees(), 1e-9));
}

TEST_F(EditorOrientationTest, AnAngleEditAppliesOnItsUpdateNotOnItsChange) {
    // The payload turned about one axis behind the page's back: its edits
    // still show 0.
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        const VECTOR3 turned{axis == 0 ? 30.0 : 0.0, axis == 1 ? 30.0 : 0.0, axis == 2 ? 30.0 : 0.0};
        ASSERT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, turned.x * kRadiansPerDegree,
                                                   turned.y * kRadiansPerDegree, turned.z * kRadiansPerDegree));
        const auto id = static_cast<WORD>(ids::kAngle[axis]);

        // Called directly, so that a single notification arrives and its result can be seen. A
        // change is left unhandled and must not write the stale 0 over the 30 degrees.
        EXPECT_EQ(0, holdrix::EditorPageProc(page, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), 0));
        EXPECT_TRUE(VectorNear(turned, StoredDegrees(), 1e-9));

        // The update reads all three edits.
        EXPECT_EQ(1, holdrix::EditorPageProc(page, WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), 0));
        // The update writes the zeros still in the edits, which also puts the payload back to zero
        // for the next axis.
        EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, StoredDegrees(), 1e-9));
    }
    EXPECT_EQ(0u, Beeps());
}

// An empty edit stands for the angle already stored, not for 0: when z is set to 45, y keeps its
// 20 degrees.
TEST_F(EditorOrientationTest, AnEmptiedAngleKeepsItsAxisWhenAnotherChanges) {
    Type(ids::kAngle[0], "30");
    Type(ids::kAngle[1], "20");
    Type(ids::kAngle[1], "");

    Type(ids::kAngle[2], "45");

    EXPECT_TRUE(VectorNear(VECTOR3{30.0, 20.0, 45.0}, StoredDegrees(), 1e-9));
    EXPECT_EQ(0u, Beeps());
}

}  // namespace
