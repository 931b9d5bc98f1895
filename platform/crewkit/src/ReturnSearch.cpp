// Members coming aboard: every CrewKit::kSearchInterval seconds the kit
// looks through the host's vessels for a crew vessel (class "UMmu...", at
// least two to-parent points) that brings a member to this vessel. Per
// step it allocates nothing.
#include "CrewKit.h"

#include "CrewRecordFile.h"
#include "CrewText.h"

#include <cstring>

namespace {

/// A value of a crew vessel's point as an int, without overflow; one that
/// is not a number counts as the least. The member limits apply later.
int PointValue(double value) {
    constexpr double kLimit = 1.0e6;
    if (!(value > -kLimit)) {
        return static_cast<int>(-kLimit);
    }
    return value < kLimit ? static_cast<int>(value) : static_cast<int>(kLimit);
}

}  // namespace

CrewKit::StepResult CrewKit::Step() {
    if (!Ready() || airlock.door != 1) {
        return StepResult::Idle;
    }
    searchClock += oapiGetSimStep();
    if (!(searchClock > kSearchInterval)) {
        return StepResult::Waiting;
    }
    searchClock = 0.0;
    return Search();
}

CrewKit::StepResult CrewKit::Search() {
    const unsigned vessels = oapiGetVesselCount();
    for (unsigned i = 0; i < vessels; ++i) {
        ObjectHandle other = oapiGetVesselByIndex(static_cast<int>(i));
        VESSEL* otherIface = other != nullptr && other != vessel ? oapiGetVesselInterface(other) : nullptr;
        if (otherIface == nullptr || !crewkit::StartsWith(otherIface->GetClassName(), kCrewClassName) ||
            otherIface->AttachmentCount(true) < 2) {
            continue;
        }
        const char* otherName = otherIface->GetName();
        if (crewkit::StartsWith(otherName, kTransferPrefix)) {
            // The first member in transfer ends the search, whoever it is for.
            const bool forThisVessel =
                std::strcmp(otherName + std::strlen(kTransferPrefix), iface->GetName()) == 0;
            return forThisVessel && TakeTransfer(other) ? StepResult::TransferDelivered
                                                        : StepResult::Searched;
        }
        if (TakeWalker(other, *otherIface)) {
            return StepResult::MemberReturned;
        }
    }
    return StepResult::Searched;
}

bool CrewKit::TakeTransfer(ObjectHandle carrier) {
    // With every seat taken the member waits in transfer until one is free.
    if (count >= seats || count >= kMaxMembers) {
        return false;
    }
    crewkit::RecordBytes bytes{};
    char text[crewkit::kRecordTextSize];
    std::int32_t age = 0;
    std::int32_t pulse = 0;
    std::int32_t weight = 0;
    const bool readable = crewkit::ReadRecordFile(kTransferRecordFile, bytes) &&
                          crewkit::DecodeRecord(bytes, text, age, pulse, weight);
    char function[kFunctionLength + 1] = "";
    char name[kNameLength + 1] = "";
    if (readable) {
        const char* identifier =
            crewkit::StartsWith(text, kOnFootPrefix) ? text + std::strlen(kOnFootPrefix) : text;
        crewkit::SplitIdentifier(identifier, function, name);
    }
    // A transfer whose record is missing, short or names nobody cannot be
    // completed: its vessel goes, so that it does not end every later search.
    crewkit::RemoveRecordFile(kTransferRecordFile);
    oapiDeleteVessel(carrier);
    return readable && AddMember(name, age, pulse, weight, function);
}

bool CrewKit::TakeWalker(ObjectHandle walker, VESSEL& walkerIface) {
    const unsigned points = walkerIface.AttachmentCount(true);
    AttachmentHandle last = walkerIface.GetAttachmentHandle(true, points - 1);
    const char* id = last != nullptr ? walkerIface.GetAttachmentId(last) : nullptr;
    if (id == nullptr || std::strcmp(id, kReturnPointId) != 0) {
        return false;
    }
    VECTOR3 global{0.0, 0.0, 0.0};
    VECTOR3 local{0.0, 0.0, 0.0};
    walkerIface.GetGlobalPos(global);
    iface->Global2Local(global, local);
    if (!InAirlock(local)) {
        return false;
    }
    const char* walkerName = walkerIface.GetName();
    const char* identifier = crewkit::StartsWith(walkerName, kOnFootPrefix)
                                 ? walkerName + std::strlen(kOnFootPrefix)
                                 : walkerName;
    char function[kFunctionLength + 1];
    char name[kNameLength + 1];
    crewkit::SplitIdentifier(identifier, function, name);
    VECTOR3 vitals{0.0, 0.0, 0.0};
    VECTOR3 dir{0.0, 0.0, 0.0};
    VECTOR3 rot{0.0, 0.0, 0.0};
    walkerIface.GetAttachmentParams(last, vitals, dir, rot);
    // A member who cannot be taken aboard stays outside.
    if (!HasRoomFor(name)) {
        return false;
    }
    oapiSetFocusObject(vessel);
    oapiDeleteVessel(walker);
    return AddMember(name, PointValue(vitals.x), PointValue(vitals.y), vitals.z, function);
}
