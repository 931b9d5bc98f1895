// Events of the headless host, for a program that reports what happened in
// a run (the headless runner) rather than testing single calls. One
// listener at a time; the host calls it on the thread that steps, at the
// moment the change is made, with the objects still live. Modules never
// include this header.
#pragma once

#include "HostApi.h"

namespace headless {

/// What the host tells a listener. Every function does nothing unless
/// overridden. A listener must not delete vessels or step the host from
/// inside a call.
class EventListener {
public:
    virtual ~EventListener() = default;

    /// A vessel exists and its class set-up and post-creation ran.
    virtual void VesselCreated(ObjectHandle /*vessel*/) {}
    /// A vessel is about to go; its name and interface are still readable.
    virtual void VesselDeleting(ObjectHandle /*vessel*/) {}

    /// The vessel's class `className` could not be served as its class
    /// configuration says (`reason`: the configuration or the module that is
    /// missing), so the vessel is of the host's plain built-in class. Told
    /// as the vessel is made, scenario loads included, before VesselCreated.
    virtual void ClassFellBack(ObjectHandle /*vessel*/, const char* /*className*/, const char* /*reason*/) {}

    /// `child` now hangs on `parent` at the parent's to-child point `pointIndex`.
    virtual void Attached(ObjectHandle /*parent*/, ObjectHandle /*child*/, int /*pointIndex*/) {}
    /// `child` left `parent`'s to-child point `pointIndex`; `separation` is
    /// the child's velocity relative to the parent it was given (global
    /// frame, m/s), its length the separation speed.
    virtual void Detached(ObjectHandle /*parent*/, ObjectHandle /*child*/, int /*pointIndex*/,
                          const VECTOR3& /*separation*/) {}

    /// The input focus moved from `previous` (null: none) to `focus`.
    virtual void FocusChanged(ObjectHandle /*previous*/, ObjectHandle /*focus*/) {}

    /// The vessel's empty mass was set (also to the value it had).
    virtual void EmptyMassSet(ObjectHandle /*vessel*/, double /*emptyMass*/) {}
    /// The vessel's principal moments of inertia were set.
    virtual void InertiaSet(ObjectHandle /*vessel*/, const VECTOR3& /*pmi*/) {}
    /// The vessel's cross sections were set.
    virtual void CrossSectionsSet(ObjectHandle /*vessel*/, const VECTOR3& /*crossSections*/) {}

    /// The vessel's step callback (pre- or post-step) left `text` in the
    /// debug line. Only called while a listener is installed; the host then
    /// clears the line before each callback, so that each text is told once
    /// and for the vessel that wrote it, and puts the last text back when
    /// the step ends.
    virtual void DebugText(ObjectHandle /*vessel*/, const char* /*text*/) {}
};

/// Installs `listener` (null: none). Reset keeps it installed.
HOST_API void SetEventListener(EventListener* listener);
/// The installed listener, or null.
HOST_API EventListener* InstalledEventListener();

}  // namespace headless
