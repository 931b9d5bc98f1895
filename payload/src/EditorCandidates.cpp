// Which vessels the page offers for a slot: every vessel but the carrier,
// those hanging on anything else and those that carry the carrier.
#include "EditorPage.h"

#include <cstring>

namespace holdrix {
namespace page {

namespace {

/// Parent chains longer than this are not followed.
constexpr int kMaxChainDepth = 50;

}  // namespace

bool IsFreeFor(const ManagerRecord& record, ObjectHandle v, int i) {
    const VESSEL* vessel = oapiGetVesselInterface(v);
    if (vessel == nullptr) {
        return false;
    }
    const bool isSlotPayload = record.IsUsableSlot(i) && record.slots[i].payload == v;
    const unsigned count = vessel->AttachmentCount(true);
    for (unsigned j = 0; j < count; ++j) {
        AttachmentHandle point = vessel->GetAttachmentHandle(true, j);
        ObjectHandle parent = point != nullptr ? vessel->GetAttachmentStatus(point) : nullptr;
        if (parent != nullptr && !(parent == record.vesselHandle && isSlotPayload)) {
            return false;
        }
    }
    return true;
}

bool CarriesCarrier(ObjectHandle v, ObjectHandle q, int depth) {
    const VESSEL* vessel = oapiGetVesselInterface(q);
    if (vessel == nullptr) {
        return false;
    }
    const unsigned count = vessel->AttachmentCount(true);
    ObjectHandle parent = nullptr;
    for (unsigned j = 0; j < count && parent == nullptr; ++j) {
        AttachmentHandle point = vessel->GetAttachmentHandle(true, j);
        parent = point != nullptr ? vessel->GetAttachmentStatus(point) : nullptr;
    }
    if (parent == nullptr) {
        return false;
    }
    if (parent == v) {
        return true;
    }
    if (depth + 1 > kMaxChainDepth) {
        return false;
    }
    return CarriesCarrier(v, parent, depth + 1);
}

int ListCandidates(ManagerRecord& record, char* buffer, std::size_t size, int i) {
    buffer[0] = '\0';
    const int count = static_cast<int>(oapiGetVesselCount());
    int result = -1;
    int listed = 0;
    std::size_t used = 0;
    for (int k = 0; k < count; ++k) {
        ObjectHandle v = oapiGetVesselByIndex(k);
        const VESSEL* vessel = oapiGetVesselInterface(v);
        if (vessel == nullptr || v == record.vesselHandle || !IsFreeFor(record, v, i) ||
            CarriesCarrier(v, record.vesselHandle, 0)) {
            continue;
        }
        const char* name = vessel->GetName();
        const std::size_t length = name != nullptr ? std::strlen(name) : 0;
        // The name, its zero byte and the list's closing one must fit.
        if (length + 2 > size - used) {
            break;
        }
        std::memcpy(buffer + used, name != nullptr ? name : "", length + 1);
        used += length + 1;
        buffer[used] = '\0';
        // Only a listed payload is selected: one the walk stopped at is not
        // in the list.
        if (record.IsUsableSlot(i) && record.slots[i].payload == v) {
            result = listed;
        }
        ++listed;
    }
    return result;
}

}  // namespace page
}  // namespace holdrix
