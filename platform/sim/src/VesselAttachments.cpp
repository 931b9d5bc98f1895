// VESSEL: attachment points and joins.
#include "AttachmentLinks.h"
#include "CallRecorder.h"

namespace {

/// The point when it belongs to `core` (constant time: per-step queries use it).
HostAttachment* OwnPoint(const HostVesselCore* core, AttachmentHandle attachment) {
    // The owner is read through the handle itself, so the handle must be null or name a point that
    // still exists; no list is searched.
    if (core == nullptr || attachment == nullptr || attachment->owner != core) {
        return nullptr;
    }
    return attachment;
}

// Each direction is numbered on its own: two toParent points and one toChild point have the
// indices 0, 1 and 0.
sim::HostList<std::unique_ptr<HostAttachment>>& PointsOf(HostVesselCore& core, bool toParent) {
    return toParent ? core.toParent : core.toChild;
}

}  // namespace

AttachmentHandle VESSEL::CreateAttachment(bool toParent, const VECTOR3& pos, const VECTOR3& dir,
                                          const VECTOR3& rot, const char* id, bool loose) const {
    // Recorded before the check for a core, so a call on an interface bound to no vessel shows up
    // too.
    sim::Record("CreateAttachment", sim::HandleOf(core), toParent, pos, dir, rot, id, loose);
    if (core == nullptr) {
        return nullptr;
    }
    auto& points = PointsOf(*core, toParent);
    auto point = std::make_unique<HostAttachment>();
    point->owner = core;
    point->toParent = toParent;
    point->pos = pos;
    point->dir = dir;
    point->rot = rot;
    // A std::string must not be built from null, so a null id is kept as empty text.
    point->id = id != nullptr ? id : "";
    point->loose = loose;
    // The size before the push is the new point's position, 0 for the first. DelAttachment erases
    // by this index, so the two must stay equal.
    point->index = static_cast<unsigned>(points.size());
    points.push_back(std::move(point));
    // The handle is the address of the record behind the unique_ptr, so it stays good when the
    // list grows and moves its pointers.
    return points.back().get();
}

bool VESSEL::DelAttachment(AttachmentHandle attachment) const {
    sim::Record("DelAttachment", sim::HandleOf(core), attachment);
    if (!sim::OwnsPoint(core, attachment)) {
        return false;
    }
    // A join is ended through the parent's side: a toParent point passes its peer, a toChild point
    // itself. This has to come before the erase, while the peer's link still leads to a live
    // record.
    if (attachment->toParent) {
        if (attachment->peer != nullptr) {
            sim::DetachChild(attachment->peer, 0.0);
        }
    } else {
        sim::DetachChild(attachment, 0.0);
    }
    auto& points = PointsOf(*core, attachment->toParent);
    // Frees the record, so the handle is dead from here on. Later points move down: of the points
    // 0, 1 and 2, deleting 1 puts the old 2 at position 1, and the loop below renumbers it.
    points.erase(points.begin() + attachment->index);
    for (unsigned i = 0; i < points.size(); ++i) {
        points[i]->index = i;
    }
    return true;
}

void VESSEL::SetAttachmentParams(AttachmentHandle attachment, const VECTOR3& pos, const VECTOR3& dir,
                                 const VECTOR3& rot) const {
    sim::Record("SetAttachmentParams", sim::HandleOf(core), attachment, pos, dir, rot);
    HostAttachment* point = OwnPoint(core, attachment);
    if (point == nullptr) {
        return;
    }
    point->pos = pos;
    point->dir = dir;
    point->rot = rot;
    // The vessel to place is the child of the join: this one when the point is toParent, otherwise
    // the owner of the peer.
    if (point->peer != nullptr) {
        // Either end of a join moved: the child is placed anew.
        sim::FollowParent(point->toParent ? core : point->peer->owner);
    }
}

void VESSEL::GetAttachmentParams(AttachmentHandle attachment, VECTOR3& pos, VECTOR3& dir,
                                 VECTOR3& rot) const {
    sim::Record("GetAttachmentParams", sim::HandleOf(core), attachment);
    const HostAttachment* point = OwnPoint(core, attachment);
    // For a point of another vessel, or null, the three outputs keep what the caller had in them.
    if (point == nullptr) {
        return;
    }
    pos = point->pos;
    dir = point->dir;
    rot = point->rot;
}

const char* VESSEL::GetAttachmentId(AttachmentHandle attachment) const {
    sim::Record("GetAttachmentId", sim::HandleOf(core), attachment);
    const HostAttachment* point = OwnPoint(core, attachment);
    // The text belongs to the point, so the pointer ends with it; null means the point is not this
    // vessel's.
    return point != nullptr ? point->id.c_str() : nullptr;
}

ObjectHandle VESSEL::GetAttachmentStatus(AttachmentHandle attachment) const {
    sim::Record("GetAttachmentStatus", sim::HandleOf(core), attachment);
    const HostAttachment* point = OwnPoint(core, attachment);
    if (point == nullptr || point->peer == nullptr) {
        return nullptr;
    }
    return point->peer->owner->object;
}

DWORD VESSEL::AttachmentCount(bool toParent) const {
    sim::Record("AttachmentCount", sim::HandleOf(core), toParent);
    return core != nullptr ? static_cast<DWORD>(PointsOf(*core, toParent).size()) : 0U;
}

DWORD VESSEL::GetAttachmentIndex(AttachmentHandle attachment) const {
    sim::Record("GetAttachmentIndex", sim::HandleOf(core), attachment);
    const HostAttachment* point = OwnPoint(core, attachment);
    // 0 is also the index of the first point, so the result alone does not tell a foreign handle
    // from that one.
    return point != nullptr ? point->index : 0U;
}

AttachmentHandle VESSEL::GetAttachmentHandle(bool toParent, DWORD index) const {
    sim::Record("GetAttachmentHandle", sim::HandleOf(core), toParent, static_cast<unsigned>(index));
    if (core == nullptr) {
        return nullptr;
    }
    const auto& points = PointsOf(*core, toParent);
    return index < points.size() ? points[index].get() : nullptr;
}

bool VESSEL::AttachChild(ObjectHandle child, AttachmentHandle attachment,
                         AttachmentHandle childAttachment) const {
    sim::Record("AttachChild", sim::HandleOf(core), child, attachment, childAttachment);
    return sim::AttachChild(core, attachment, sim::VesselOf(child), childAttachment);
}

bool VESSEL::DetachChild(AttachmentHandle attachment, double velocity) const {
    sim::Record("DetachChild", sim::HandleOf(core), attachment, velocity);
    if (!sim::OwnsPoint(core, attachment)) {
        return false;
    }
    // The caller's velocity is passed on here, whereas DelAttachment ends a join with 0.0.
    return sim::DetachChild(attachment, velocity);
}
