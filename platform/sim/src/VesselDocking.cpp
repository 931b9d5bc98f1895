// VESSEL: docking ports joined to other vessels' ports.
#include "AttachmentLinks.h"
#include "CallRecorder.h"
#include "DockingLinks.h"
#include "LandedState.h"
#include "VectorMath.h"

namespace sim {
namespace {

HostDock* DockAt(const HostVesselCore* core, UINT port) {
    // Ports count from 0, so with two docks port 2 gives null. Callers rely on this null for both
    // a bad port and an unbound interface.
    if (core == nullptr || port >= core->setup.docks.size()) {
        return nullptr;
    }
    return core->setup.docks[port].get();
}

/// Puts `mover` so that its port `moving` meets `fixed`: directions
/// opposed, rotation references equal, positions on one point.
void MeetPort(const HostDock& fixed, HostVesselCore* mover, const HostDock& moving) {
    const HostObject& anchor = *fixed.owner->object;
    HostObject& self = *mover->object;
    const MATRIX3 fixedFrame = PointFrame(fixed.dir, fixed.rot);
    // The moving port's direction is negated so that matching the two frames leaves the ports
    // facing each other.
    const MATRIX3 movingFrame = PointFrame(Scale(moving.dir, -1.0), moving.rot);
    // Solves mover rotation * movingFrame = anchor rotation * fixedFrame. The transpose serves as
    // the inverse, which holds for orthonormal frames.
    self.rotation = Mul(anchor.rotation, Mul(fixedFrame, Transpose(movingFrame)));
    const VECTOR3 meeting = Add(anchor.pos, Mul(anchor.rotation, fixed.pos));
    // Needs the new rotation from above. With both rotations identity, an anchor at x = 100, its
    // port at 5 and the moving port at -3, the ports meet at 105 and the mover goes to 108.
    self.pos = Sub(meeting, Mul(self.rotation, moving.pos));
    self.vel = anchor.vel;
    // The mover has a new pose, so a remembered landed one no longer applies, and vessels attached
    // to it must be moved along.
    ForgetLandedPose(mover);
    MoveChildren(mover);
}

}  // namespace

HostDock* OwnDock(const HostVesselCore* core, DockHandle dock) {
    if (core == nullptr || dock == nullptr) {
        return nullptr;
    }
    // Compares addresses without dereferencing the handle, so one that matches no dock of this
    // vessel simply gives null.
    for (const auto& d : core->setup.docks) {
        if (d.get() == dock) {
            return d.get();
        }
    }
    return nullptr;
}

bool Undock(HostDock* dock) {
    if (dock == nullptr || dock->peer == nullptr) {
        return false;
    }
    // The far end is cleared first, because it can be reached only through this end's peer.
    dock->peer->peer = nullptr;
    dock->peer = nullptr;
    return true;
}

void UndockAll(HostVesselCore* core) {
    for (const auto& d : core->setup.docks) {
        // Free ports are skipped by the check inside Undock.
        Undock(d.get());
    }
}

}  // namespace sim

UINT VESSEL::DockCount() const {
    sim::Record("DockCount", sim::HandleOf(core));
    return core != nullptr ? static_cast<UINT>(core->setup.docks.size()) : 0U;
}

DockHandle VESSEL::GetDockHandle(UINT port) const {
    sim::Record("GetDockHandle", sim::HandleOf(core), port);
    return sim::DockAt(core, port);
}

ObjectHandle VESSEL::GetDockStatus(DockHandle dock) const {
    sim::Record("GetDockStatus", sim::HandleOf(core), static_cast<const void*>(dock));
    const HostDock* own = sim::OwnDock(core, dock);
    return own != nullptr && own->peer != nullptr ? own->peer->owner->object : nullptr;
}

UINT VESSEL::DockingStatus(UINT port) const {
    sim::Record("DockingStatus", sim::HandleOf(core), port);
    const HostDock* dock = sim::DockAt(core, port);
    return dock != nullptr && dock->peer != nullptr ? 1U : 0U;
}

int VESSEL::Dock(ObjectHandle target, UINT port, UINT targetPort, UINT mode) const {
    sim::Record("Dock", sim::HandleOf(core), target, port, targetPort, mode);
    HostDock* own = sim::DockAt(core, port);
    // Result 1 means this vessel's port does not exist or is taken; 2 says the same of the
    // target's port, and 3 rejects the target itself. 0 is success.
    if (own == nullptr || own->peer != nullptr) {
        return 1;
    }
    HostVesselCore* other = sim::VesselOf(target);
    if (other == nullptr || other == core) {
        return 3;
    }
    // Two vessels may share only one docking join, so a second pair of ports is refused with 3.
    for (const auto& d : core->setup.docks) {
        if (d->peer != nullptr && d->peer->owner == other) {
            return 3;
        }
    }
    HostDock* theirs = sim::DockAt(other, targetPort);
    if (theirs == nullptr || theirs->peer != nullptr) {
        return 2;
    }
    own->peer = theirs;
    theirs->peer = own;
    // Mode 1 moves the target and mode 2 moves this vessel. A vessel with a parentLink is not
    // moved; then, and in other modes, the ports are joined where they are.
    if (mode == 1 && other->parentLink == nullptr) {
        sim::MeetPort(*own, other, *theirs);
    } else if (mode == 2 && core->parentLink == nullptr) {
        sim::MeetPort(*theirs, core, *own);
    }
    return 0;
}

bool VESSEL::Undock(UINT port) const {
    sim::Record("Undock", sim::HandleOf(core), port);
    // A bad port arrives as null, which sim::Undock answers with false.
    return sim::Undock(sim::DockAt(core, port));
}
