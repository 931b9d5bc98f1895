// The test interface: universe set-up, classes, placement, forces, records.
#include "AttachmentLinks.h"
#include "BodyPlaces.h"
#include "CallRecorder.h"
#include "LandedState.h"
#include "MeshStore.h"
#include "ScenarioEditor.h"
#include "ScenarioSections.h"
#include "VesselClasses.h"
#include "VesselCreation.h"
#include "ViewServices.h"

#include <cstring>

namespace headless {

using sim::World;

// Returns the universe to its starting state. Vessels go before modules, and bodies are cleared
// before the default ones are placed.
void Reset() {
    Universe& u = World();
    // The editor's page would otherwise go on naming a vessel that is gone.
    sim::ResetEditor();
    // Every join goes first, so that no destructor meets a half-joined vessel.
    for (const auto& v : u.vessels) {
        sim::DetachAllLinks(v->vessel.get());
    }
    // Takes the front entry afresh each time, because removal changes the list; the loop ends only
    // because RemoveVessel shortens it.
    while (!u.vessels.empty()) {
        sim::RemoveVessel(u.vessels.front().get());
    }
    // Modules wait until the last vessel is gone, since a vessel's class code may live in one.
    sim::UnloadModules();
    sim::ClearMeshStore();
    u.bodies.clear();
    u.deletedInStep.clear();
    u.focus = nullptr;
    u.simTime = 0.0;
    u.simStep = 0.0;
    u.mjd = sim::kStartMjd;
    u.timeAcceleration = 1.0;
    u.gravity = false;
    sim::ClearScenarioLayout();
    sim::ClearAnnotations();
    u.pendingForces.clear();
    u.lastStepForces.clear();
    // Room for 1024 forces lets the list grow that far without moving its storage.
    u.pendingForces.reserve(1024);
    u.lastStepForces.reserve(1024);
    u.recording = false;
    u.calls.clear();
    std::memset(u.debugText, 0, sizeof u.debugText);
    sim::PlaceDefaultBodies();
}

// A name has one entry: registering it again swaps both functions in place, so the last
// registration wins. A null name is ignored.
void RegisterVesselClass(const char* className, VesselFactory create, VesselDestroyer destroy) {
    if (className == nullptr) {
        return;
    }
    for (RegisteredClass& c : World().classes) {
        if (c.name == className) {
            c.create = create;
            c.destroy = destroy;
            return;
        }
    }
    World().classes.push_back(RegisteredClass{className, create, destroy});
}

void SetRootDirectory(const char* path) {
    World().root = path != nullptr && path[0] != '\0' ? path : ".";
}

ObjectHandle CreateVessel(const VesselSpec& vesselSpec) {
    HostObject* vessel = sim::BuildVessel(vesselSpec);
    if (vessel != nullptr) {
        sim::RunPostCreation(vessel);
    }
    // The handle is looked up again, so a vessel that is no longer live after its post-creation
    // calls comes back as null.
    return sim::Object(vessel);
}

bool DeleteVessel(ObjectHandle vessel) {
    HostObject* object = sim::Object(vessel);
    // An object without a vessel part is a body, which is refused here.
    if (object == nullptr || object->vessel == nullptr) {
        return false;
    }
    sim::RemoveVessel(object);
    return true;
}

ObjectHandle AddBody(const char* name, double radius, double mass, VECTOR3 globalPos) {
    Universe& u = World();
    auto body = std::make_unique<HostObject>();
    body->type = OBJTP_PLANET;
    body->name = name != nullptr ? name : "";
    body->radius = radius;
    body->mass = mass;
    body->pos = globalPos;
    // The raw pointer is taken before the move, which leaves the unique_ptr empty; the list then
    // owns the body.
    HostObject* raw = body.get();
    u.bodies.push_back(std::move(body));
    return raw;
}

void RemoveBodies() {
    Universe& u = World();
    u.bodies.clear();
}

// A null body is stored and marked as fixed too.
void SetSurfaceRef(ObjectHandle vessel, ObjectHandle body) {
    HostVesselCore* core = sim::VesselOf(vessel);
    if (core != nullptr) {
        core->surfaceRefFixed = true;
        core->surfaceRef = body;
    }
}

void SetGlobalPos(ObjectHandle vessel, VECTOR3 pos) {
    HostVesselCore* core = sim::VesselOf(vessel);
    // An attached child is left alone, as its place follows from its parent. The vessel's own
    // children are moved last, once its new position is set.
    if (core != nullptr && core->parentLink == nullptr) {
        core->object->pos = pos;
        sim::ForgetLandedPose(core);
        sim::MoveChildren(core);
    }
}

// Unlike a new position or rotation, a new velocity keeps the landed pose.
void SetGlobalVel(ObjectHandle vessel, VECTOR3 vel) {
    HostVesselCore* core = sim::VesselOf(vessel);
    if (core != nullptr && core->parentLink == nullptr) {
        core->object->vel = vel;
        sim::MoveChildren(core);
    }
}

void SetRotation(ObjectHandle vessel, MATRIX3 rotation) {
    HostVesselCore* core = sim::VesselOf(vessel);
    if (core != nullptr && core->parentLink == nullptr) {
        core->object->rotation = rotation;
        sim::ForgetLandedPose(core);
        sim::MoveChildren(core);
    }
}

double SimulationTime() {
    return World().simTime;
}

// The reference is to the live list, so its contents change with later forces and Reset empties
// it.
const std::vector<AppliedForce>& PendingForces() {
    return World().pendingForces;
}

const std::vector<AppliedForce>& LastStepForces() {
    return World().lastStepForces;
}

// Switching recording off keeps the calls already stored.
void RecordCalls(bool on) {
    World().recording = on;
}

const std::vector<HostCall>& Calls() {
    return World().calls;
}

void ClearCalls() {
    World().calls.clear();
}

// A null object matches calls on any object, not just those recorded without one. A null function
// counts nothing.
int CountCalls(const char* function, ObjectHandle object) {
    int count = 0;
    for (const HostCall& call : World().calls) {
        if (function != nullptr && call.function == function &&
            (object == nullptr || call.object == object)) {
            ++count;
        }
    }
    return count;
}

// Both ends of a join count: two vessels with one parent-side and two child-side points each give
// 6.
std::size_t AttachmentPointCount() {
    std::size_t count = 0;
    for (const auto& v : World().vessels) {
        count += v->vessel->toParent.size() + v->vessel->toChild.size();
    }
    return count;
}

}  // namespace headless
