// What a carrier's usable slots hold; masses come from the host at call time.

#include "ManagerRecord.h"

namespace holdrix {

// Gaps between occupied slots are allowed, so the count is no bound for slot indices: payloads in
// slots 0 and 2 give 2, yet index 2 is in use.
int ManagerRecord::GetPayloadsNumber() const {
    int count = 0;
    for (int i = 0, end = UsedSlotsEnd(); i < end; ++i) {
        if (slots[i].payload != nullptr) {
            ++count;
        }
    }
    return count;
}

ObjectHandle ManagerRecord::GetPayloadByIndex(int i) const {
    return IsUsableSlot(i) ? slots[i].payload : nullptr;
}

int ManagerRecord::GetIndexOfPayload(ObjectHandle payload) const {
    // An empty slot holds null too, so without this test a null handle would match the first empty
    // slot.
    if (payload == nullptr) {
        return -1;
    }
    for (int i = 0, end = UsedSlotsEnd(); i < end; ++i) {
        if (slots[i].payload == payload) {
            return i;
        }
    }
    return -1;
}

// On refusal the buffer is left untouched, so the caller must set it beforehand to tell that no
// name came.
void ManagerRecord::GetPayloadName(int i, char* name, int size) const {
    // A missing or empty buffer has no room even for the terminator.
    if (!IsUsableSlot(i) || slots[i].payload == nullptr || name == nullptr || size <= 0) {
        return;
    }
    oapiGetObjectName(slots[i].payload, name, size);
}

double ManagerRecord::GetPayloadMass(int i) const {
    if (!IsUsableSlot(i) || slots[i].payload == nullptr) {
        return 0.0;
    }
    return oapiGetMass(slots[i].payload);
}

// May differ from the sum of the slots' payloadMass, which ScanSlots refreshes only when a mass
// has changed by more than 1 kg.
double ManagerRecord::GetTotalPayloadsMass() const {
    double sum = 0.0;
    for (int i = 0, end = UsedSlotsEnd(); i < end; ++i) {
        if (slots[i].payload != nullptr) {
            sum += oapiGetMass(slots[i].payload);
        }
    }
    return sum;
}

VESSEL* ManagerRecord::PayloadInterface(int i) const {
    if (!IsUsableSlot(i) || slots[i].payload == nullptr) {
        return nullptr;
    }
    return oapiGetVesselInterface(slots[i].payload);
}

// Gives the slot's point in the carrier frame; a zero vector can mean no payload or a point at the
// origin.
VECTOR3 ManagerRecord::GetDistantVectorToPayload(int i) const {
    if (!IsUsableSlot(i) || slots[i].payload == nullptr) {
        return VECTOR3{0.0, 0.0, 0.0};
    }
    return slots[i].pos;
}

}  // namespace holdrix
