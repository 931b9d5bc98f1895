// The editor page's vessel choice as a record operation.
#include "EditorPage.h"
#include "ManagerRecord.h"

#include <cstring>
#include <string>

namespace holdrix {

bool ManagerRecord::AttachByName(const char* name, int i) {
    if (!IsUsableSlot(i) || name == nullptr) {
        return false;
    }
    PayloadSlot& slot = slots[i];
    if (slot.payload != nullptr && std::strncmp(name, slot.payloadName, kNameLength) == 0) {
        // Already there.
        return false;
    }
    // The new vessel is looked up and checked before the present payload
    // is parked, so that a choice that cannot work leaves the slot as it is.
    // The simulator's lookup takes a writable text; it gets a copy.
    std::string lookup(name);
    ObjectHandle chosen = oapiGetVesselByName(lookup.data());
    if (chosen == nullptr || chosen == vesselHandle ||
        page::CarriesCarrier(chosen, vesselHandle, 0)) {
        return false;
    }
    if (slot.payload != nullptr && !ReleasePayloadToOrbit(i)) {
        return false;
    }
    slot.payload = chosen;
    NoteSlotInUse(i);
    // Whole names of up to kNameLength characters, as everywhere in the record.
    std::strncpy(slot.payloadName, name, kNameLength);
    slot.payloadName[kNameLength] = '\0';
    const bool ok = AttachToSlot(i);
    if (ok) {
        capsResetRequested = true;
        UpdateEmptyMass();
    }
    return ok;
}

}  // namespace holdrix
