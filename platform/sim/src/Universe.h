// The one universe of the headless host: its objects, classes, modules,
// focus, time, forces and recorded calls, and the lookups every part uses.
#pragma once

#include "HostObjects.h"
#include "VesselList.h"

#include <string>
#include <vector>

/// A vessel class served by a factory registered from a test or a tool.
struct RegisteredClass {
    std::string name;
    headless::VesselFactory create;
    headless::VesselDestroyer destroy;
};

using ModuleInitFn = void (*)(HINSTANCE);
using ModuleExitFn = void (*)(HINSTANCE);
using ModuleVersionFn = int (*)();
using VesselInitFn = VESSEL* (*)(ObjectHandle, int);
using VesselExitFn = void (*)(VESSEL*);

/// A vessel module loaded for a class configuration.
struct LoadedModule {
    std::string name;
    HMODULE handle = nullptr;
    VesselInitFn vesselInit = nullptr;
    VesselExitFn vesselExit = nullptr;
    ModuleExitFn moduleExit = nullptr;
    int version = 0;  ///< what its GetModuleVersion answered; 0 without one
};

struct Universe {
    std::vector<std::unique_ptr<HostObject>> bodies;
    sim::VesselList vessels;  ///< creation order, found by name
    /// Vessels deleted during a step, freed when the step ends.
    std::vector<std::unique_ptr<HostObject>> deletedInStep;
    /// The vessels of the running step, as they were when it began.
    std::vector<sim::VesselEntry> stepOrder;
    /// The vessels that ride with another (RidingVessels.h), in load order.
    std::vector<HostVesselCore*> riders;
    bool stepping = false;

    std::vector<RegisteredClass> classes;
    std::vector<std::unique_ptr<LoadedModule>> modules;
    std::string root = ".";

    HostObject* focus = nullptr;
    double simTime = 0.0;
    double simStep = 0.0;
    double mjd = 0.0;
    double timeAcceleration = 1.0;  ///< simulated seconds per real second; Step does not use it
    bool gravity = false;  ///< free vessels fall in the bodies' point-mass gravity

    std::vector<headless::AppliedForce> pendingForces;
    std::vector<headless::AppliedForce> lastStepForces;
    /// For each entry of lastStepForces, the next one on the same vessel
    /// (-1: none), so that the integration meets each force once.
    std::vector<int> forceChain;

    bool recording = false;
    std::vector<headless::HostCall> calls;

    char debugText[512] = {};
};

namespace sim {

/// Simulation date at Reset.
constexpr double kStartMjd = 51544.5;

Universe& World();

/// The live object a handle names, or null for null or stale handles.
HostObject* Object(ObjectHandle handle);
/// The live vessel a handle names, or null.
HostVesselCore* VesselOf(ObjectHandle handle);
/// Whether a core is still a live vessel.
bool IsLive(const HostVesselCore* core);
/// The vessel of that name, compared without regard to case, or null.
HostObject* FindVessel(const char* name);
/// Whether a point belongs to a live vessel (a scan; not for per-step use).
bool IsLiveAttachment(const HostAttachment* attachment);
HostObject* FindBody(const char* name);

/// Creates the vessel record with the vesselSpec's values; no interface yet.
HostObject* NewVesselRecord(const headless::VesselSpec& vesselSpec);
/// Detaches, destroys the interface and removes the vessel.
void RemoveVessel(HostObject* object);

/// Whether a vessel of the running step is still there. Only a vessel
/// deleted during the step is not, and each such one is in deletedInStep:
/// while that is empty, no vessel record needs to be read to know.
inline bool InStep(const Universe& u, const VesselEntry& entry) {
    return u.deletedInStep.empty() || entry.object->alive;
}

/// Total mass: empty mass plus all propellant.
double VesselMass(const HostVesselCore* core);
/// The body whose surface is closest, or the fixed one.
HostObject* SurfaceRef(const HostVesselCore* core);

}  // namespace sim
