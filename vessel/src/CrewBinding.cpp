#include "CrewBinding.h"

#include "CrewAddOnSite.h"
#include "DebugLine.h"

namespace tarnhull {

namespace {

/// The default member every vessel with crew starts with.
constexpr const char* kDefaultMemberName = "Bram Tolley";
constexpr int kDefaultMemberAge = 41;
constexpr int kDefaultMemberPulse = 65;
constexpr double kDefaultMemberWeight = 74.0;
constexpr const char* kDefaultMemberFunction = "Capt";

/// Airlock door state at set-up: open.
constexpr int kDoorOpen = 1;

/// Appends `text` to the `length` characters of `line`, within `size`
/// bytes with the terminator; returns the new length.
std::size_t Append(char* line, std::size_t size, std::size_t length, const char* text) {
    for (const char* c = text; *c != '\0' && length + 1 < size; ++c) {
        line[length++] = *c;
    }
    line[length] = '\0';
    return length;
}

}  // namespace

int SetUpCrew(VESSEL& vessel, const CrewDef& record, CrewKit& crew) {
    // Crew records are packed on 4: their vectors are copied out, never
    // referred to in place.
    const VECTOR3 evaPos = record.evaPos;
    const VECTOR3 evaRot = record.evaRot;
    const VECTOR3 half = record.airlockHalf;
    const int crewLimit = record.crewLimit;

    const int initResult = crew.Init(vessel.GetHandle());
    // Each bound is computed in double precision, then narrowed.
    const double xMin = evaPos.x - half.x;
    const double xMax = evaPos.x + half.x;
    const double yMin = evaPos.y - half.y;
    const double yMax = evaPos.y + half.y;
    const double zMin = evaPos.z - half.z;
    const double zMax = evaPos.z + half.z;
    crew.SetAirlock(kDoorOpen, static_cast<float>(xMin), static_cast<float>(xMax),
                    static_cast<float>(yMin), static_cast<float>(yMax), static_cast<float>(zMin),
                    static_cast<float>(zMax));
    crew.SetEvaPose(evaPos, evaRot);
    crew.SetSeats(crewLimit);
    crew.AddMember(kDefaultMemberName, kDefaultMemberAge, kDefaultMemberPulse, kDefaultMemberWeight,
                   kDefaultMemberFunction);
    return initResult;
}

void StepCrew(CrewKit& crew, int initResult) {
    crew.Step();
    if (initResult == CrewKit::kReady) {
        return;
    }
    WriteCrewMessage(oapiDebugString(), kDebugLineSize, initResult, TARNHULL_CREW_ADDON_SITE);
}

bool WriteCrewMessage(char* line, std::size_t size, int initResult, const char* site) {
    if (initResult == CrewKit::kReady || line == nullptr || size == 0) {
        return false;
    }
    const bool missing = initResult == CrewKit::kAddOnMissing;
    std::size_t length = 0;
    line[0] = '\0';
    length = Append(line, size, length,
                    missing ? "This addon require UMMU addon wich is not installed or outdated. See "
                            : "Misc error with UMMU See ");
    length = Append(line, size, length, site != nullptr ? site : "");
    Append(line, size, length, missing ? " to install it" : " to install it again");
    return true;
}

}  // namespace tarnhull
