// Test interface of the headless host: builds a small universe, steps time,
// reads and writes scenarios and shows what modules did to the simulator.
// Modules never include this header; tests, tools and benchmarks do.
#pragma once

#include "HostApi.h"

#include <string>
#include <vector>

namespace headless {

/// Identity rotation.
constexpr MATRIX3 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

/// What a new vessel starts with. A class that a module or a registered
/// factory serves may change all of it in clbkSetClassCaps.
struct VesselSpec {
    std::string name;
    /// Empty or unknown: the plain built-in class (unless a class
    /// configuration names a module).
    std::string className;
    double emptyMass = 1000.0;
    double size = 10.0;
    VECTOR3 pmi{10.0, 10.0, 10.0};
    VECTOR3 crossSections{10.0, 10.0, 10.0};
    VECTOR3 globalPos{0.0, 0.0, 0.0};
    VECTOR3 globalVel{0.0, 0.0, 0.0};
    MATRIX3 rotation = kIdentity;
    bool enableFocus = true;
};

/// Creates the VESSEL (normally a VESSEL2) of a vessel of a registered class.
using VesselFactory = VESSEL* (*)(ObjectHandle vessel, int flightModel);
/// Destroys what the factory created.
using VesselDestroyer = void (*)(VESSEL* vessel);

/// One AddForce call: force and point in the vessel's frame.
struct AppliedForce {
    ObjectHandle vessel;
    VECTOR3 force;
    VECTOR3 pos;
};

/// One call a module made into the simulator, while recording is on.
struct HostCall {
    std::string function;  ///< "SetEmptyMass", "oapiSetFocusObject", ...
    ObjectHandle object;   ///< the vessel the VESSEL function ran on, or the handle argument
    std::string args;      ///< the other arguments, "%g" numbers and texts, blank-separated
};

/// Deletes every vessel (through its class's destroyer), forgets focus,
/// records and time, and puts back the default bodies with the simulator's
/// figures: "Earth" (index 0, radius 6.37101e6 m, mass 5.973698968e24 kg,
/// at the origin) and "Moon" (index 1, radius 1.738e6 m, mass
/// 7.347673176382784e22 kg, at (3.844e8, 0, 0)), each with its obliquity
/// and turning at its sidereal period from rotation 0. Other bodies of the
/// simulator's solar system are placed when a scenario names them.
/// Registered classes stay registered.
HOST_API void Reset();

/// Serves the vessel class `className` by `create` and `destroy`.
HOST_API void RegisterVesselClass(const char* className, VesselFactory create,
                                  VesselDestroyer destroy);

/// Folder in which class configurations ("Config/Vessels/<class>.cfg",
/// naming "Module = <name>") and modules ("Modules/<name>") are looked up;
/// the current directory until set.
HOST_API void SetRootDirectory(const char* path);
/// What the module `moduleName` (as a class configuration names it)
/// answered to GetModuleVersion when the host loaded it; 0 when it has no
/// such entry point or is not loaded.
HOST_API int ModuleVersion(const char* moduleName);
/// Whether a vessel module (rather than a registered factory or the plain
/// built-in class) made the vessel's interface.
HOST_API bool IsModuleVessel(ObjectHandle vessel);

/// Creates a vessel as the simulator does: the class's VESSEL, then
/// clbkSetClassCaps, then clbkPostCreation. Null when the name is taken.
HOST_API ObjectHandle CreateVessel(const VesselSpec& vesselSpec);
/// Deletes a vessel: it is detached from parent and children first.
HOST_API bool DeleteVessel(ObjectHandle vessel);

/// Adds a celestial body with a surface (no obliquity, does not turn).
HOST_API ObjectHandle AddBody(const char* name, double radius, double mass, VECTOR3 globalPos);
/// Removes every celestial body (vessels then have no surface reference).
HOST_API void RemoveBodies();
/// Fixes what GetSurfaceRef answers for the vessel (null allowed);
/// otherwise it is the body whose surface is closest.
HOST_API void SetSurfaceRef(ObjectHandle vessel, ObjectHandle body);

/// Places a free vessel; its children follow.
HOST_API void SetGlobalPos(ObjectHandle vessel, VECTOR3 pos);
HOST_API void SetGlobalVel(ObjectHandle vessel, VECTOR3 vel);
HOST_API void SetRotation(ObjectHandle vessel, MATRIX3 rotation);

/// One time step: every vessel's clbkPreStep, the integration (free
/// vessels move under their thrust and the forces given since the last
/// step; children follow their parents rigidly), every clbkPostStep.
HOST_API void Step(double stepLength);
/// Whether free vessels also fall in the point-mass gravity of the bodies
/// (a leapfrog step, so that orbits stay orbits); off after Reset.
HOST_API void SetGravity(bool on);
HOST_API bool GravityOn();
/// Simulation time in seconds since Reset.
HOST_API double SimulationTime();

/// Forces given with AddForce since the last integration, in call order.
HOST_API const std::vector<AppliedForce>& PendingForces();
/// Forces that acted in the last integration.
HOST_API const std::vector<AppliedForce>& LastStepForces();

/// Resets the universe and creates the vessels of a scenario in the
/// simulator's text form; false (with `error`, "file:line: reason", or
/// "line: reason" for a text) when it cannot be read. Sections the host
/// does not use are kept and saved back in their place.
HOST_API bool LoadScenario(const std::string& text, std::string* error = nullptr);
HOST_API bool LoadScenarioFile(const char* path, std::string* error = nullptr);
/// The current state in the simulator's text form.
HOST_API std::string SaveScenario();
HOST_API bool SaveScenarioFile(const char* path);

/// Starts or stops recording the calls modules make.
HOST_API void RecordCalls(bool on);
HOST_API const std::vector<HostCall>& Calls();
HOST_API void ClearCalls();
/// Recorded calls of `function`; null `object` counts them on any object.
HOST_API int CountCalls(const char* function, ObjectHandle object = nullptr);

/// Attachment points the host holds, on every vessel and of both kinds.
HOST_API std::size_t AttachmentPointCount();

}  // namespace headless
