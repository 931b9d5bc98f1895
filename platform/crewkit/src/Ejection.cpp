// Members leaving the vessel: on foot through the airlock, or by transfer
// to the vessel docked at port 0.
#include "CrewKit.h"

#include "CrewPlacement.h"
#include "CrewRecordFile.h"
#include "CrewText.h"

#include <cstring>
#include <string>

namespace {

/// The receiver's airlock point (to-child, id "UMmu"), or null.
AttachmentHandle AirlockOf(const VESSEL& receiver) {
    const unsigned points = receiver.AttachmentCount(false);
    for (unsigned i = 0; i < points; ++i) {
        AttachmentHandle point = receiver.GetAttachmentHandle(false, i);
        const char* id = point != nullptr ? receiver.GetAttachmentId(point) : nullptr;
        if (id != nullptr && std::strcmp(id, CrewKit::kAirlockId) == 0) {
            return point;
        }
    }
    return nullptr;
}

/// Whether a member in transfer to any vessel has not arrived yet: the
/// transfer file holds one record at a time, so a second transfer would
/// overwrite the first one's record.
bool TransferUnderWay() {
    const unsigned vessels = oapiGetVesselCount();
    for (unsigned i = 0; i < vessels; ++i) {
        const VESSEL* other = oapiGetVesselInterface(oapiGetVesselByIndex(static_cast<int>(i)));
        if (other != nullptr && crewkit::StartsWith(other->GetClassName(), CrewKit::kCrewClassName) &&
            crewkit::StartsWith(other->GetName(), CrewKit::kTransferPrefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

CrewKit::EjectResult CrewKit::EjectMember(const char* name) {
    if (!Ready()) {
        return EjectResult::NotReady;
    }
    if (name == nullptr || crewkit::BoundedLength(name, kEjectNameLimit) >= kEjectNameLimit) {
        return EjectResult::BadName;
    }
    if (count == 0) {
        return EjectResult::NoCrew;
    }
    if (airlock.door != 1) {
        return EjectResult::DoorClosed;
    }
    // `name` may be a member's own text, which the slot order changes; only
    // the slot is used from here on.
    const int slot = FindMember(name);
    if (slot < 0) {
        return EjectResult::NotAboard;
    }
    DockHandle port = iface->GetDockHandle(0);
    ObjectHandle docked = port != nullptr ? iface->GetDockStatus(port) : nullptr;
    return docked != nullptr ? Transfer(slot, docked) : LeaveOnFoot(slot);
}

CrewKit::EjectResult CrewKit::LeaveOnFoot(int slot) {
    const CrewMember& member = members[slot];
    char walkerName[crewkit::kOnFootNameSize];
    crewkit::OnFootName(member, walkerName);
    // The add-on's crew vessel reads the record while it is created.
    crewkit::EncodeRecord(member, true, record);
    if (!crewkit::WriteRecordFile(kOnFootRecordFile, record)) {
        return EjectResult::RecordNotWritten;
    }
    MATRIX3 rotation{};
    iface->GetRotationMatrix(rotation);
    if (crewkit::CreateCrewVessel(walkerName, *iface, evaPos, crewkit::TurnedBy(rotation, evaRot)) ==
        nullptr) {
        return EjectResult::NotCreated;
    }
    RemoveMember(slot);
    return EjectResult::OnFoot;
}

CrewKit::EjectResult CrewKit::Transfer(int slot, ObjectHandle receiver) {
    const VESSEL* other = oapiGetVesselInterface(receiver);
    AttachmentHandle lock = other != nullptr ? AirlockOf(*other) : nullptr;
    VECTOR3 pos{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    VECTOR3 rot{0.0, 0.0, 0.0};
    if (lock == nullptr) {
        return EjectResult::NoReceiver;
    }
    // The point is one of the receiver's own, so the simulator fills all three.
    other->GetAttachmentParams(lock, pos, dir, rot);
    const bool doorOpen = rot.x == 1.0;
    const bool seatFree = rot.z >= 1.0;
    if (!doorOpen || !seatFree) {
        return EjectResult::NoReceiver;
    }
    if (TransferUnderWay()) {
        return EjectResult::TransferPending;
    }
    const CrewMember& member = members[slot];
    crewkit::EncodeRecord(member, false, record);
    if (!crewkit::WriteRecordFile(kTransferRecordFile, record)) {
        return EjectResult::RecordNotWritten;
    }
    // The centre of the receiver's airlock box, in its frame.
    const VECTOR3 centre{(pos.x + pos.y) / 2.0, (pos.z + dir.x) / 2.0, (dir.y + dir.z) / 2.0};
    MATRIX3 rotation{};
    other->GetRotationMatrix(rotation);
    const std::string carrierName = std::string(kTransferPrefix) + other->GetName();
    ObjectHandle carrier = crewkit::CreateCrewVessel(carrierName.c_str(), *other, centre, rotation);
    VESSEL* carrierIface = carrier != nullptr ? oapiGetVesselInterface(carrier) : nullptr;
    if (carrierIface == nullptr) {
        // No transfer was under way, so the record was nobody else's.
        crewkit::RemoveRecordFile(kTransferRecordFile);
        return EjectResult::NotCreated;
    }
    const VECTOR3 vitals{static_cast<double>(member.age), static_cast<double>(member.pulse),
                         member.weight};
    carrierIface->CreateAttachment(true, vitals, VECTOR3{0.0, 0.0, 1.0}, VECTOR3{0.0, 1.0, 0.0},
                                   kReturnPointId);
    RemoveMember(slot);
    return EjectResult::Transferred;
}
