// Attaching a vessel to a slot, and freeing it from whatever carries it first.

#include "ManagerRecord.h"

#include <cstring>

namespace holdrix {

namespace {

// Copies a vessel name into a slot's buffer. A name of up to kNameLength
// characters is kept whole, so that the simulator still finds the vessel by
// it; a longer one is cut to that length.
void CopyPayloadName(char (&target)[kNameLength + 1], const char* name) {
    if (name == nullptr) {
        target[0] = '\0';
        return;
    }
    std::strncpy(target, name, kNameLength);
    target[kNameLength] = '\0';
}

}  // namespace

bool ManagerRecord::AttachToSlot(int i) {
    if (!IsUsableSlot(i)) {
        return false;
    }
    PayloadSlot& slot = slots[i];
    if (slot.payload == nullptr) {
        return false;
    }
    VESSEL* payload = oapiGetVesselInterface(slot.payload);
    VESSEL* carrier = Carrier();
    // A carrier cannot carry itself: freeing it from its own parent first
    // would only leave it loose, and the simulator refuses the join anyway.
    if (payload == nullptr || carrier == nullptr || slot.payload == vesselHandle) {
        DropChildPoint(slot);
        slot.payloadMass = 0.0;
        slot.payload = nullptr;
        return false;
    }
    ReleaseFromCarrier(payload);
    // The point of the payload's previous attachment through this slot is
    // free now; the new attachment gets a point of its own.
    DropChildPoint(slot);

    // A fresh point on the payload at every attachment, at its origin.
    constexpr VECTOR3 kOrigin{0.0, 0.0, 0.0};
    slot.childAttachment =
        payload->CreateAttachment(true, kOrigin, slot.childDir, slot.childRot, kAttachmentId, false);
    if (slot.parentAttachment == nullptr) {
        slot.parentAttachment =
            carrier->CreateAttachment(false, slot.pos, slot.dir, slot.rot, kAttachmentId, false);
        NoteSlotInUse(i);
    }

    if (carrier->AttachChild(slot.payload, slot.parentAttachment, slot.childAttachment)) {
        slot.payloadMass = oapiGetMass(slot.payload);
        if (callbacks != nullptr) {
            callbacks->PayloadWasAttached(i, slot.payload);
        }
        return true;
    }
    // The refused point is of no use to anyone. The name stays so that the
    // slot still tells what it was meant to hold.
    DropChildPoint(slot);
    slot.payloadMass = 0.0;
    slot.payload = nullptr;
    return false;
}

void ManagerRecord::ReleaseFromCarrier(VESSEL* payload) {
    if (payload == nullptr) {
        return;
    }
    const char* ownName = payload->GetName();
    if (ownName == nullptr) {
        return;
    }
    const unsigned parentPoints = payload->AttachmentCount(true);
    for (unsigned a = 0; a < parentPoints; ++a) {
        AttachmentHandle upPoint = payload->GetAttachmentHandle(true, a);
        if (upPoint == nullptr) {
            continue;
        }
        ObjectHandle parentHandle = payload->GetAttachmentStatus(upPoint);
        VESSEL* parent = parentHandle != nullptr ? oapiGetVesselInterface(parentHandle) : nullptr;
        if (parent == nullptr) {
            continue;
        }
        // The parent's children are matched by name: the parent may be any
        // vessel, and the name is what every carrier knows its payloads by.
        const unsigned childPoints = parent->AttachmentCount(false);
        for (unsigned c = 0; c < childPoints; ++c) {
            AttachmentHandle downPoint = parent->GetAttachmentHandle(false, c);
            if (downPoint == nullptr) {
                continue;
            }
            ObjectHandle child = parent->GetAttachmentStatus(downPoint);
            if (child == nullptr) {
                continue;
            }
            // Room for a whole 256-character name, so that such a payload
            // is still recognised by its parent.
            char childName[kNameLength + 1] = "";
            oapiGetObjectName(child, childName, static_cast<int>(sizeof childName));
            if (std::strncmp(childName, ownName, kNameLength) == 0) {
                parent->DetachChild(downPoint, 0.0);
            }
        }
    }
}

bool ManagerRecord::AttachPayloadToSlot(ObjectHandle payload, int i) {
    if (!IsUsableSlot(i)) {
        return false;
    }
    PayloadSlot& slot = slots[i];
    if (slot.payload != nullptr || payload == nullptr || payload == vesselHandle) {
        return false;
    }
    const VESSEL* payloadVessel = oapiGetVesselInterface(payload);
    if (payloadVessel == nullptr) {
        return false;
    }
    slot.payload = payload;
    NoteSlotInUse(i);
    CopyPayloadName(slot.payloadName, payloadVessel->GetName());

    const bool attached = AttachToSlot(i);
    if (attached) {
        capsResetRequested = true;
        UpdateEmptyMass();
    }
    return attached;
}

}  // namespace holdrix
