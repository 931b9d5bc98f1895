// Removing the attachment points the library made for a slot once they are
// no longer used, so that re-attaching and reloading do not pile them up.
// Only points the library created are ever deleted, and only while nothing
// hangs on them.

#include "ManagerRecord.h"

namespace holdrix {

bool DeleteUnusedPoint(const VESSEL& owner, bool toParent, AttachmentHandle point) {
    if (point == nullptr) {
        return false;
    }
    // The handle must still name one of the owner's points: a handle that
    // outlived its point, or a vessel that took over a freed handle, must
    // not reach DelAttachment.
    const unsigned count = owner.AttachmentCount(toParent);
    for (unsigned i = 0; i < count; ++i) {
        if (owner.GetAttachmentHandle(toParent, i) != point) {
            continue;
        }
        if (owner.GetAttachmentStatus(point) != nullptr) {
            return false;
        }
        return owner.DelAttachment(point);
    }
    return false;
}

void ManagerRecord::DropChildPoint(PayloadSlot& slot) {
    if (slot.childAttachment == nullptr) {
        return;
    }
    // The point was made on slot.payload. A vessel that no longer exists has
    // no interface and took its points with it; one that hangs by this point
    // on some other parent keeps it.
    if (slot.payload != nullptr) {
        if (const VESSEL* owner = oapiGetVesselInterface(slot.payload)) {
            DeleteUnusedPoint(*owner, true, slot.childAttachment);
        }
    }
    slot.childAttachment = nullptr;
}

void ManagerRecord::RetireSlotPoints(PayloadSlot& slot) {
    DropChildPoint(slot);
    if (slot.parentAttachment != nullptr) {
        if (const VESSEL* carrier = Carrier()) {
            // A point that still holds a vessel is left to it.
            DeleteUnusedPoint(*carrier, false, slot.parentAttachment);
        }
        slot.parentAttachment = nullptr;
    }
}

}  // namespace holdrix
