// Releasing a payload from its slot: pushed off with the focus handed over,
// or put into a parking orbit without either.

#include "ManagerRecord.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace holdrix {

namespace {

/// Gravitational constant, m^3 kg^-1 s^-2.
constexpr double kGravitationalConstant = 6.67259e-11;
/// Radius of the parking orbit in body radii.
constexpr double kParkingRadiusFactor = 1.1;
/// Flag word asked of the simulator for the status record of a parked payload.
constexpr std::uint32_t kParkingStatusFlag = 4;

/// The body a payload released to orbit circles: the carrier's surface
/// reference, else "Earth", else the first body; null when there is none.
ObjectHandle ParkingBody(const VESSEL* carrier) {
    ObjectHandle body = carrier->GetSurfaceRef();
    if (body == nullptr) {
        char earth[] = "Earth";
        body = oapiGetGbodyByName(earth);
    }
    if (body == nullptr) {
        body = oapiGetGbodyByIndex(0);
    }
    return body;
}

}  // namespace

void ManagerRecord::ReleasePayload(int i) {
    VESSEL* carrier = Carrier();
    if (!IsUsableSlot(i) || carrier == nullptr) {
        return;
    }
    PayloadSlot& slot = slots[i];
    if (slot.payload == nullptr) {
        return;
    }
    // The slot is emptied whatever the simulator answers.
    carrier->DetachChild(slot.parentAttachment, detachSpeed);
    DropChildPoint(slot);
    if ((sendFocus && CarrierHasFocus()) || sendFocusStrong) {
        const VESSEL* payload = oapiGetVesselInterface(slot.payload);
        if (payload != nullptr && payload->GetEnableFocus()) {
            oapiSetFocusObject(slot.payload);
        }
    }
    ObjectHandle released = slot.payload;
    slot.payloadMass = 0.0;
    slot.payload = nullptr;
    capsResetRequested = true;
    UpdateEmptyMass();
    if (callbacks != nullptr) {
        callbacks->PayloadWasDetached(i, released);
    }
}

bool ManagerRecord::ReleasePayloadToOrbit(int i) {
    VESSEL* carrier = Carrier();
    if (!IsUsableSlot(i) || carrier == nullptr || slots[i].payload == nullptr) {
        return false;
    }
    PayloadSlot& slot = slots[i];
    // Without a body, or about one without a positive size, there is no
    // orbit to give: the payload stays in its slot rather than being let go
    // with nothing to circle or at an infinite speed.
    ObjectHandle body = ParkingBody(carrier);
    if (body == nullptr) {
        return false;
    }
    const double radius = kParkingRadiusFactor * oapiGetSize(body);
    if (!(radius > 0.0) || !std::isfinite(radius)) {
        return false;
    }
    const double speed = std::sqrt(kGravitationalConstant * oapiGetMass(body) / radius);
    if (!std::isfinite(speed)) {
        return false;
    }
    carrier->DetachChild(slot.parentAttachment, 0.0);
    VESSEL* payload = oapiGetVesselInterface(slot.payload);
    if (payload == nullptr) {
        // The next slot scan empties the slot.
        return false;
    }
    DropChildPoint(slot);
    VESSELSTATUS2 status{};
    status.version = 2;
    status.flag = kParkingStatusFlag;
    payload->GetStatusEx(&status);
    status.rbody = body;
    status.status = 0;
    status.rpos = VECTOR3{radius, 0.0, 0.0};
    status.rvel = VECTOR3{0.0, 0.0, speed};
    payload->DefSetStateEx(&status);
    slot.payloadMass = 0.0;
    slot.payload = nullptr;
    UpdateEmptyMass();
    capsResetRequested = true;
    return true;
}

bool ManagerRecord::CarrierHasFocus() {
    ObjectHandle focus = oapiGetFocusObject();
    if (focus == nullptr) {
        return false;
    }
    // By name, not by handle.
    char focusName[kNameLength] = "";
    char carrierName[kNameLength] = "";
    oapiGetObjectName(focus, focusName, kNameLength);
    oapiGetObjectName(vesselHandle, carrierName, kNameLength);
    return std::strncmp(focusName, carrierName, kNameLength) == 0;
}

}  // namespace holdrix
