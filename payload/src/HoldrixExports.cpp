// The exported functions of Holdrix: each finds the carrier's record and
// hands the call to it. An unregistered carrier gets the neutral answer.

#include "HeldScenarioLines.h"
#include "Registry.h"

using holdrix::FindRecord;
using holdrix::ManagerRecord;

void Holdrix::clbkPreStep(VESSEL* vessel, double /*simulationTime*/, double stepLength,
                          double /*mjd*/) {
    // The record is looked up again on every call and no pointer to it is kept here, so a carrier
    // without a record simply skips the step.
    if (ManagerRecord* record = FindRecord(vessel)) {
        record->PreStep(stepLength);
    }
}

void Holdrix::clbkPostStep(VESSEL* vessel, double /*simulationTime*/, double stepLength,
                           double /*mjd*/) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        record->PostStep(stepLength);
    }
}

void Holdrix::clbkSaveState(VESSEL* vessel, void* scn) {
    if (const ManagerRecord* record = FindRecord(vessel)) {
        record->SaveState(scn);
    } else {
        // A vessel without a record may be one the registry refused. Its held lines go back into
        // the scenario here, or they would be lost with this save; for any other vessel nothing is
        // written.
        holdrix::WriteHeldLines(vessel, scn);
    }
}

bool Holdrix::loadState(VESSEL* vessel, char* line) {
    ManagerRecord* record = FindRecord(vessel);
    if (record == nullptr) {
        // True tells the caller that the line was one of the library's and has been kept. The null
        // check on the line is done inside this call.
        return holdrix::HoldLineOfRefusedVessel(vessel, line);
    }
    // The null test must come first, so that the record's parser is handed a real text.
    return line != nullptr && record->LoadStateLine(line);
}

bool Holdrix::SetDefaultAttachmentParams(VESSEL* vessel, VECTOR3 pos, VECTOR3 dir, VECTOR3 rot) {
    ManagerRecord* record = FindRecord(vessel);
    // False covers two cases, a carrier without a record and parameters the record turned down.
    return record != nullptr && record->SetDefaultAttachmentParams(pos, dir, rot);
}

void Holdrix::GetDefaultAttachmentParams(VESSEL* vessel, VECTOR3& pos, VECTOR3& dir,
                                         VECTOR3& rot) {
    // Without a record the three outputs keep what the caller put in them, so a caller should set
    // them beforehand.
    if (const ManagerRecord* record = FindRecord(vessel)) {
        record->GetDefaultAttachmentParams(pos, dir, rot);
    }
}

bool Holdrix::SetSlotAttachmentParams(VESSEL* vessel, int slot, VECTOR3 pos, VECTOR3 dir,
                                      VECTOR3 rot) {
    ManagerRecord* record = FindRecord(vessel);
    return record != nullptr && record->SetSlotAttachmentParams(slot, pos, dir, rot);
}

void Holdrix::GetPayloadSlotParams(VESSEL* vessel, int slot, VECTOR3& pos, VECTOR3& dir,
                                   VECTOR3& rot) {
    if (const ManagerRecord* record = FindRecord(vessel)) {
        record->GetPayloadSlotParams(slot, pos, dir, rot);
    }
}

bool Holdrix::SetSlotRotationAngles(VESSEL* vessel, int slot, double x, double y, double z) {
    ManagerRecord* record = FindRecord(vessel);
    return record != nullptr && record->SetSlotRotationAngles(slot, x, y, z);
}

void Holdrix::GetSlotRotationAngles(VESSEL* vessel, int slot, VECTOR3& angles) {
    // The record is taken as non-const because its angle query, unlike the other slot queries, is
    // not a const method.
    if (ManagerRecord* record = FindRecord(vessel)) {
        record->GetSlotRotationAngles(slot, angles);
    }
}

void Holdrix::SetMaximumPayloadsNumber(VESSEL* vessel, int n) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // The record cuts n down to kSlotCount, so asking for 250 gives 100 usable slots.
        record->SetMaximumPayloadsNumber(n);
    }
}

int Holdrix::GetMaximumPayloadsNumber(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->GetMaximumPayloadsNumber() : 0;
}

namespace {

// Stores |value| limited to `limit`; false when it had to be limited.
bool StoreMagnitude(double& field, double value, double limit) {
    // The sign is dropped before the limit is tested. With a limit of 1000, -2.5 is stored as 2.5
    // and answers true, while -1500 is stored as 1000 and answers false; a value exactly at the
    // limit counts as accepted.
    const double magnitude = value < 0.0 ? -value : value;
    if (magnitude > limit) {
        field = limit;
        return false;
    }
    field = magnitude;
    return true;
}

}  // namespace

bool Holdrix::SetDetachSpeed(VESSEL* vessel, double v) {
    ManagerRecord* record = FindRecord(vessel);
    // False does not always mean that nothing changed: with a record present it says that the
    // speed was stored, but cut to 1000.
    return record != nullptr && StoreMagnitude(record->detachSpeed, v, 1000.0);
}

double Holdrix::GetDetachSpeed(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->detachSpeed : 0.0;
}

bool Holdrix::SetDetachInterval(VESSEL* vessel, double t) {
    ManagerRecord* record = FindRecord(vessel);
    // As with the speed, false with a record present means the interval was stored as 60.
    return record != nullptr && StoreMagnitude(record->detachInterval, t, 60.0);
}

double Holdrix::GetDetachInterval(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->detachInterval : 0.0;
}

void Holdrix::SetSendFocus(VESSEL* vessel, bool on) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        record->sendFocus = on;
    }
}

bool Holdrix::GetSendFocus(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr && record->sendFocus;
}

void Holdrix::SetSendFocusStrong(VESSEL* vessel, bool on) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        record->sendFocusStrong = on;
    }
}

bool Holdrix::GetSendFocusStrong(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr && record->sendFocusStrong;
}

void Holdrix::SetCapsRefreshPeriod(VESSEL* vessel, double t) {
    ManagerRecord* record = FindRecord(vessel);
    if (record == nullptr) {
        return;
    }
    constexpr double kShortestPeriod = 5.0;
    // Zero and negative periods are stored as 0.0 instead of being raised to the shortest period.
    // So -1 gives 0, 3 gives 5, and 5 or more stays as given.
    if (t <= 0.0) {
        record->capsRefreshPeriod = 0.0;
    } else if (t < kShortestPeriod) {
        record->capsRefreshPeriod = kShortestPeriod;
    } else {
        record->capsRefreshPeriod = t;
    }
    // The timer starts over with each call, even when the period stays the same, so time counted
    // under the old period does not carry over.
    record->capsRefreshTimer = 0.0;
}

double Holdrix::GetCapsRefreshPeriod(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->capsRefreshPeriod : 0.0;
}

void Holdrix::SetVehiclePMI(VESSEL* vessel, VECTOR3 pmi) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // This is the carrier's own inertia without payloads. It is only stored here;
        // DefineVehiclePMI weights it with the carrier's own mass and hands the result to the
        // host.
        record->vehiclePMI = pmi;
    }
}

void Holdrix::SetVehicleCS(VESSEL* vessel, VECTOR3 cs, VECTOR3 overlap) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // Both values are only stored, and DefineVehicleCS uses them per axis. With 10 for the
        // carrier, 4 for a payload and an overlap of 0.5, the axis becomes 10 + 4 - min(2, 5) =
        // 12.
        record->vehicleCS = cs;
        record->csOverlap = overlap;
    }
}

void Holdrix::SetVehicleEmptyMass(VESSEL* /*vessel*/, double /*mass*/) {
    // Kept for modules that call it; the library keeps the empty mass itself.
}

bool Holdrix::AttachPayloadToSlot(VESSEL* vessel, ObjectHandle payload, int slot) {
    ManagerRecord* record = FindRecord(vessel);
    return record != nullptr && record->AttachPayloadToSlot(payload, slot);
}

void Holdrix::DetachPayloadByIndex(VESSEL* vessel, int slot) {
    ManagerRecord* record = FindRecord(vessel);
    // An index outside the usable slots is dropped rather than clamped as SlotAt would do, since
    // clamping would release the payload of another slot.
    if (record != nullptr && record->IsUsableSlot(slot)) {
        record->ReleasePayload(slot);
    }
}

void Holdrix::BeginDetachPayloads(VESSEL* vessel) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // Only the flag is raised; no payload is released within this call, and IsInJettison
        // answers true from here on while the flag stands.
        record->inJettison = true;
    }
}

void Holdrix::RequestVehicleCapsReset(VESSEL* vessel) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // The request is only noted in the record; no capabilities are reset within this call.
        record->capsResetRequested = true;
    }
}

void Holdrix::VehicleEmptyMassWasChanged(VESSEL* vessel) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // For a module that has set the empty mass anew, without payloads. Zeroing the applied sum
        // makes the next UpdateEmptyMass add the payloads in full: 500 set with payloads of 200
        // becomes 500 - 0 + 200 = 700. Without the call the unchanged sum would add nothing.
        record->VehicleEmptyMassWasChanged();
    }
}

void Holdrix::DefineVehiclePMI(VESSEL* vessel) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        // The carrier's own share is its total mass less appliedPayloadMass, so the empty mass
        // must be up to date first. A total of 1200 with 200 applied leaves 1000 for the stored
        // inertia.
        record->DefineVehiclePMI();
    }
}

void Holdrix::DefineVehicleCS(VESSEL* vessel) {
    if (ManagerRecord* record = FindRecord(vessel)) {
        record->DefineVehicleCS();
    }
}

void Holdrix::ApplyPayloadsForcesToVessel(VESSEL* vessel, VESSEL* target) {
    ManagerRecord* record = FindRecord(vessel);
    // The null test has to stand before HangsOnParent, which dereferences its argument. A target
    // that itself hangs on a parent gets no thrust from this call.
    if (record != nullptr && target != nullptr && !holdrix::HangsOnParent(target)) {
        record->ApplyPayloadThrust(target);
    }
}

int Holdrix::GetPayloadsNumber(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->GetPayloadsNumber() : 0;
}

bool Holdrix::IsAllDetached(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    // An unregistered carrier answers false here although GetPayloadsNumber gives 0 for it, so the
    // two answers agree only for registered carriers.
    return record != nullptr && record->IsAllDetached();
}

bool Holdrix::IsInJettison(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr && record->inJettison;
}

ObjectHandle Holdrix::GetPayloadByIndex(VESSEL* vessel, int slot) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->GetPayloadByIndex(slot) : nullptr;
}

int Holdrix::GetIndexOfPayload(VESSEL* vessel, ObjectHandle payload) {
    const ManagerRecord* record = FindRecord(vessel);
    // The neutral answer is -1 because 0 is a valid slot.
    return record != nullptr ? record->GetIndexOfPayload(payload) : -1;
}

void Holdrix::GetPayloadName(VESSEL* vessel, int slot, char* name, int size) {
    // Without a record the buffer is not touched, not even terminated, so the caller should
    // initialise it.
    if (const ManagerRecord* record = FindRecord(vessel)) {
        record->GetPayloadName(slot, name, size);
    }
}

double Holdrix::GetPayloadMass(VESSEL* vessel, int slot) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->GetPayloadMass(slot) : 0.0;
}

double Holdrix::GetTotalPayloadsMass(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    return record != nullptr ? record->GetTotalPayloadsMass() : 0.0;
}

VECTOR3 Holdrix::GetDistantVectorToPayload(VESSEL* vessel, int slot) {
    const ManagerRecord* record = FindRecord(vessel);
    // A zero vector may therefore also mean that the carrier has no record.
    return record != nullptr ? record->GetDistantVectorToPayload(slot) : VECTOR3{0.0, 0.0, 0.0};
}

VECTOR3 Holdrix::GetCurrentForceMoment(VESSEL* vessel) {
    const ManagerRecord* record = FindRecord(vessel);
    // Reads the stored value; nothing is recomputed by asking.
    return record != nullptr ? record->currentForceMoment : VECTOR3{0.0, 0.0, 0.0};
}
