// Construction of the carrier record and its slots.

#include "ManagerRecord.h"


namespace holdrix {

namespace {

// Multiplying by -1.0 turns 0.0 into -0.0, which subtracting from 0.0 would not do.
VECTOR3 Negated(VECTOR3 v) {
    return VECTOR3{v.x * -1.0, v.y * -1.0, v.z * -1.0};
}

}  // namespace

ManagerRecord::ManagerRecord(ObjectHandle vesselHandle_, HoldrixCallbacks* callbacks_)
    : vesselHandle(vesselHandle_),
      vessel(nullptr),
      slots{},
      defaultPos(kInitialPos),
      defaultDir(kInitialDir),
      defaultRot(kInitialRot),
      vehiclePMI{10.0, 10.0, 10.0},
      vehicleCS{10.0, 10.0, 10.0},
      csOverlap{0.0, 0.0, 0.0},
      loadedSlots(0),
      chainDepth(0),
      detachSpeed(1.0),
      detachInterval(5.0),
      jettisonTimer(0.0),
      appliedPayloadMass(0.0),
      inJettison(false),
      jettisonReleased(false),
      sendFocus(true),
      initialAttachDone(false),
      capsResetRequested(false),
      sendFocusStrong(false),
      currentForceMoment{0.0, 0.0, 0.0},
      maxPayloads(kDefaultMaxPayloads),
      capsRefreshPeriod(0.0),
      capsRefreshTimer(0.0),
      callbacks(callbacks_),
      slotsInUseEnd(0) {
    // This has to run in the body, when the defaults are set: slots is declared before them, and
    // InitSlot copies them.
    for (PayloadSlot& slot : slots) {
        InitSlot(slot);
    }
}

// Only forgets the attachment handles and deletes no point, so a slot in use needs
// RetireSlotPoints first.
void ManagerRecord::InitSlot(PayloadSlot& slot) const {
    slot.payloadName[0] = '\0';
    // The negated initial direction: its zero components are negative zeros,
    // which the scenario lines show.
    slot.childDir = Negated(kInitialDir);
    slot.childRot = kInitialRot;
    // The carrier's side takes the record's current defaults, while the payload's side above takes
    // the fixed initial values.
    slot.pos = defaultPos;
    slot.dir = defaultDir;
    slot.rot = defaultRot;
    slot.parentAttachment = nullptr;
    slot.payloadMass = 0.0;
    slot.payload = nullptr;
    // The marker in x alone says that no angles are set.
    slot.rotationAngles = VECTOR3{kNoAngles, 0.0, 0.0};
    slot.childAttachment = nullptr;
}

VESSEL* ManagerRecord::Carrier() {
    if (vessel == nullptr) {
        // A null answer is not remembered as final; the next call asks again.
        vessel = oapiGetVesselInterface(vesselHandle);
    }
    return vessel;
}

PayloadSlot& ManagerRecord::SlotAt(int i) {
    if (i >= maxPayloads) {
        i = maxPayloads - 1;
    }
    // Tested last, so that with no usable slots the -1 from above still ends at slot 0. With 10
    // usable slots, 250 becomes 9.
    if (i < 0) {
        i = 0;
    }
    return slots[i];
}

void ManagerRecord::SetMaximumPayloadsNumber(int n) {
    maxPayloads = n <= kSlotCount ? n : kSlotCount;
}

bool HangsOnParent(const VESSEL* vessel) {
    const unsigned count = vessel->AttachmentCount(true);
    for (unsigned i = 0; i < count; ++i) {
        AttachmentHandle point = vessel->GetAttachmentHandle(true, i);
        // A point alone is not enough; something must be attached to it.
        if (point != nullptr && vessel->GetAttachmentStatus(point) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace holdrix
