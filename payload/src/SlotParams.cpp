// The attachment parameters of the slots: defaults, per-slot values and
// moving the carrier's and the payload's points in the host.

#include "ManagerRecord.h"

#include <cmath>

namespace holdrix {

namespace {

// Limits one component to +-kPositionLimit; false when it had to be limited.
bool LimitComponent(double& value) {
    if (std::fabs(value) > kPositionLimit) {
        value = value < 0.0 ? -kPositionLimit : kPositionLimit;
        return false;
    }
    return true;
}

// Limits each component of a position; false when any had to be limited.
bool LimitPosition(VECTOR3& pos) {
    const bool xWithin = LimitComponent(pos.x);
    const bool yWithin = LimitComponent(pos.y);
    const bool zWithin = LimitComponent(pos.z);
    return xWithin && yWithin && zWithin;
}

// Whether `point` is one of the to-parent points of `vessel`: the simulator
// reads the parameters of a point of its own vessel only.
bool IsOwnParentPoint(const VESSEL& vessel, AttachmentHandle point) {
    const DWORD points = vessel.AttachmentCount(true);
    for (DWORD k = 0; k < points; ++k) {
        if (vessel.GetAttachmentHandle(true, k) == point) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ManagerRecord::SetDefaultAttachmentParams(VECTOR3 pos, VECTOR3 dir, VECTOR3 rot) {
    const bool within = LimitPosition(pos);
    defaultPos = pos;
    defaultDir = dir;
    defaultRot = rot;
    // Every slot without a carrier point follows, usable or not, so that a
    // slot made usable later starts from the same defaults.
    for (PayloadSlot& slot : slots) {
        if (slot.parentAttachment == nullptr) {
            slot.pos = pos;
            slot.dir = dir;
            slot.rot = rot;
        }
    }
    return within;
}

void ManagerRecord::GetDefaultAttachmentParams(VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const {
    pos = defaultPos;
    dir = defaultDir;
    rot = defaultRot;
}

bool ManagerRecord::SetSlotAttachmentParams(int i, VECTOR3 pos, VECTOR3 dir, VECTOR3 rot) {
    if (!IsUsableSlot(i)) {
        return false;
    }
    const bool within = LimitPosition(pos);
    PayloadSlot& slot = slots[i];
    slot.pos = pos;
    slot.dir = dir;
    slot.rot = rot;
    if (slot.parentAttachment != nullptr) {
        ApplySlotParams(i);
        capsResetRequested = true;
    }
    return within;
}

void ManagerRecord::GetPayloadSlotParams(int i, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const {
    if (!IsUsableSlot(i)) {
        return;
    }
    const PayloadSlot& slot = slots[i];
    pos = slot.pos;
    dir = slot.dir;
    rot = slot.rot;
}

bool ManagerRecord::MoveSlotPosition(int i, double x, double y, double z) {
    if (!IsUsableSlot(i) || slots[i].payload == nullptr) {
        return false;
    }
    // A coordinate that is not a number would pass the limits and reach the
    // host's point and the carrier's inertia: refused, nothing moves.
    if (std::isnan(x) || std::isnan(y) || std::isnan(z)) {
        return false;
    }
    PayloadSlot& slot = slots[i];
    // Below a centimetre on every axis the editor's nudge is not worth a caps reset.
    constexpr double kSmallestMove = 0.00999;
    if (std::fabs(slot.pos.x - x) < kSmallestMove && std::fabs(slot.pos.y - y) < kSmallestMove &&
        std::fabs(slot.pos.z - z) < kSmallestMove) {
        return false;
    }
    VECTOR3 pos{x, y, z};
    const bool within = LimitPosition(pos);
    slot.pos = pos;
    ApplySlotParams(i);
    capsResetRequested = true;
    return within;
}

void ManagerRecord::ApplySlotParams(int i) {
    if (i < 0 || i >= kSlotCount) {
        return;
    }
    const PayloadSlot& slot = slots[i];
    VESSEL* carrier = Carrier();
    if (slot.parentAttachment == nullptr || carrier == nullptr) {
        return;
    }
    carrier->SetAttachmentParams(slot.parentAttachment, slot.pos, slot.dir, slot.rot);
}

void ManagerRecord::ApplyChildParams(int i) {
    if (i < 0 || i >= kSlotCount) {
        return;
    }
    const PayloadSlot& slot = slots[i];
    if (slot.payload == nullptr || slot.childAttachment == nullptr) {
        return;
    }
    const VESSEL* payload = oapiGetVesselInterface(slot.payload);
    if (payload == nullptr) {
        return;
    }
    if (!IsOwnParentPoint(*payload, slot.childAttachment)) {
        return;
    }
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    VECTOR3 rot{0.0, 0.0, 0.0};
    payload->GetAttachmentParams(slot.childAttachment, pos, dir, rot);
    payload->SetAttachmentParams(slot.childAttachment, pos, slot.childDir, slot.childRot);
}

}  // namespace holdrix
