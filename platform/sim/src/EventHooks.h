// The host's side of HeadlessEvents.h: the installed listener and the small
// calls that tell it of a change where the change is made.
#pragma once

#include "HeadlessEvents.h"
#include "HostObjects.h"

#include <string>

namespace sim {

/// The installed listener, or null; the hooks below test it first.
headless::EventListener* Listener();

void TellCreated(HostObject* vessel);
void TellDeleting(HostObject* vessel);
void TellClassFellBack(HostObject* vessel, const std::string& reason);
void TellAttached(const HostAttachment* parentPoint);
void TellDetached(const HostAttachment* parentPoint, HostVesselCore* child, const VECTOR3& separation);
void TellFocus(HostObject* previous, HostObject* focus);
void TellEmptyMass(HostVesselCore* core);
void TellInertia(HostVesselCore* core);
void TellCrossSections(HostVesselCore* core);

/// Around each step callback of `vessel`: clears the debug line before it
/// and tells the listener what the callback left there after it. Both do
/// nothing without a listener.
void BeforeStepCallback();
void AfterStepCallback(HostObject* vessel);
/// At the end of a step: the last text told goes back into the debug line.
void EndOfStepDebugText();

}  // namespace sim
