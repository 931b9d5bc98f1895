/*
 * Checks the geometry of joined vessels: a carried vessel has to take the pose that its parent's
 * attachment point dictates, and keep it when the parent or one of the points changes. The fixture
 * builds a chain of parent, child and grandchild, so a check of the chain covers a direct join and
 * one further down. The helpers read a point in vessel coordinates and bring it into the global
 * frame, where the two sides of a join are compared. The tests move, turn, step, detach or reset a
 * vessel and then look at the resulting poses and velocities.
 */
#include "SimFixture.h"

#include <cmath>

namespace {

const VECTOR3 kZero{0.0, 0.0, 0.0};

/// Rotation about the global z axis by `angle` (vessel to global).
MATRIX3 TurnZ(double angle) {
    // A quarter turn gives c = 0 and s = 1, so the rows below take local (1,0,0) to global
    // (0,1,0).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return MATRIX3{c, -s, 0, s, c, 0, 0, 0, 1};
}

// Applies the rotation alone, which is right for directions. PointInGlobal goes through
// Local2Global instead, because a point also needs the vessel's position added.
VECTOR3 Turned(const VESSEL* v, const VECTOR3& local) {
    VECTOR3 global{};
    v->GlobalRot(local, global);
    return global;
}

VECTOR3 PointInGlobal(const VESSEL* v, AttachmentHandle point) {
    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    v->GetAttachmentParams(point, pos, dir, rot);
    VECTOR3 global{};
    v->Local2Global(pos, global);
    return global;
}

VECTOR3 Unit(const VECTOR3& v) {
    // The vector must not be null: a length of zero makes the divisions below yield NaN.
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return VECTOR3{v.x / len, v.y / len, v.z / len};
}

VECTOR3 Negated(const VECTOR3& v) {
    return VECTOR3{-v.x, -v.y, -v.z};
}

/// The unit part of `rot` perpendicular to `dir`: what of a rotation
/// reference counts for the alignment.
VECTOR3 Perpendicular(const VECTOR3& rot, const VECTOR3& dir) {
    const VECTOR3 d = Unit(dir);
    // For rot (0,1,0.5) and dir (0,0,2), d is (0,0,1) and `along` is 0.5, so (0,1,0) is left. A
    // reference parallel to the direction would leave a null vector, which Unit cannot scale.
    const double along = rot.x * d.x + rot.y * d.y + rot.z * d.z;
    return Unit(VECTOR3{rot.x - along * d.x, rot.y - along * d.y, rot.z - along * d.z});
}

class AttachmentFollow : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        parent = MakeVessel("Parent", 100.0, VECTOR3{100.0, 0.0, 0.0});
        child = MakeVessel("Child");
        grandchild = MakeVessel("Grandchild");
        // The direction has length 2 and the reference is not perpendicular to it, so the
        // alignment checks pass only if the join depends on neither the length nor the slant.
        parentPoint = Vessel(parent)->CreateAttachment(false, VECTOR3{1.0, 2.0, 3.0}, VECTOR3{0.0, 0.0, 2.0},
                                                       VECTOR3{0.0, 1.0, 0.5}, "QHX");
        childPoint = Vessel(child)->CreateAttachment(true, VECTOR3{0.0, 0.0, -1.0}, VECTOR3{1.0, 0.0, 0.0},
                                                     VECTOR3{0.0, 0.0, 3.0}, "QHX");
        childSlot = Vessel(child)->CreateAttachment(false, VECTOR3{0.0, 4.0, 0.0}, VECTOR3{0.0, 1.0, 0.0},
                                                    VECTOR3{1.0, 0.0, 0.0}, "QHX");
        grandchildPoint = Vessel(grandchild)->CreateAttachment(true, kZero, VECTOR3{0.0, -1.0, 0.0},
                                                               VECTOR3{1.0, 0.0, 0.0}, "QHX");
        // A fatal failure in SetUp keeps the test body from running, so the tests can take both
        // joins as made. The child already hangs on the parent when it receives the grandchild.
        ASSERT_TRUE(Vessel(parent)->AttachChild(child, parentPoint, childPoint));
        ASSERT_TRUE(Vessel(child)->AttachChild(grandchild, childSlot, grandchildPoint));
    }

    /// The join's rules: points meet, directions oppose, rotation references agree.
    void ExpectAligned(ObjectHandle upper, AttachmentHandle upperPoint, ObjectHandle lower,
                       AttachmentHandle lowerPoint) {
        // Only a place for the calls to write to; the position check reads the points again
        // through PointInGlobal.
        VECTOR3 pos{};
        VECTOR3 upperDir{};
        VECTOR3 upperRot{};
        VECTOR3 lowerDir{};
        VECTOR3 lowerRot{};
        Vessel(upper)->GetAttachmentParams(upperPoint, pos, upperDir, upperRot);
        Vessel(lower)->GetAttachmentParams(lowerPoint, pos, lowerDir, lowerRot);
        EXPECT_TRUE(VectorNear(PointInGlobal(Vessel(upper), upperPoint),
                               PointInGlobal(Vessel(lower), lowerPoint)));
        // The sign is flipped on the upper side only, since the two directions must point at each
        // other. Both are scaled to unit length because the points may hold directions of any
        // length.
        EXPECT_TRUE(VectorNear(Negated(Unit(Turned(Vessel(upper), upperDir))),
                               Unit(Turned(Vessel(lower), lowerDir))));
        // Projecting in vessel coordinates before turning gives the same result as doing it in the
        // global frame, because a rotation keeps lengths and angles.
        EXPECT_TRUE(VectorNear(Turned(Vessel(upper), Perpendicular(upperRot, upperDir)),
                               Turned(Vessel(lower), Perpendicular(lowerRot, lowerDir))));
    }

    void ExpectChainAligned() {
        ExpectAligned(parent, parentPoint, child, childPoint);
        ExpectAligned(child, childSlot, grandchild, grandchildPoint);
    }

    ObjectHandle parent = nullptr;
    ObjectHandle child = nullptr;
    ObjectHandle grandchild = nullptr;
    AttachmentHandle parentPoint = nullptr;
    AttachmentHandle childPoint = nullptr;
    // The child has a point of each kind: childPoint, created with true, hangs on the parent, and
    // childSlot, created with false, carries the grandchild.
    AttachmentHandle childSlot = nullptr;
    AttachmentHandle grandchildPoint = nullptr;
};

TEST_F(AttachmentFollow, ChildAndGrandchildAreAlignedOnAttach) {
    ExpectChainAligned();
    // Parent point (1,2,3) of a parent at (100,0,0) with identity rotation.
    EXPECT_TRUE(VectorNear(VECTOR3{101.0, 2.0, 3.0}, PointInGlobal(Vessel(child), childPoint)));
}

TEST_F(AttachmentFollow, KnownOrientationForTheDefaultSlotPoints) {
    // The payload points with direction (-0,-0,-1) and reference (0,1,0) on a
    // slot (0,0,1)/(0,1,0) leave the child turned like the parent.
    ObjectHandle carrier = MakeVessel("Carrier");
    ObjectHandle payload = MakeVessel("Payload");
    headless::SetRotation(carrier, TurnZ(0.7));
    AttachmentHandle slot =
        Vessel(carrier)->CreateAttachment(false, VECTOR3{0, 2, 0}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0}, "QHX");
    AttachmentHandle hook =
        Vessel(payload)->CreateAttachment(true, kZero, VECTOR3{-0.0, -0.0, -1.0}, VECTOR3{0, 1, 0}, "QHX");
    ASSERT_TRUE(Vessel(carrier)->AttachChild(payload, slot, hook));
    MATRIX3 r{};
    Vessel(payload)->GetRotationMatrix(r);
    EXPECT_TRUE(MatrixNear(TurnZ(0.7), r));
    VECTOR3 pos{};
    Vessel(payload)->GetGlobalPos(pos);
    // The hook sits at the payload's origin, so the payload's position is the slot point (0,2,0)
    // itself, turned by 0.7 about z.
    EXPECT_TRUE(VectorNear(VECTOR3{-2.0 * std::sin(0.7), 2.0 * std::cos(0.7), 0.0}, pos));
}

TEST_F(AttachmentFollow, ChainFollowsWhenTheParentMovesAndTurns) {
    headless::SetGlobalPos(parent, VECTOR3{-50.0, 20.0, 7.0});
    ExpectChainAligned();
    headless::SetRotation(parent, TurnZ(1.1));
    ExpectChainAligned();
    MATRIX3 turnX{1, 0, 0, 0, std::cos(0.4), -std::sin(0.4), 0, std::sin(0.4), std::cos(0.4)};
    // This turn goes through the vessel's own interface rather than the headless calls used above,
    // so the chain has to follow on either route.
    Vessel(parent)->SetRotationMatrix(turnX);
    ExpectChainAligned();
}

TEST_F(AttachmentFollow, ChainFollowsWhenAPointsParamsChange) {
    Vessel(parent)->SetAttachmentParams(parentPoint, VECTOR3{-3.0, 0.0, 1.0}, VECTOR3{1.0, 1.0, 0.0},
                                        VECTOR3{0.0, 0.0, 1.0});
    ExpectChainAligned();
    // Now the lower end of the first join changes. The join can hold only if the child's own pose
    // is worked out again, and the grandchild's after it.
    Vessel(child)->SetAttachmentParams(childPoint, VECTOR3{0.5, 0.5, 0.5}, VECTOR3{0.0, 1.0, 0.0},
                                       VECTOR3{1.0, 0.0, 0.0});
    ExpectChainAligned();
}

TEST_F(AttachmentFollow, ChildFollowsAStepOfAMovingParent) {
    headless::SetGlobalVel(parent, VECTOR3{10.0, 0.0, 0.0});
    headless::Step(2.0);
    VECTOR3 pos{};
    Vessel(parent)->GetGlobalPos(pos);
    // Two seconds at 10 along x take the parent from 100 to 120.
    EXPECT_TRUE(VectorNear(VECTOR3{120.0, 0.0, 0.0}, pos));
    ExpectChainAligned();
}

TEST_F(AttachmentFollow, DetachedChildKeepsPoseAndGetsParentVelocityPlusPush) {
    headless::SetRotation(parent, TurnZ(0.5 * 3.14159265358979));
    headless::SetGlobalVel(parent, VECTOR3{3.0, 0.0, 0.0});
    VECTOR3 posBefore{};
    MATRIX3 rotBefore{};
    // The pose is read after the parent's turn, so it already includes the quarter turn that the
    // detached child has to keep.
    Vessel(child)->GetGlobalPos(posBefore);
    Vessel(child)->GetRotationMatrix(rotBefore);

    // The push is a speed along the point's unit direction. The parent's (3,0,0) plus 2.0 times
    // (0,0,1) gives (3,0,2); using the stored direction of length 2 unscaled would give 4 along z.
    ASSERT_TRUE(Vessel(parent)->DetachChild(parentPoint, 2.0));

    VECTOR3 pos{};
    MATRIX3 rot{};
    VECTOR3 vel{};
    Vessel(child)->GetGlobalPos(pos);
    Vessel(child)->GetRotationMatrix(rot);
    Vessel(child)->GetGlobalVel(vel);
    EXPECT_TRUE(VectorNear(posBefore, pos));
    EXPECT_TRUE(MatrixNear(rotBefore, rot));
    // The point's direction (0,0,2) stays along global z under a turn about z.
    EXPECT_TRUE(VectorNear(VECTOR3{3.0, 0.0, 2.0}, vel));
    // The grandchild stays on the freed child.
    EXPECT_EQ(child, Vessel(grandchild)->GetAttachmentStatus(grandchildPoint));
}

TEST_F(AttachmentFollow, PushAlongATurnedPointDirection) {
    headless::SetRotation(parent, TurnZ(0.5 * 3.14159265358979));
    Vessel(parent)->SetAttachmentParams(parentPoint, kZero, VECTOR3{4.0, 0.0, 0.0}, VECTOR3{0.0, 1.0, 0.0});
    // The direction (4,0,0) becomes (0,4,0) under the quarter turn, or (0,1,0) at unit length, so
    // a push of 1.5 from a parent at rest gives (0,1.5,0).
    ASSERT_TRUE(Vessel(parent)->DetachChild(parentPoint, 1.5));
    VECTOR3 vel{};
    Vessel(child)->GetGlobalVel(vel);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.5, 0.0}, vel));
}

TEST_F(AttachmentFollow, StatusChangeOfACarriedVesselDetachesIt) {
    VESSELSTATUS2 status{};
    // The version tells GetStatusEx which layout the structure has, so it must be set before the
    // call.
    status.version = 2;
    Vessel(child)->GetStatusEx(&status);
    status.rpos = VECTOR3{5.0, 5.0, 5.0};
    // Only the position differs from the status just read. Setting it breaks the join above the
    // child, while the child's own load stays attached and moves along.
    Vessel(child)->DefSetStateEx(&status);
    EXPECT_EQ(nullptr, Vessel(parent)->GetAttachmentStatus(parentPoint));
    VECTOR3 pos{};
    Vessel(child)->GetGlobalPos(pos);
    EXPECT_TRUE(VectorNear(VECTOR3{5.0, 5.0, 5.0}, pos));
    ExpectAligned(child, childSlot, grandchild, grandchildPoint);
}

}  // namespace
