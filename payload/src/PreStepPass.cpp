// The pre-step pass: keeps the slots in step with what the simulator
// reports, runs requested caps resets, attaches the payloads named in the
// scenario once, and keeps the empty mass and the payload thrust current.

#include "ManagerRecord.h"

#include <cmath>
#include <cstring>

namespace holdrix {

namespace {

/// How far a slot's point may drift before it is put back, metres.
constexpr double kPointTolerance = 1e-6;
/// A payload mass change that needs new inertia figures, kg.
constexpr double kMassTolerance = 1.0;

double Distance(VECTOR3 a, VECTOR3 b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

/// Gives the slot the simulator's name of `vessel`, whole up to kNameLength
/// characters; an empty answer leaves the slot's name as it was.
void TakeVesselName(PayloadSlot& slot, ObjectHandle vessel) {
    char name[kNameLength + 1] = "";
    oapiGetObjectName(vessel, name, static_cast<int>(sizeof name));
    if (name[0] != '\0') {
        std::memcpy(slot.payloadName, name, sizeof name);
    }
}

}  // namespace

void ManagerRecord::PreStep(double stepLength) {
    VESSEL* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    ScanSlots();
    if (capsRefreshPeriod > 0.0) {
        capsRefreshTimer += stepLength;
        if (capsRefreshTimer > capsRefreshPeriod) {
            capsRefreshTimer = 0.0;
            capsResetRequested = true;
        }
    }
    if (capsResetRequested) {
        if (callbacks != nullptr) {
            callbacks->DefineVehiclePMI();
            callbacks->DefineVehicleCS();
        }
        NotifyParentsCapsReset();
        if (callbacks != nullptr) {
            callbacks->VehicleCapsWereReset();
        }
        capsResetRequested = false;
    }
    if (!initialAttachDone) {
        AttachScenarioPayloads();
    }
    currentForceMoment = VECTOR3{0.0, 0.0, 0.0};
    // Takes out the mass of a payload that left without a release.
    UpdateEmptyMass();
    if (maxPayloads <= 0 || IsAllDetached()) {
        return;
    }
    // A carrier that is itself carried leaves the thrust to its parent.
    if (!HangsOnParent(carrier)) {
        ApplyPayloadThrust(carrier);
    }
}

void ManagerRecord::ScanSlots() {
    VESSEL* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    // Slots past the used ones have no point to ask about.
    const int end = UsedSlotsEnd();
    for (int i = 0; i < end; ++i) {
        PayloadSlot& slot = slots[i];
        if (slot.parentAttachment == nullptr) {
            continue;
        }
        // Deleted, detached or attached by another party: no callback, and
        // the noted mass stays. The point of the payload that left is freed.
        ObjectHandle found = carrier->GetAttachmentStatus(slot.parentAttachment);
        if (found != slot.payload) {
            DropChildPoint(slot);
            // A vessel that another party hung on the point gives the slot
            // its name, so that a save binds that vessel again; an emptied
            // point keeps the old name.
            if (found != nullptr) {
                TakeVesselName(slot, found);
            }
        }
        const bool wasOccupied = slot.payload != nullptr;
        slot.payload = found;
        if (wasOccupied != (slot.payload != nullptr)) {
            capsResetRequested = true;
        }
        if (slot.payload != nullptr) {
            const double mass = oapiGetMass(slot.payload);
            if (std::fabs(mass - slot.payloadMass) > kMassTolerance) {
                slot.payloadMass = mass;
                capsResetRequested = true;
            }
        }
        VECTOR3 pos{};
        VECTOR3 dir{};
        VECTOR3 rot{};
        carrier->GetAttachmentParams(slot.parentAttachment, pos, dir, rot);
        if (Distance(pos, slot.pos) > kPointTolerance) {
            carrier->SetAttachmentParams(slot.parentAttachment, slot.pos, slot.dir, slot.rot);
            capsResetRequested = true;
        }
    }
}

void ManagerRecord::AttachScenarioPayloads() {
    // Every usable slot: a name loaded without a carrier at hand left no
    // point behind, yet it still names a payload to attach.
    for (int i = 0; i < maxPayloads; ++i) {
        PayloadSlot& slot = slots[i];
        // An empty name names no vessel, whatever the simulator would answer.
        ObjectHandle named =
            slot.payloadName[0] != '\0' ? oapiGetVesselByName(slot.payloadName) : nullptr;
        if (named != slot.payload) {
            DropChildPoint(slot);
        }
        // The carrier's own name finds the carrier, which AttachToSlot refuses.
        slot.payload = named;
        if (slot.payload != nullptr) {
            NoteSlotInUse(i);
        }
        if (slot.payload == nullptr) {
            slot.payloadMass = 0.0;
        } else if (AttachToSlot(i)) {
            capsResetRequested = true;
        }
    }
    UpdateEmptyMass();
    initialAttachDone = true;
}

void ManagerRecord::NotifyParentsCapsReset() {
    VESSEL* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    const unsigned count = carrier->AttachmentCount(true);
    for (unsigned a = 0; a < count; ++a) {
        AttachmentHandle point = carrier->GetAttachmentHandle(true, a);
        if (point == nullptr) {
            continue;
        }
        ObjectHandle parent = carrier->GetAttachmentStatus(point);
        if (parent == nullptr || parent == vesselHandle) {
            continue;
        }
        // Reaches only parents registered with the library; null is no carrier.
        Holdrix::RequestVehicleCapsReset(oapiGetVesselInterface(parent));
    }
}

}  // namespace holdrix
