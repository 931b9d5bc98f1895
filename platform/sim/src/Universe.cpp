/*
 * Holds the single universe of the host and answers who is in it. Handles and core pointers are
 * checked against the record pools before anything behind them is read, so stale ones give null or
 * false. Vessels enter through NewVesselRecord and leave through RemoveVessel, which clears the
 * alive flag that the handle lookups test. World resets the universe on first use, so callers need
 * no set-up call.
 */
#include "Universe.h"

#include "AttachmentLinks.h"
#include "DockingLinks.h"
#include "EventHooks.h"
#include "RidingVessels.h"
#include "VectorMath.h"
#include "VesselClasses.h"

#include <cstring>

namespace sim {

Universe& World() {
    static Universe universe;
    static bool started = false;
    if (!started) {
        // A program that never resets still finds the default bodies.
        started = true;
        // The flag is already set here, so a call to World from within Reset returns the universe
        // instead of resetting again.
        headless::Reset();
    }
    return universe;
}

HostObject* Object(ObjectHandle handle) {
    // The pool tells its records in use without reading the handle; a
    // vessel deleted during a step keeps its record until the step ends,
    // but is no longer alive.
    return RecordPool<HostObject>::Instance().Holds(handle) && handle->alive ? handle : nullptr;
}

HostVesselCore* VesselOf(ObjectHandle handle) {
    HostObject* object = Object(handle);
    return object != nullptr ? object->vessel.get() : nullptr;
}

bool IsLive(const HostVesselCore* core) {
    // The pool test must come first: core->object may be read only once the core is known to be in
    // use.
    return RecordPool<HostVesselCore>::Instance().Holds(core) && core->object->alive;
}

HostObject* FindVessel(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    return World().vessels.FindByName(name);
}

HostObject* FindBody(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const auto& b : World().bodies) {
        // Exact match, unlike FindVessel, which ignores case.
        if (b->name == name) {
            return b.get();
        }
    }
    return nullptr;
}

bool IsLiveAttachment(const HostAttachment* attachment) {
    if (attachment == nullptr) {
        return false;
    }
    for (const auto& v : World().vessels) {
        for (const auto* list : {&v->vessel->toParent, &v->vessel->toChild}) {
            for (const auto& a : *list) {
                // Compares addresses only, so a dangling pointer can be asked about.
                if (a.get() == attachment) {
                    return true;
                }
            }
        }
    }
    return false;
}

HostObject* NewVesselRecord(const headless::VesselSpec& vesselSpec) {
    Universe& u = World();
    auto object = std::make_unique<HostObject>();
    object->type = OBJTP_VESSEL;
    object->name = vesselSpec.name;
    object->pos = vesselSpec.globalPos;
    object->vel = vesselSpec.globalVel;
    object->rotation = vesselSpec.rotation;
    object->vessel = std::make_unique<HostVesselCore>();
    HostVesselCore& core = *object->vessel;
    core.object = object.get();
    core.className = vesselSpec.className;
    core.enableFocus = vesselSpec.enableFocus;
    core.emptyMass = vesselSpec.emptyMass;
    core.size = vesselSpec.size;
    core.pmi = vesselSpec.pmi;
    core.crossSections = vesselSpec.crossSections;
    HostObject* raw = object.get();
    u.vessels.Add(std::move(object));
    return raw;
}

// Hooks are told first, while links, focus and interface are still in place; the links go before
// the interface is destroyed.
void RemoveVessel(HostObject* object) {
    Universe& u = World();
    HostVesselCore* core = object->vessel.get();
    TellDeleting(object);
    DetachAllLinks(core);
    EndRidesOf(core);
    UndockAll(core);
    if (u.focus == object) {
        u.focus = nullptr;
    }
    DestroyInterface(core);
    object->alive = false;
    std::unique_ptr<HostObject> removed = u.vessels.Remove(object);
    // A step that runs keeps iterating over its own list of records.
    if (u.stepping && removed != nullptr) {
        // Keeps the record's memory valid for stepOrder, and makes InStep start checking the alive
        // flag. Outside a step the record is freed on return.
        u.deletedInStep.push_back(std::move(removed));
    }
}

double VesselMass(const HostVesselCore* core) {
    double mass = core->emptyMass;
    for (const auto& p : core->propellants) {
        mass += p->mass;
    }
    return mass;
}

HostObject* SurfaceRef(const HostVesselCore* core) {
    if (core->surfaceRefFixed) {
        // A fixed reference that is no longer live gives null, not the nearest body.
        return Object(core->surfaceRef);
    }
    HostObject* best = nullptr;
    double bestDistance = 0.0;
    for (const auto& b : World().bodies) {
        // Height above the surface, not distance to the centre: 7000 from a body of radius 6000
        // (1000) beats 2500 from one of radius 1000 (1500). On a tie the earlier body stays;
        // without bodies the result is null.
        const double d = Length(Sub(core->object->pos, b->pos)) - b->radius;
        if (best == nullptr || d < bestDistance) {
            best = b.get();
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace sim
