// VESSEL: exhaust flames, meshes, beacon lights and docking ports. The host
// draws nothing; it keeps what it was given for the test view and reads
// beacon records through their addresses (StepReads.cpp).
#include "MeshStore.h"
#include "SetupCallArgs.h"

namespace {

/// Exhaust or mesh index for an interface bound to no vessel.
constexpr UINT kNoIndex = 0xFFFFFFFFu;

UINT StoreExhaust(HostVesselCore* core, const HostExhaust& exhaust) {
    if (core == nullptr) {
        return kNoIndex;
    }
    core->setup.exhausts.push_back(exhaust);
    // The index is the position in the list: the first exhaust gets 0, the next 1.
    return static_cast<UINT>(core->setup.exhausts.size() - 1);
}

}  // namespace

UINT VESSEL::AddExhaust(ThrusterHandle thruster, double lscale, double wscale,
                        SurfaceHandle texture) const {
    // The recorder gets the thruster together with the core, not as a bare handle.
    sim::Record("AddExhaust", sim::HandleOf(core), sim::ThrusterArg{core, thruster}, lscale, wscale,
                static_cast<const void*>(texture));
    HostExhaust exhaust;
    // No position or direction is given in this form, so atThruster keeps the default set by
    // HostExhaust.
    exhaust.thruster = thruster;
    exhaust.lscale = lscale;
    exhaust.wscale = wscale;
    exhaust.texture = texture;
    return StoreExhaust(core, exhaust);
}

UINT VESSEL::AddExhaust(ThrusterHandle thruster, double lscale, double wscale, const VECTOR3& pos,
                        const VECTOR3& dir, SurfaceHandle texture) const {
    sim::Record("AddExhaust", sim::HandleOf(core), sim::ThrusterArg{core, thruster}, lscale, wscale,
                pos, dir, static_cast<const void*>(texture));
    HostExhaust exhaust;
    exhaust.thruster = thruster;
    exhaust.lscale = lscale;
    exhaust.wscale = wscale;
    // Marks that the flame uses the position and direction given here rather than the thruster's
    // own.
    exhaust.atThruster = false;
    exhaust.pos = pos;
    exhaust.dir = dir;
    exhaust.texture = texture;
    return StoreExhaust(core, exhaust);
}

UINT VESSEL::AddMesh(MeshHandle mesh, const VECTOR3* offset) const {
    sim::Record("AddMesh", sim::HandleOf(core), sim::MeshArg{mesh}, sim::OptionalVectorArg{offset});
    if (core == nullptr) {
        return kNoIndex;
    }
    // A null handle still takes an index, as an empty mesh would.
    HostVesselMesh entry;
    // Only the handle is stored, so the same mesh may be added more than once, and each addition
    // takes its own index.
    entry.mesh = mesh;
    if (offset != nullptr) {
        // The flag tells a mesh without an offset from one given a zero offset. The vector is
        // copied, so the caller's pointer is not needed after the call.
        entry.hasOffset = true;
        entry.offset = *offset;
    }
    core->setup.meshes.push_back(entry);
    return static_cast<UINT>(core->setup.meshes.size() - 1);
}

void VESSEL::SetMeshVisibilityMode(UINT index, WORD mode) const {
    sim::Record("SetMeshVisibilityMode", sim::HandleOf(core), index, static_cast<unsigned>(mode));
    // Also turns away the kNoIndex that AddMesh returns without a vessel; an unknown index is
    // ignored silently.
    if (core == nullptr || index >= core->setup.meshes.size()) {
        return;
    }
    core->setup.meshes[index].visibility = mode;
}

void VESSEL::AddBeacon(BEACONLIGHTSPEC* beacon) const {
    sim::Record("AddBeacon", sim::HandleOf(core), static_cast<const void*>(beacon));
    if (core != nullptr && beacon != nullptr) {
        HostBeacon entry;
        // The address is kept, not a copy, so the caller's record must outlive its use by the
        // host. Later changes to the record are therefore seen.
        entry.record = beacon;
        core->setup.beacons.push_back(entry);
    }
}

DockHandle VESSEL::CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const {
    sim::Record("CreateDock", sim::HandleOf(core), pos, dir, rot);
    if (core == nullptr) {
        return nullptr;
    }
    auto dock = std::make_unique<HostDock>();
    dock->pos = pos;
    dock->dir = dir;
    dock->rot = rot;
    // Docking follows peer->owner to find the vessel at the other end, so every dock needs its
    // owner set before it can be joined.
    dock->owner = core;
    core->setup.docks.push_back(std::move(dock));
    // The dock is held through unique_ptr, so its address stays the same as more docks are added.
    // Its port number is its position in the list, starting at 0.
    return core->setup.docks.back().get();
}
