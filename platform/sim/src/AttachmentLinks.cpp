/*
 * Keeps vessels joined in trees: a join is a pair of points whose peer fields name each other,
 * with the child's parentLink naming its own point of the pair. Attaching checks every rule before
 * it writes anything, then places the child. Placement runs from parent to child and on down, each
 * vessel's pose being computed from its parent's finished one. Detaching clears all three pointers
 * before it sets the new velocity.
 */
#include "AttachmentLinks.h"

#include "EventHooks.h"
#include "LandedState.h"
#include "RidingVessels.h"
#include "VectorMath.h"

namespace sim {

HostVesselCore* ParentOf(const HostVesselCore* core) {
    if (core->parentLink == nullptr || core->parentLink->peer == nullptr) {
        return nullptr;
    }
    return core->parentLink->peer->owner;
}

// The walk starts at `core` itself, so a vessel counts as its own ancestor. It ends only because
// AttachChild refuses a join that would close a ring.
bool IsSelfOrAncestor(const HostVesselCore* ancestor, const HostVesselCore* core) {
    for (const HostVesselCore* v = core; v != nullptr; v = ParentOf(v)) {
        if (v == ancestor) {
            return true;
        }
    }
    return false;
}

bool OwnsPoint(const HostVesselCore* core, const HostAttachment* point) {
    if (point == nullptr || core == nullptr) {
        return false;
    }
    for (const auto* list : {&core->toParent, &core->toChild}) {
        for (const auto& a : *list) {
            if (a.get() == point) {
                return true;
            }
        }
    }
    return false;
}

bool AttachChild(HostVesselCore* parent, HostAttachment* parentPoint, HostVesselCore* child,
          HostAttachment* childPoint) {
    if (parent == nullptr || child == nullptr || parent == child) {
        return false;
    }
    if (!OwnsPoint(parent, parentPoint) || parentPoint->toParent) {
        return false;
    }
    if (!OwnsPoint(child, childPoint) || !childPoint->toParent) {
        return false;
    }
    // One parent per child and one child per point; overwriting either pointer would leave the old
    // partner's peer pointing here.
    if (child->parentLink != nullptr || parentPoint->peer != nullptr) {
        return false;
    }
    // The child must not carry the parent, or the join would close a ring.
    if (IsSelfOrAncestor(child, parent)) {
        return false;
    }
    parentPoint->peer = childPoint;
    childPoint->peer = parentPoint;
    child->parentLink = childPoint;
    EndRide(child);
    FollowParent(child);
    // Told last, when the links are set and the child already has its place.
    TellAttached(parentPoint);
    return true;
}

bool DetachChild(HostAttachment* parentPoint, double speed) {
    if (parentPoint == nullptr || parentPoint->toParent || parentPoint->peer == nullptr) {
        return false;
    }
    HostAttachment* childPoint = parentPoint->peer;
    HostVesselCore* parent = parentPoint->owner;
    HostVesselCore* child = childPoint->owner;
    parentPoint->peer = nullptr;
    childPoint->peer = nullptr;
    child->parentLink = nullptr;
    // The point's direction is in the parent's frame, so the parent's rotation turns it into the
    // global one.
    const VECTOR3 push = Scale(Mul(parent->object->rotation, UnitOr(parentPoint->dir, VECTOR3{0, 0, 0})), speed);
    child->object->vel = Add(parent->object->vel, push);
    // The freed child's own children copy its velocity, so they are moved after it has changed.
    MoveChildren(child);
    TellDetached(parentPoint, child, push);
    return true;
}

void DetachAllLinks(HostVesselCore* core) {
    for (const auto& point : core->toChild) {
        DetachChild(point.get(), 0.0);
    }
    // DetachChild takes the parent's side of a join, hence the peer of this vessel's own point.
    if (core->parentLink != nullptr) {
        DetachChild(core->parentLink->peer, 0.0);
    }
}

void MoveChildren(HostVesselCore* parent) {
    for (const auto& point : parent->toChild) {
        if (point->peer != nullptr) {
            FollowParent(point->peer->owner);
        }
    }
}

void FollowParent(HostVesselCore* child) {
    const HostAttachment* childPoint = child->parentLink;
    if (childPoint == nullptr || childPoint->peer == nullptr) {
        return;
    }
    const HostAttachment* parentPoint = childPoint->peer;
    const HostObject& parent = *parentPoint->owner->object;
    HostObject& self = *child->object;
    // Child point direction against the parent point's, rotation references
    // equal: the child's frame maps its point frame onto the parent's.
    const MATRIX3 parentFrame = PointFrame(parentPoint->dir, parentPoint->rot);
    // Joined points face each other, so the child's direction is negated before the two frames are
    // matched.
    const MATRIX3 childFrame = PointFrame(Scale(childPoint->dir, -1.0), childPoint->rot);
    const MATRIX3 childInParent = Mul(parentFrame, Transpose(childFrame));
    self.rotation = Mul(parent.rotation, childInParent);
    const VECTOR3 anchor = Add(parent.pos, Mul(parent.rotation, parentPoint->pos));
    // Puts the child's point, not its centre, on the anchor: unrotated, with the anchor at x = 100
    // and the point at x = 3, the centre goes to 97.
    self.pos = Sub(anchor, Mul(self.rotation, childPoint->pos));
    self.vel = parent.vel;
    ForgetLandedPose(child);
    child->angularVel = MulTransposed(childInParent, parentPoint->owner->angularVel);
    MoveChildren(child);
}

}  // namespace sim
