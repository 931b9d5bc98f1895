/*
 * Checks that the angles given for a slot turn its payload by that rotation in the carrier's frame
 * and can be read back. Setting them stores the angles, derives the payload's own attachment point
 * from them and the slot's frame, and requests a caps reset. Reading returns the stored angles,
 * but works them out from the host's orientations when none are stored or one lies beyond pi, and
 * then stores the result. Each test starts with a payload in slot 0 and the reset request cleared.
 * Two tests overwrite the stored x with kNoAngles to force the calculation.
 */
#include "FrameMath.h"
#include "CarrierFixture.h"
#include "Registry.h"

#include <cmath>

namespace {

// Cut after 14 decimals, this is slightly below the pi that the arctangent returns. The half-turn
// test depends on that gap, so a more precise value would change what it checks.
constexpr double kPi = 3.14159265358979;

class SlotOrientationTest : public CarrierFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since it provides the carrier and the record used below.
        CarrierFixture::SetUp();
        payload = MakeVessel("Sat");
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), payload, 0));
        // Attaching requests a reset. Clearing the request lets the tests see whether an angle
        // call makes one itself.
        record->capsResetRequested = false;
    }

    /// The payload's orientation in the carrier's frame, as the host has it.
    MATRIX3 RelativeOrientation() const {
        MATRIX3 carrierRotation{};
        MATRIX3 payloadRotation{};
        carrier->GetRotationMatrix(carrierRotation);
        Vessel(payload)->GetRotationMatrix(payloadRotation);
        // The transpose of a rotation is its inverse, so the carrier's attitude drops out and the
        // payload's turn against the carrier remains.
        return holdrix::MatMul(holdrix::Transpose(carrierRotation), payloadRotation);
    }

    ObjectHandle payload = nullptr;
};

::testing::AssertionResult MatrixNear(const MATRIX3& expected, const MATRIX3& actual,
                                      double tolerance) {
    const double* e = &expected.m11;
    const double* a = &actual.m11;
    for (int k = 0; k < 9; ++k) {
        // Written as a negated <= so that a NaN, for which every comparison is false, counts as a
        // failure.
        if (!(std::fabs(e[k] - a[k]) <= tolerance)) {
            // The index becomes row and column, so k = 5 is reported as element 23.
            return ::testing::AssertionFailure() << "element " << (k / 3 + 1) << (k % 3 + 1)
                                                 << ": expected " << e[k] << ", got " << a[k];
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(SlotOrientationTest, ZeroAnglesGiveTheNegatedSlotDirection) {
    EXPECT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, 0.0, 0.0, 0.0));

    const holdrix::PayloadSlot& slot = record->slots[0];
    // The sign bits show that (0, 0, 1) was negated exactly, which gives the same -0 values as in
    // a slot that was never turned.
    EXPECT_TRUE(std::signbit(slot.childDir.x));
    EXPECT_TRUE(std::signbit(slot.childDir.y));
    EXPECT_EQ(slot.childDir.x, 0.0);
    EXPECT_EQ(slot.childDir.y, 0.0);
    EXPECT_EQ(slot.childDir.z, -1.0);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 0.0}, slot.childRot, 0.0));
    EXPECT_TRUE(record->capsResetRequested);
}

TEST_F(SlotOrientationTest, ResultTellsWhetherEveryAngleLiesWithinPi) {
    struct Case {
        VECTOR3 angles;
        bool ok;
    };
    // The limit itself is allowed, with either sign. The failing rows put the large angle on x, y
    // and z in turn, so each of the three is shown to be checked.
    const Case cases[] = {
        {{kPi, 0.0, 0.0}, true},
        {{-kPi, kPi, -kPi}, true},
        {{0.5, -1.0, 2.0}, true},
        {{3.2, 0.0, 0.0}, false},
        {{0.0, -3.2, 0.0}, false},
        {{0.0, 0.0, 3.15}, false},
    };
    for (const Case& test : cases) {
        record->capsResetRequested = false;
        // A false result is a warning and not a refusal: the angles take effect all the same.
        EXPECT_EQ(test.ok, Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, test.angles.x,
                                                          test.angles.y, test.angles.z))
            << test.angles.x << ", " << test.angles.y << ", " << test.angles.z;
        // Applied and stored as given either way.
        EXPECT_TRUE(VectorNear(test.angles, record->slots[0].rotationAngles, 0.0));
        EXPECT_TRUE(record->capsResetRequested);
    }
}

TEST_F(SlotOrientationTest, AngleBeyondPiTurnsThePayloadAndIsReadBackWithinPi) {
    EXPECT_FALSE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, 3.2, 0.0, 0.0));
    EXPECT_TRUE(MatrixNear(holdrix::RotationFromAngles(VECTOR3{3.2, 0.0, 0.0}),
                           RelativeOrientation(), 1e-9));

    // A stored angle beyond pi is not returned as it is. The payload's real orientation is read,
    // and 3.2 comes back as 3.2 - 6.283 = -3.083, the same turn within the range.
    VECTOR3 angles{};
    Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, angles);
    EXPECT_TRUE(VectorNear(VECTOR3{3.2 - 2.0 * kPi, 0.0, 0.0}, angles, 1e-9));
    EXPECT_NEAR(-3.083, angles.x, 5e-4);
    // The read also replaced the stored 3.2, so later reads find a valid angle.
    EXPECT_TRUE(VectorNear(angles, record->slots[0].rotationAngles, 0.0));
}

TEST_F(SlotOrientationTest, GetReturnsTheStoredAnglesExactly) {
    const VECTOR3 cases[] = {{0.1, -0.2, 0.3}, {kPi, 0.0, -kPi}, {-1.234567, 1.5, 0.0}};
    for (const VECTOR3& set : cases) {
        Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, set.x, set.y, set.z);
        VECTOR3 angles{};
        Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, angles);
        // Equality without a tolerance proves that the stored numbers are returned. A trip through
        // a rotation matrix would change their last digits.
        EXPECT_EQ(set.x, angles.x);
        EXPECT_EQ(set.y, angles.y);
        EXPECT_EQ(set.z, angles.z);
    }
}

TEST_F(SlotOrientationTest, FirstGetAfterPlainAttachmentStoresZeroAngles) {
    ASSERT_EQ(holdrix::kNoAngles, record->slots[0].rotationAngles.x);

    VECTOR3 angles{9.0, 9.0, 9.0};
    Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, angles);

    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, angles, 1e-12));
    EXPECT_TRUE(VectorNear(angles, record->slots[0].rotationAngles, 0.0));
    // Reading can change the slot: the first read stores the angles it found and requests a reset,
    // although the payload does not turn.
    EXPECT_TRUE(record->capsResetRequested);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, -1.0}, record->slots[0].childDir, 1e-12));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 0.0}, record->slots[0].childRot, 1e-12));
}

TEST_F(SlotOrientationTest, PayloadIsTurnedByTheRotationOfItsAngles) {
    // The carrier's own attitude and slot frame must not leak into the result.
    headless::SetRotation(carrier->GetHandle(),
                          holdrix::RotationFromAngles(VECTOR3{-0.9, 0.4, 2.2}));
    // The y angles stay within a quarter turn, because the arcsine used to read them back gives no
    // others. A y of 2 would come back as a different set of angles for the same orientation.
    const VECTOR3 cases[] = {{0.4, -0.7, 1.1}, {-2.5, 1.2, -0.3}, {3.0, 0.0, -3.0}};
    for (const VECTOR3& set : cases) {
        ASSERT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, set.x, set.y, set.z));
        EXPECT_TRUE(MatrixNear(holdrix::RotationFromAngles(set), RelativeOrientation(), 1e-9));

        // Forgetting the stored angles makes the next read work them out anew.
        record->slots[0].rotationAngles.x = holdrix::kNoAngles;
        VECTOR3 angles{};
        Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, angles);
        EXPECT_TRUE(VectorNear(set, angles, 1e-9));
    }
}

TEST_F(SlotOrientationTest, SlotWithoutUsablePayloadGivesNoAnglesAndTakesNone) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), MakeVessel("High"), 4));
    // With the limit at 4 the usable slots are 0 to 3, so slot 4 still holds High but can no
    // longer be used.
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 4);
    record->capsResetRequested = false;
    const holdrix::PayloadSlot before = record->slots[4];

    // The four slots are below the range, empty, filled but over the limit, and beyond all slots.
    for (const int slot : {-1, 2, 4, 100}) {
        EXPECT_FALSE(Holdrix::SetSlotRotationAngles(carrier->Interface(), slot, 0.1, 0.2, 0.3))
            << "slot " << slot;
        VECTOR3 angles{7.0, 7.0, 7.0};
        Holdrix::GetSlotRotationAngles(carrier->Interface(), slot, angles);
        // The output is overwritten with zeros and not left at 7, so a caller cannot tell this
        // case from a payload with zero angles.
        EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, angles, 0.0)) << "slot " << slot;
    }
    EXPECT_FALSE(record->capsResetRequested);
    EXPECT_EQ(holdrix::kNoAngles, record->slots[2].rotationAngles.x);
    EXPECT_EQ(before.rotationAngles.x, record->slots[4].rotationAngles.x);
    EXPECT_EQ(before.childDir.z, record->slots[4].childDir.z);
}

TEST_F(SlotOrientationTest, PayloadWithoutVesselInterfaceKeepsAnglesButGivesNone) {
    // A celestial body's handle stands for a payload that is no vessel any more.
    record->slots[1].payload = oapiGetGbodyByName("Earth");
    ASSERT_NE(record->slots[1].payload, nullptr);

    EXPECT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 1, 0.0, kPi, 0.0));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, kPi, 0.0}, record->slots[1].rotationAngles, 0.0));
    // A half turn about y takes the initial -z to +z. This is worked out in the record alone,
    // without a vessel to apply it to.
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, record->slots[1].childDir, 1e-12));
    EXPECT_TRUE(record->capsResetRequested);

    VECTOR3 angles{7.0, 7.0, 7.0};
    Holdrix::GetSlotRotationAngles(carrier->Interface(), 1, angles);
    // The angles are stored and valid, yet zeros come back: without a vessel the stored values are
    // not used.
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, angles, 0.0));
    record->slots[1].payload = nullptr;
}

TEST_F(SlotOrientationTest, HalfTurnFoundInTheHostIsKeptAsAValidAngle) {
    // A payload turned by exactly half a turn about x, by its own point: the
    // arctangent gives the full-precision pi, a hair beyond the stored limit.
    const VESSEL* sat = Vessel(payload);
    AttachmentHandle own = record->slots[0].childAttachment;
    // The point is changed in the host only, so the slot still has no stored angles and the next
    // read has to look. Negating both y and z of the usual point is a half turn about x.
    sat->SetAttachmentParams(own, {0, 0, 0}, {0, 0, 1}, {0, -1, 0});

    VECTOR3 first{};
    Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, first);
    // A half turn is the same in both directions, so either sign is accepted.
    EXPECT_NEAR(std::fabs(first.x), kPi, 1e-12);
    // The result is held to the limit. Stored a hair above it, the angle would count as invalid
    // and be worked out again at each read.
    EXPECT_LE(std::fabs(first.x), kPi);
    EXPECT_NEAR(first.y, 0.0, 1e-12);
    EXPECT_NEAR(first.z, 0.0, 1e-12);

    // Found once and stored: later reads neither look again nor ask for a reset.
    record->capsResetRequested = false;
    VECTOR3 second{};
    Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, second);
    EXPECT_TRUE(VectorNear(first, second, 0.0));
    EXPECT_FALSE(record->capsResetRequested);
}

TEST_F(SlotOrientationTest, PayloadPointFollowsTheSlotsOwnFrame) {
    // A slot pointing along the carrier's x with its rotation reference
    // along z; with a turn about z the direction gains a y part.
    const double c = std::cos(0.5);
    const double s = std::sin(0.5);
    struct Case {
        VECTOR3 dir;
        VECTOR3 rot;
        VECTOR3 angles;
        VECTOR3 childDir;
        VECTOR3 childRot;
    };
    // With angles of zero the payload's point is the slot direction negated, with the same
    // rotation reference. In the second row, turning (-1, 0, 0) by 0.5 about z gives (-c, -s, 0),
    // and the reference (0, 1, 0) becomes (-s, c, 0). The third row does the same about y for a
    // slanted direction.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 0.5}, {-c, -s, 0}, {-s, c, 0}},
        {{0.6, 0, 0.8}, {0, 1, 0}, {0, 0.5, 0}, {-0.6 * c - 0.8 * s, 0, 0.6 * s - 0.8 * c},
         {0, 1, 0}},
    };
    for (const Case& test : cases) {
        // The sum is only a label. It gives 1, 1.5 and 1.1, which tells the rows apart.
        SCOPED_TRACE(test.dir.x + test.angles.y + test.angles.z);
        ASSERT_TRUE(Holdrix::SetSlotAttachmentParams(carrier->Interface(), 0, {0, 0, 0},
                                                     test.dir, test.rot));
        ASSERT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, test.angles.x,
                                                   test.angles.y, test.angles.z));
        const holdrix::PayloadSlot& slot = record->slots[0];
        EXPECT_TRUE(VectorNear(test.childDir, slot.childDir, 1e-12));
        EXPECT_TRUE(VectorNear(test.childRot, slot.childRot, 1e-12));
        // The payload's own point carries them in the host.
        VECTOR3 pos{}, dir{}, rot{};
        Vessel(payload)->GetAttachmentParams(slot.childAttachment, pos, dir, rot);
        EXPECT_TRUE(VectorNear(test.childDir, dir, 1e-12));
        EXPECT_TRUE(VectorNear(test.childRot, rot, 1e-12));
    }
}

TEST_F(SlotOrientationTest, ReadBackStaysFiniteWhenRoundingPassesOne) {
    // The payload's z axis along the carrier's x, and a carrier matrix a
    // rounding error above a rotation: the matrix term read back for the
    // y angle comes out just past 1, where the arcsine has no value.
    ASSERT_TRUE(Holdrix::SetSlotRotationAngles(carrier->Interface(), 0, 0.0, -kPi / 2, 0.0));
    // The excess is far larger than the rounding step of a double near 1, so it is not lost in the
    // matrix product.
    const double k = 1.0 + 1e-12;
    headless::SetRotation(carrier->GetHandle(), MATRIX3{k, 0, 0, 0, k, 0, 0, 0, k});
    const MATRIX3 p = RelativeOrientation();
    // Without a term above 1 the test would pass without ever reaching the case it is about.
    ASSERT_GT(p.m13, 1.0);

    record->slots[0].rotationAngles.x = holdrix::kNoAngles;
    VECTOR3 angles{};
    Holdrix::GetSlotRotationAngles(carrier->Interface(), 0, angles);
    // With y at a quarter turn, x and z turn about the same line and only their combination is
    // fixed. They are therefore asked to be finite and not to have a certain value.
    EXPECT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y) && std::isfinite(angles.z));
    EXPECT_NEAR(angles.y, -kPi / 2, 1e-6);
}
