/*
 * Passes changes in the host on to one installed listener; the Tell functions do nothing while
 * there is none. They turn cores and attachment points into the objects the listener is given. The
 * debug text takes a path of its own through the buffer in the universe: BeforeStepCallback
 * empties it, AfterStepCallback reports and keeps what a callback left, and EndOfStepDebugText
 * puts the last kept text back.
 */
#include "EventHooks.h"

#include "Universe.h"

#include <cstring>

namespace sim {
namespace {

headless::EventListener* installed = nullptr;
/// The last debug text told in the running step; empty: none.
char lastDebugText[sizeof(Universe::debugText)] = {};

int PointIndex(const HostAttachment* point) {
    return static_cast<int>(point->index);
}

}  // namespace

headless::EventListener* Listener() {
    return installed;
}

// Nothing is told when Object() gives null for the vessel.
void TellCreated(HostObject* vessel) {
    if (installed != nullptr && Object(vessel) != nullptr) {
        installed->VesselCreated(vessel);
    }
}

void TellDeleting(HostObject* vessel) {
    if (installed != nullptr) {
        installed->VesselDeleting(vessel);
    }
}

// Both texts are passed as pointers into strings owned elsewhere, so a listener that keeps them
// must copy them.
void TellClassFellBack(HostObject* vessel, const std::string& reason) {
    if (installed != nullptr && Object(vessel) != nullptr) {
        installed->ClassFellBack(vessel, vessel->vessel->className.c_str(), reason.c_str());
    }
}

// Call this once the join is made: the child is reached through the point's peer, and a point
// without one is not told.
void TellAttached(const HostAttachment* parentPoint) {
    if (installed != nullptr && parentPoint->peer != nullptr) {
        installed->Attached(parentPoint->owner->object, parentPoint->peer->owner->object,
                            PointIndex(parentPoint));
    }
}

// The child is passed in, not read from the peer, so this also works after the link is cut.
void TellDetached(const HostAttachment* parentPoint, HostVesselCore* child, const VECTOR3& separation) {
    if (installed != nullptr) {
        installed->Detached(parentPoint->owner->object, child->object, PointIndex(parentPoint),
                            separation);
    }
}

void TellFocus(HostObject* previous, HostObject* focus) {
    if (installed != nullptr && previous != focus) {
        installed->FocusChanged(previous, focus);
    }
}

void TellEmptyMass(HostVesselCore* core) {
    if (installed != nullptr && core != nullptr) {
        installed->EmptyMassSet(core->object, core->emptyMass);
    }
}

void TellInertia(HostVesselCore* core) {
    if (installed != nullptr && core != nullptr) {
        installed->InertiaSet(core->object, core->pmi);
    }
}

void TellCrossSections(HostVesselCore* core) {
    if (installed != nullptr && core != nullptr) {
        installed->CrossSectionsSet(core->object, core->crossSections);
    }
}

void BeforeStepCallback() {
    if (installed != nullptr) {
        World().debugText[0] = '\0';
    }
}

void AfterStepCallback(HostObject* vessel) {
    char* text = World().debugText;
    if (installed == nullptr || text[0] == '\0') {
        return;
    }
    // The buffer is the modules' to write: it may lack its terminator.
    text[sizeof(Universe::debugText) - 1] = '\0';
    // Copied before the listener runs, so nothing it does to the buffer changes the kept text.
    std::memcpy(lastDebugText, text, sizeof lastDebugText);
    installed->DebugText(vessel, text);
}

void EndOfStepDebugText() {
    if (installed != nullptr && lastDebugText[0] != '\0') {
        std::memcpy(World().debugText, lastDebugText, sizeof lastDebugText);
        // Emptied so that a later step without any text does not restore this one again.
        lastDebugText[0] = '\0';
    }
}

}  // namespace sim

namespace headless {

// The pointer is kept without ownership: the listener must outlive its installation. Null removes
// it.
void SetEventListener(EventListener* listener) {
    sim::installed = listener;
}

EventListener* InstalledEventListener() {
    return sim::installed;
}

}  // namespace headless
