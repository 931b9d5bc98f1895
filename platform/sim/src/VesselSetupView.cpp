// The test view of a vessel's class set-up.
#include "MeshStore.h"
#include "StepReads.h"
#include "Universe.h"

#include <limits>

namespace {

// Compares addresses only, so the handle is not dereferenced. A null handle, or one held in
// another vessel's list, gives -1.
template <typename Records, typename Handle>
int IndexIn(const Records& records, Handle handle) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].get() == handle) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Records are copied one for one in list order, so an index found in the core's lists is also the
// position in the view's lists.
void ViewPropulsion(const HostVesselCore& core, headless::VesselSetupView& view) {
    for (const auto& p : core.propellants) {
        view.propellants.push_back(headless::PropellantView{p.get(), p->maxMass, p->mass, p->efficiency});
    }
    for (const auto& t : core.thrusters) {
        headless::ThrusterView thruster;
        thruster.handle = t.get();
        thruster.pos = t->pos;
        thruster.dir = t->dir;
        thruster.maxThrust = t->maxThrust;
        thruster.propellant = t->propellant;
        // -1 when the thruster names no propellant of this vessel; 1 when it draws on the second
        // one created.
        thruster.propellantIndex = IndexIn(core.propellants, t->propellant);
        thruster.isp = t->isp;
        thruster.ispRef = t->ispRef;
        thruster.pRef = t->pRef;
        thruster.level = t->level;
        view.thrusters.push_back(thruster);
    }
    for (const auto& g : core.groups) {
        headless::ThrusterGroupView group;
        group.handle = g.get();
        group.type = g->type;
        // The two lists run in step: entry i of thrusterIndices belongs to entry i of thrusters.
        for (HostThruster* member : g->thrusters) {
            group.thrusters.push_back(member);
            group.thrusterIndices.push_back(IndexIn(core.thrusters, member));
        }
        view.thrusterGroups.push_back(group);
    }
}

void ViewFittings(const HostVesselCore& core, headless::VesselSetupView& view) {
    const HostVesselSetup& setup = core.setup;
    for (const HostExhaust& e : setup.exhausts) {
        headless::ExhaustView exhaust;
        exhaust.thruster = e.thruster;
        exhaust.thrusterIndex = IndexIn(core.thrusters, e.thruster);
        exhaust.lscale = e.lscale;
        exhaust.wscale = e.wscale;
        exhaust.atThruster = e.atThruster;
        exhaust.pos = e.pos;
        exhaust.dir = e.dir;
        exhaust.texture = e.texture;
        view.exhausts.push_back(exhaust);
    }
    for (std::size_t i = 0; i < setup.meshes.size(); ++i) {
        const HostVesselMesh& m = setup.meshes[i];
        headless::MeshView mesh;
        mesh.index = static_cast<UINT>(i);
        mesh.handle = m.mesh;
        // A handle the mesh store does not know still gets its entry, with the name left at its
        // default, so that mesh.index keeps matching the vessel's list.
        if (const HostMesh* stored = sim::StoredMesh(m.mesh)) {
            mesh.name = stored->name;
        }
        mesh.hasOffset = m.hasOffset;
        mesh.offset = m.offset;
        mesh.visibility = m.visibility;
        view.meshes.push_back(mesh);
    }
    for (const HostBeacon& b : setup.beacons) {
        headless::BeaconView beacon;
        beacon.record = b.record;
        // The module's beacon record is read through the kept address, so it must still exist when
        // the view is taken. `now` is read at this moment and `lastStep` is the copy kept from a
        // step; a difference shows a change since then.
        beacon.posAddress = b.record->pos;
        beacon.colAddress = b.record->col;
        beacon.now = sim::ReadBeacon(*b.record);
        beacon.lastStep = b.lastStep;
        beacon.stepReads = b.stepReads;
        view.beacons.push_back(beacon);
    }
    for (const auto& d : setup.docks) {
        view.docks.push_back(headless::DockView{d.get(), d->pos, d->dir, d->rot});
    }
}

headless::AnimationComponentView ViewComponent(const HostVesselSetup& setup,
                                               const HostAnimationComponent& c) {
    headless::AnimationComponentView component;
    // The handle type is a pointer to non-const; only the address is handed out and nothing is
    // written through it here.
    component.handle = const_cast<HostAnimationComponent*>(&c);
    component.animation = c.animation;
    component.state0 = c.state0;
    component.state1 = c.state1;
    component.transform = c.transform;
    // The parent is given as a position in the vessel's component list, which ViewAnimations
    // copies in the same order; -1 means no parent.
    component.parent = c.parent != nullptr ? IndexIn(setup.components, c.parent) : -1;
    // Read through the address the module gave, so the transform and its group array must still be
    // alive here.
    const MGROUP_TRANSFORM& t = *c.transform;
    component.kind = t.Type();
    component.mesh = t.mesh;
    component.groupAddress = t.grp;
    if (t.grp != nullptr) {
        // These are the groups as they stand now, ngrp entries from the module's array, to be held
        // against groupsAtLastSet below.
        component.groups.assign(t.grp, t.grp + t.ngrp);
    }
    // The kind decides which derived transform the object is, so each cast is made only under its
    // own case. `vec` holds the axis, the shift or the scale factors accordingly; fields a kind
    // lacks keep their defaults.
    switch (component.kind) {
    case MGROUP_TRANSFORM::ROTATE: {
        const auto& rotate = static_cast<const MGROUP_ROTATE&>(t);
        component.ref = rotate.ref;
        component.vec = rotate.axis;
        component.angle = rotate.angle;
        break;
    }
    case MGROUP_TRANSFORM::TRANSLATE:
        component.vec = static_cast<const MGROUP_TRANSLATE&>(t).shift;
        break;
    case MGROUP_TRANSFORM::SCALE: {
        const auto& scale = static_cast<const MGROUP_SCALE&>(t);
        component.ref = scale.ref;
        component.vec = scale.scale;
        break;
    }
    case MGROUP_TRANSFORM::NULLTRANSFORM:
        break;
    }
    // Room for the groups is made, filled with zeros, when the component is added. Without the
    // groupsRead test an array of {3, 4} whose animation was not yet set would appear as {0, 0}.
    // Components naming the same array share the read, so a SetAnimation of another animation may
    // have renewed these values.
    if (c.groupsRead && c.groupRead >= 0) {
        component.groupsAtLastSet = setup.groupReads[static_cast<std::size_t>(c.groupRead)].values;
    }
    return component;
}

// animations and animationStates are parallel lists: CreateAnimation adds to both, and the
// position in them is the animation id.
void ViewAnimations(const HostVesselSetup& setup, headless::VesselSetupView& view) {
    for (std::size_t i = 0; i < setup.animations.size(); ++i) {
        const HostAnimation& a = setup.animations[i];
        headless::AnimationView animation;
        animation.id = static_cast<UINT>(i);
        animation.initialState = a.initialState;
        animation.state = setup.animationStates[i].state;
        animation.setCount = setup.animationStates[i].setCount;
        for (const HostAnimationComponent* member : a.components) {
            // AddAnimationComponent enters a component in both lists, so the search finds it and
            // the cast to an unsigned type gets no -1.
            animation.components.push_back(static_cast<std::size_t>(IndexIn(setup.components, member)));
        }
        view.animations.push_back(animation);
    }
    for (const auto& c : setup.components) {
        view.components.push_back(ViewComponent(setup, *c));
    }
    // Calls with an unknown id count here but in no animation's setCount: three calls, one of them
    // with a bad id, give 3 here and setCounts that add up to 2.
    view.setAnimationCalls = setup.setAnimationCalls;
}

// The views are filled by position, and several neighbouring values are doubles, so a swapped pair
// would still compile. Keep the order in step with the fields of the view types.
void ViewAerodynamics(const HostVesselSetup& setup, headless::VesselSetupView& view) {
    for (const auto& a : setup.airfoils) {
        view.airfoils.push_back(headless::AirfoilView{a.get(), a->orientation, a->ref, a->coeffs,
                                                      a->context, a->chord, a->area, a->aspectRatio});
    }
    for (const auto& s : setup.controlSurfaces) {
        view.controlSurfaces.push_back(
            headless::ControlSurfaceView{s.get(), s->type, s->area, s->dCl, s->ref, s->axis, s->animation});
    }
    // The module's drag value is not read here: lastValue is what the record holds, and the
    // address is passed on beside it.
    for (const auto& d : setup.dragElements) {
        view.dragElements.push_back(
            headless::DragElementView{d.get(), d->scale, d->factor, d->ref, d->lastValue, d->stepReads});
    }
}

}  // namespace

namespace headless {

// Returns a copy that later calls do not update, though the handles and addresses in it still
// refer to the live records. `valid` is set only once the handle has led to a vessel.
VesselSetupView GetVesselSetup(ObjectHandle vessel) {
    VesselSetupView view;
    const HostVesselCore* core = sim::VesselOf(vessel);
    if (core == nullptr) {
        return view;
    }
    view.valid = true;
    // The settings are copied whole first and the four fields kept in the core are filled in
    // after; the other way round the copy would overwrite them.
    view.settings = core->setup.settings;
    view.settings.size = core->size;
    view.settings.emptyMass = core->emptyMass;
    view.settings.pmi = core->pmi;
    view.settings.crossSections = core->crossSections;
    ViewPropulsion(*core, view);
    ViewFittings(*core, view);
    ViewAnimations(core->setup, view);
    ViewAerodynamics(core->setup, view);
    return view;
}

AirfoilCoefficients EvaluateAirfoil(ObjectHandle vessel, std::size_t airfoil, double angle, double mach,
                                    double reynolds) {
    AirfoilCoefficients result;
    const HostVesselCore* core = sim::VesselOf(vessel);
    // `airfoil` counts in order of creation from 0. A bad vessel, a bad index or an airfoil
    // without a function returns the result as constructed.
    if (core == nullptr || airfoil >= core->setup.airfoils.size()) {
        return result;
    }
    const HostAirfoil& a = *core->setup.airfoils[airfoil];
    if (a.coeffs == nullptr) {
        return result;
    }
    // Starting from NaN shows which coefficients the function left alone: one that writes only cl
    // and cd leaves cm as NaN, where a 0 would pass for a real answer. NaN equals nothing, itself
    // included, so test for it with std::isnan.
    const double unset = std::numeric_limits<double>::quiet_NaN();
    result.called = true;
    result.cl = unset;
    result.cm = unset;
    result.cd = unset;
    // Runs the module's own function with the context given to CreateAirfoil3, which must still be
    // valid if the function uses it. Angle, mach and reynolds go through unconverted.
    a.coeffs(core->iface, angle, mach, reynolds, a.context, &result.cl, &result.cm, &result.cd);
    return result;
}

}  // namespace headless
