/*
 * Brings vessels into the universe and moves the focus between them. BuildVessel makes the record,
 * then the interface, then lets a VESSEL2 set its class parameters; RunPostCreation is a separate,
 * later step for the caller.
 */
#include "VesselCreation.h"

#include "EventHooks.h"
#include "VesselClasses.h"

namespace sim {

HostObject* BuildVessel(const headless::VesselSpec& vesselSpec) {
    if (vesselSpec.name.empty() || FindVessel(vesselSpec.name.c_str()) != nullptr) {
        return nullptr;
    }
    HostObject* object = NewVesselRecord(vesselSpec);
    HostVesselCore* core = object->vessel.get();
    const ClassConfig config = ReadClassConfig(vesselSpec.className);
    const std::string fellBack = CreateInterface(core, config);
    if (!fellBack.empty()) {
        TellClassFellBack(object, fellBack);
    }
    if (VESSEL2* callbacks = HostVesselAccess::Callbacks(core)) {
        // The callback gets the address of a local, so the handle is good only during this call.
        // It is null when no configuration was found.
        callbacks->clbkSetClassCaps(config.found ? const_cast<ClassConfig*>(&config) : nullptr);
    }
    return object;
}

void RunPostCreation(HostObject* vessel) {
    if (Object(vessel) == nullptr) {
        return;
    }
    if (VESSEL2* callbacks = HostVesselAccess::Callbacks(vessel->vessel.get())) {
        callbacks->clbkPostCreation();
    }
    TellCreated(vessel);
}

HostObject* MoveFocus(HostObject* vessel) {
    Universe& u = World();
    HostObject* previous = u.focus;
    // The focus is switched before anyone is told, so callbacks already see the new vessel in it.
    // Refocusing the same vessel skips both callbacks but not TellFocus.
    u.focus = vessel;
    TellFocus(previous, vessel);
    if (previous != nullptr && previous != vessel) {
        if (VESSEL2* callbacks = HostVesselAccess::Callbacks(previous->vessel.get())) {
            callbacks->clbkFocusChanged(false, vessel, previous);
        }
    }
    // The old vessel's callback may have deleted the new one.
    if (Object(vessel) != nullptr && previous != vessel) {
        if (VESSEL2* callbacks = HostVesselAccess::Callbacks(vessel->vessel.get())) {
            callbacks->clbkFocusChanged(true, vessel, previous);
        }
    }
    return previous;
}

}  // namespace sim
