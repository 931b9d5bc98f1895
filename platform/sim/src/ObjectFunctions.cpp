// The simulator's free functions for objects, bodies, focus, time and the
// debug line.
#include "CallRecorder.h"
#include "EventHooks.h"
#include "VectorMath.h"
#include "VesselClasses.h"
#include "VesselCreation.h"
#include "VesselStatus.h"

#include <algorithm>
#include <cstring>

using sim::Record;
using sim::World;

// Answers queries and commands on the simulated world by turning handles, indices and names into
// host records. Every function records its call first, so calls that fail are recorded too. Object
// handles are mostly resolved through sim::Object or sim::VesselOf, and one that names no live
// object gives null, zero or an untouched output instead of an error. The state behind all this is
// the single Universe from World(), which the time step changes as well, so an answer can differ
// between a pre-step and a post-step callback.
VESSEL* oapiGetVesselInterface(ObjectHandle object) {
    Record("oapiGetVesselInterface", object);
    HostVesselCore* core = sim::VesselOf(object);
    return core != nullptr ? core->iface : nullptr;
}

DWORD oapiGetVesselCount() {
    Record("oapiGetVesselCount", nullptr);
    return static_cast<DWORD>(World().vessels.size());
}

ObjectHandle oapiGetVesselByIndex(int index) {
    Record("oapiGetVesselByIndex", nullptr, index);
    auto& vessels = World().vessels;
    if (index < 0 || static_cast<std::size_t>(index) >= vessels.size()) {
        return nullptr;
    }
    return vessels[static_cast<std::size_t>(index)].get();
}

ObjectHandle oapiGetVesselByName(char* name) {
    Record("oapiGetVesselByName", nullptr, name);
    return sim::FindVessel(name);
}

// This sum is the upper bound of the indices that oapiGetObjectByIndex accepts.
DWORD oapiGetObjectCount() {
    Record("oapiGetObjectCount", nullptr);
    return static_cast<DWORD>(World().bodies.size() + World().vessels.size());
}

ObjectHandle oapiGetObjectByIndex(int index) {
    Record("oapiGetObjectByIndex", nullptr, index);
    Universe& u = World();
    if (index < 0) {
        return nullptr;
    }
    // Bodies come first, then the vessels in creation order.
    auto i = static_cast<std::size_t>(index);
    if (i < u.bodies.size()) {
        return u.bodies[i].get();
    }
    // With 3 bodies and 2 vessels, index 3 becomes vessel 0, index 4 vessel 1, and index 5 gives
    // null.
    i -= u.bodies.size();
    return i < u.vessels.size() ? u.vessels[i].get() : nullptr;
}

// Bodies are searched first, so a body hides a vessel of the same name.
ObjectHandle oapiGetObjectByName(char* name) {
    Record("oapiGetObjectByName", nullptr, name);
    HostObject* body = sim::FindBody(name);
    return body != nullptr ? body : sim::FindVessel(name);
}

int oapiGetObjectType(ObjectHandle object) {
    Record("oapiGetObjectType", object);
    const HostObject* live = sim::Object(object);
    return live != nullptr ? live->type : OBJTP_INVALID;
}

void oapiGetObjectName(ObjectHandle object, char* name, int size) {
    Record("oapiGetObjectName", object, size);
    if (name == nullptr || size <= 0) {
        return;
    }
    const HostObject* live = sim::Object(object);
    // The conditional yields a temporary string in both cases; binding it to the const reference
    // keeps it alive until the function returns.
    const std::string& text = live != nullptr ? live->name : std::string();
    // `size` includes the terminator: a buffer of 4 receives "Fle" and the zero from the name
    // "Flex1". The check above keeps the subtraction from wrapping round.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(name, text.data(), count);
    name[count] = '\0';
}

double oapiGetMass(ObjectHandle object) {
    Record("oapiGetMass", object);
    const HostObject* live = sim::Object(object);
    if (live == nullptr) {
        return 0.0;
    }
    // Only vessels have a core. Their mass is worked out by VesselMass at each call, while a
    // body's is a stored value.
    return live->vessel != nullptr ? sim::VesselMass(live->vessel.get()) : live->mass;
}

double oapiGetSize(ObjectHandle object) {
    Record("oapiGetSize", object);
    const HostObject* live = sim::Object(object);
    if (live == nullptr) {
        return 0.0;
    }
    return live->vessel != nullptr ? live->vessel->size : live->radius;
}

double oapiGetEmptyMass(ObjectHandle object) {
    Record("oapiGetEmptyMass", object);
    const HostVesselCore* core = sim::VesselOf(object);
    return core != nullptr ? core->emptyMass : 0.0;
}

void oapiSetEmptyMass(ObjectHandle object, double mass) {
    Record("oapiSetEmptyMass", object, mass);
    HostVesselCore* core = sim::VesselOf(object);
    if (core != nullptr) {
        // The new mass has to be stored first, because TellEmptyMass receives nothing but the core
        // to read it from.
        core->emptyMass = mass;
        sim::TellEmptyMass(core);
    }
}

// For a dead handle the output is left as it was, so a caller that cannot rule this out should set
// it beforehand.
void oapiGetGlobalPos(ObjectHandle object, VECTOR3* pos) {
    Record("oapiGetGlobalPos", object);
    const HostObject* live = sim::Object(object);
    if (live != nullptr && pos != nullptr) {
        *pos = live->pos;
    }
}

void oapiGetGlobalVel(ObjectHandle object, VECTOR3* vel) {
    Record("oapiGetGlobalVel", object);
    const HostObject* live = sim::Object(object);
    if (live != nullptr && vel != nullptr) {
        *vel = live->vel;
    }
}

void oapiGetRotationMatrix(ObjectHandle object, MATRIX3* rotation) {
    Record("oapiGetRotationMatrix", object);
    const HostObject* live = sim::Object(object);
    if (live != nullptr && rotation != nullptr) {
        *rotation = live->rotation;
    }
}

// The order matters: the vessel is built, then given its state, and only then told that its
// creation is complete, so the post-creation code already meets the requested state.
ObjectHandle oapiCreateVesselEx(const char* name, const char* className, const void* status) {
    Record("oapiCreateVesselEx", nullptr, name, className);
    if (name == nullptr) {
        return nullptr;
    }
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className != nullptr ? className : "";
    HostObject* vessel = sim::BuildVessel(vesselSpec);
    if (vessel == nullptr) {
        return nullptr;
    }
    const auto* record = static_cast<const VESSELSTATUS2*>(status);
    // A null status or another version is ignored, and the vessel keeps the state BuildVessel gave
    // it.
    if (record != nullptr && record->version == 2) {
        HostVesselCore* core = vessel->vessel.get();
        if (VESSEL2* callbacks = HostVesselAccess::Callbacks(core)) {
            // A vessel with callbacks receives the record itself and decides what to apply; the
            // host applies it only for the others.
            callbacks->clbkSetStateEx(record);
        } else {
            sim::ApplyStatus(core, *record);
        }
    }
    sim::RunPostCreation(vessel);
    // Looked up again because the vessel's own code has run by now and may have deleted it; the
    // result is then null.
    return sim::Object(vessel);
}

// The camera target is recorded and has no other effect here.
bool oapiDeleteVessel(ObjectHandle vessel, ObjectHandle newCameraTarget) {
    Record("oapiDeleteVessel", vessel, newCameraTarget);
    return headless::DeleteVessel(vessel);
}

DWORD oapiGetGbodyCount() {
    Record("oapiGetGbodyCount", nullptr);
    return static_cast<DWORD>(World().bodies.size());
}

// The same index names the same body in oapiGetObjectByIndex, where the bodies lead the list.
ObjectHandle oapiGetGbodyByIndex(int index) {
    Record("oapiGetGbodyByIndex", nullptr, index);
    const auto& bodies = World().bodies;
    if (index < 0 || static_cast<std::size_t>(index) >= bodies.size()) {
        return nullptr;
    }
    return bodies[static_cast<std::size_t>(index)].get();
}

ObjectHandle oapiGetGbodyByName(char* name) {
    Record("oapiGetGbodyByName", nullptr, name);
    return sim::FindBody(name);
}

ObjectHandle oapiGetFocusObject() {
    Record("oapiGetFocusObject", nullptr);
    return World().focus;
}

VESSEL* oapiGetFocusInterface() {
    Record("oapiGetFocusInterface", nullptr);
    HostObject* focus = World().focus;
    // Relies on the focus being a vessel whenever it is set: a body's `vessel` is null and would
    // be dereferenced here.
    return focus != nullptr ? focus->vessel->iface : nullptr;
}

ObjectHandle oapiSetFocusObject(ObjectHandle vessel) {
    Record("oapiSetFocusObject", vessel);
    HostVesselCore* core = sim::VesselOf(vessel);
    // A refused request returns null and leaves the focus where it was.
    if (core == nullptr || !core->enableFocus) {
        return nullptr;
    }
    return sim::MoveFocus(core->object);
}

// The clock advances after the integration: in a step of 0.1 s from 5.0, pre-step callbacks read
// 5.0 and post-step callbacks 5.1.
double oapiGetSimTime() {
    Record("oapiGetSimTime", nullptr);
    return World().simTime;
}

// Step sets this before the first callback, so callbacks read the length of the running step;
// between steps it is that of the last one.
double oapiGetSimStep() {
    Record("oapiGetSimStep", nullptr);
    return World().simStep;
}

// Counted in days and advanced together with the simulation time: 43200 s add 0.5.
double oapiGetSimMJD() {
    Record("oapiGetSimMJD", nullptr);
    return World().mjd;
}

// The pointer leads to the host's own text, so a caller changes the debug line by writing through
// it.
char* oapiDebugString() {
    Record("oapiDebugString", nullptr);
    return World().debugText;
}
