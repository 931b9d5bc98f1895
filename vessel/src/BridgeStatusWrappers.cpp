// The wrappers that read and apply the vessel's status record, and those
// that create vessels from one.
#include "BridgeWrappers.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace tarnhull {

namespace {

/// A zeroed version-2 record with the version word set and flag 0.
VESSELSTATUS2 EmptyStatus() {
    VESSELSTATUS2 status;
    std::memset(&status, 0, sizeof status);
    status.version = 2;
    return status;
}

/// The vessel's current status record (version 2, flag 0).
VESSELSTATUS2 ReadStatus(const VESSEL& vessel) {
    VESSELSTATUS2 status = EmptyStatus();
    vessel.GetStatusEx(&status);
    return status;
}

bool AnyNonZero(double a, double b, double c) { return a != 0.0 || b != 0.0 || c != 0.0; }

void AddTo(VECTOR3& v, double dx, double dy, double dz) {
    v.x += dx;
    v.y += dy;
    v.z += dz;
}

/// Creates `name` from `status` unless a vessel of that name exists; 1
/// when a vessel was created.
int CreateFromStatus(const char* name, const char* className, VESSELSTATUS2& status, const char* bodyName) {
    if (name == nullptr) {
        return 0;
    }
    // The simulator's lookups take writable texts; they get copies.
    std::string vesselName(name);
    if (oapiGetVesselByName(vesselName.data()) != nullptr) {
        return 0;
    }
    std::string body(bodyName != nullptr ? bodyName : "");
    status.rbody = oapiGetGbodyByName(bodyName != nullptr ? body.data() : nullptr);
    return oapiCreateVesselEx(name, className, &status) != nullptr ? 1 : 0;
}

/// Where the doubles of the version-1 record start that GetStatusValue
/// counts from (the angular velocity), and how many follow without a gap.
constexpr std::size_t kFirstStatusValue = offsetof(VESSELSTATUS, vrot);
constexpr int kStatusValues =
    static_cast<int>((offsetof(VESSELSTATUS, eng_hovr) + sizeof(double) - kFirstStatusValue) / sizeof(double));
static_assert(kFirstStatusValue == 48, "the values are counted from byte 48 of the record");
static_assert(kStatusValues == 9, "angular velocity, orientation, fuel, main and hover levels");

/// Adds (dx, dy, dz) to one vector of the vessel's status record and applies
/// the record, but only for a change that is not zero, and, where
/// `keptWhenLanded`, not while the vessel is landed.
void ShiftStatusVector(VESSEL* vessel, VECTOR3 VESSELSTATUS2::*field, double dx, double dy,
                       double dz, bool keptWhenLanded) {
    if (vessel == nullptr) {
        return;
    }
    VESSELSTATUS2 status = ReadStatus(*vessel);
    AddTo(status.*field, dx, dy, dz);
    if (!AnyNonZero(dx, dy, dz) || (keptWhenLanded && status.status == 1)) {
        return;
    }
    vessel->DefSetStateEx(&status);
}

}  // namespace

int Bridge_CreateVessel(const char* name, const char* className, const char* bodyName, VECTOR3 pos, VECTOR3 vel,
                        VECTOR3 orientation, VECTOR3 angularVel) {
    VESSELSTATUS2 status = EmptyStatus();
    status.rpos = pos;
    status.rvel = vel;
    status.arot = orientation;
    status.vrot = angularVel;
    return CreateFromStatus(name, className, status, bodyName);
}

int Bridge_CreateLandedVessel(const char* name, const char* className, const char* bodyName, double latitude,
                              double longitude, double heading) {
    VESSELSTATUS2 status = EmptyStatus();
    status.status = 1;
    status.surf_lat = latitude;
    status.surf_lng = longitude;
    status.surf_hdg = heading;
    return CreateFromStatus(name, className, status, bodyName);
}

void Bridge_SetLandedStatus(VESSEL* vessel, int landed) {
    if (vessel == nullptr) {
        return;
    }
    VESSELSTATUS2 status = ReadStatus(*vessel);
    status.status = landed;
    vessel->DefSetStateEx(&status);
}

VECTOR3 Bridge_GetOrientation(VESSEL* vessel) {
    return vessel != nullptr ? ReadStatus(*vessel).arot : VECTOR3{0.0, 0.0, 0.0};
}

VECTOR3 Bridge_GetStatusAngularVel(VESSEL* vessel) {
    return vessel != nullptr ? ReadStatus(*vessel).vrot : VECTOR3{0.0, 0.0, 0.0};
}

int Bridge_GetLandedStatus(VESSEL* vessel) {
    return vessel != nullptr ? ReadStatus(*vessel).status : 0;
}

void Bridge_ShiftPosition(VESSEL* vessel, double dx, double dy, double dz) {
    // A landed vessel keeps its place on the surface.
    ShiftStatusVector(vessel, &VESSELSTATUS2::rpos, dx, dy, dz, true);
}

void Bridge_ShiftOrientation(VESSEL* vessel, double dx, double dy, double dz) {
    ShiftStatusVector(vessel, &VESSELSTATUS2::arot, dx, dy, dz, false);
}

void Bridge_ShiftVelocity(VESSEL* vessel, double dx, double dy, double dz) {
    ShiftStatusVector(vessel, &VESSELSTATUS2::rvel, dx, dy, dz, false);
}

void Bridge_ShiftAngularVel(VESSEL* vessel, double dx, double dy, double dz) {
    ShiftStatusVector(vessel, &VESSELSTATUS2::vrot, dx, dy, dz, false);
}

double Bridge_GetStatusValue(VESSEL* vessel, int index) {
    // An index outside the record's doubles would read past them.
    if (vessel == nullptr || index < 0 || index >= kStatusValues) {
        return 0.0;
    }
    VESSELSTATUS status;
    std::memset(&status, 0, sizeof status);
    vessel->GetStatus(status);
    double value = 0.0;
    std::memcpy(&value,
                reinterpret_cast<const unsigned char*>(&status) + kFirstStatusValue +
                    static_cast<std::size_t>(index) * sizeof(double),
                sizeof value);
    return value;
}

}  // namespace tarnhull
