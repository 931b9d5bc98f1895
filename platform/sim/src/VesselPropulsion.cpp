// VESSEL: propellant resources, thrusters, thruster groups and forces.
#include "CallRecorder.h"

#include <algorithm>

namespace {

/// The thruster, or null when the interface is bound to no vessel.
HostThruster* OwnThruster(const HostVesselCore* core, ThrusterHandle thruster) {
    // The handle is the record's own address, so no lookup is needed. Whether it belongs to this
    // vessel is not checked: callers must pass a handle made by the same vessel. A null handle
    // comes out as null.
    return core != nullptr ? thruster : nullptr;
}

}  // namespace

PropellantHandle VESSEL::CreatePropellantResource(double maxMass, double mass, double efficiency) const {
    // Recording comes before the check for a vessel, here and in the other methods, so calls on an
    // unbound interface are logged as well, with the arguments as the caller gave them.
    sim::Record("CreatePropellantResource", sim::HandleOf(core), maxMass, mass, efficiency);
    if (core == nullptr) {
        return nullptr;
    }
    auto propellant = std::make_unique<HostPropellant>();
    propellant->maxMass = std::max(maxMass, 0.0);
    // A negative mass asks for a full tank. With a maxMass of 500, a mass of -1 gives 500, 200
    // stays 200 and 600 is cut to 500. The maximum was raised to at least zero just before, so the
    // result can't be negative.
    propellant->mass = mass < 0.0 ? propellant->maxMass : std::min(mass, propellant->maxMass);
    propellant->efficiency = efficiency;
    core->propellants.push_back(std::move(propellant));
    // The vector holds pointers to the records, so the handle stays good when later resources make
    // the vector grow.
    return core->propellants.back().get();
}

DWORD VESSEL::GetPropellantCount() const {
    sim::Record("GetPropellantCount", sim::HandleOf(core));
    return core != nullptr ? static_cast<DWORD>(core->propellants.size()) : 0U;
}

PropellantHandle VESSEL::GetPropellantHandleByIndex(DWORD index) const {
    sim::Record("GetPropellantHandleByIndex", sim::HandleOf(core), static_cast<unsigned>(index));
    // The index is unsigned, so a caller's -1 arrives as a huge number and is refused here like
    // any other index past the end.
    if (core == nullptr || index >= core->propellants.size()) {
        return nullptr;
    }
    return core->propellants[index].get();
}

double VESSEL::GetPropellantMass(PropellantHandle propellant) const {
    sim::Record("GetPropellantMass", sim::HandleOf(core), static_cast<const void*>(propellant));
    // A result of 0 can mean an empty resource, a null handle or an unbound interface.
    return core != nullptr && propellant != nullptr ? propellant->mass : 0.0;
}

void VESSEL::SetPropellantMass(PropellantHandle propellant, double mass) const {
    sim::Record("SetPropellantMass", sim::HandleOf(core), static_cast<const void*>(propellant), mass);
    if (core != nullptr && propellant != nullptr) {
        // Unlike at creation, a negative mass here means empty, not full: -1 gives 0. Values above
        // maxMass are cut to it.
        propellant->mass = std::min(std::max(mass, 0.0), propellant->maxMass);
    }
}

double VESSEL::GetPropellantMaxMass(PropellantHandle propellant) const {
    sim::Record("GetPropellantMaxMass", sim::HandleOf(core), static_cast<const void*>(propellant));
    return core != nullptr && propellant != nullptr ? propellant->maxMass : 0.0;
}

ThrusterHandle VESSEL::CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxThrust,
                                      PropellantHandle propellant, double isp, double ispRef,
                                      double pRef) const {
    sim::Record("CreateThruster", sim::HandleOf(core), pos, dir, maxThrust,
                static_cast<const void*>(propellant), isp, ispRef, pRef);
    if (core == nullptr) {
        return nullptr;
    }
    auto thruster = std::make_unique<HostThruster>();
    thruster->pos = pos;
    thruster->dir = dir;
    thruster->maxThrust = maxThrust;
    // A plain reference, not ownership: several thrusters may name the same resource, and null is
    // kept as given.
    thruster->propellant = propellant;
    thruster->isp = isp;
    thruster->ispRef = ispRef;
    thruster->pRef = pRef;
    core->thrusters.push_back(std::move(thruster));
    // As with propellants, the record sits behind its own pointer, so the handle outlives any
    // growth of the list.
    return core->thrusters.back().get();
}

DWORD VESSEL::GetThrusterCount() const {
    sim::Record("GetThrusterCount", sim::HandleOf(core));
    return core != nullptr ? static_cast<DWORD>(core->thrusters.size()) : 0U;
}

ThrusterHandle VESSEL::GetThrusterHandleByIndex(DWORD index) const {
    sim::Record("GetThrusterHandleByIndex", sim::HandleOf(core), static_cast<unsigned>(index));
    if (core == nullptr || index >= core->thrusters.size()) {
        return nullptr;
    }
    return core->thrusters[index].get();
}

double VESSEL::GetThrusterLevel(ThrusterHandle thruster) const {
    sim::Record("GetThrusterLevel", sim::HandleOf(core), static_cast<const void*>(thruster));
    const HostThruster* t = OwnThruster(core, thruster);
    return t != nullptr ? t->level : 0.0;
}

void VESSEL::SetThrusterLevel(ThrusterHandle thruster, double level) const {
    // The log gets the level as asked for, while the record below gets the clamped one.
    sim::Record("SetThrusterLevel", sim::HandleOf(core), static_cast<const void*>(thruster), level);
    HostThruster* t = OwnThruster(core, thruster);
    if (t != nullptr) {
        // Levels are fractions of full thrust: 1.2 is stored as 1 and -0.1 as 0, so a reader of
        // the record can rely on the range.
        t->level = std::min(std::max(level, 0.0), 1.0);
    }
}

double VESSEL::GetThrusterMax(ThrusterHandle thruster) const {
    sim::Record("GetThrusterMax", sim::HandleOf(core), static_cast<const void*>(thruster));
    const HostThruster* t = OwnThruster(core, thruster);
    return t != nullptr ? t->maxThrust : 0.0;
}

void VESSEL::GetThrusterDir(ThrusterHandle thruster, VECTOR3& dir) const {
    sim::Record("GetThrusterDir", sim::HandleOf(core), static_cast<const void*>(thruster));
    const HostThruster* t = OwnThruster(core, thruster);
    if (t != nullptr) {
        dir = t->dir;
    }
}

void VESSEL::SetThrusterDir(ThrusterHandle thruster, const VECTOR3& dir) const {
    sim::Record("SetThrusterDir", sim::HandleOf(core), static_cast<const void*>(thruster), dir);
    HostThruster* t = OwnThruster(core, thruster);
    if (t != nullptr) {
        // Stored as given, without normalising, just as CreateThruster does; GetThrusterDir
        // returns the same length that came in.
        t->dir = dir;
    }
}

void VESSEL::GetThrusterRef(ThrusterHandle thruster, VECTOR3& pos) const {
    sim::Record("GetThrusterRef", sim::HandleOf(core), static_cast<const void*>(thruster));
    const HostThruster* t = OwnThruster(core, thruster);
    if (t != nullptr) {
        pos = t->pos;
    }
}

void VESSEL::SetThrusterRef(ThrusterHandle thruster, const VECTOR3& pos) const {
    sim::Record("SetThrusterRef", sim::HandleOf(core), static_cast<const void*>(thruster), pos);
    HostThruster* t = OwnThruster(core, thruster);
    if (t != nullptr) {
        // Replaces the position given to CreateThruster; direction and level stay as they are.
        t->pos = pos;
    }
}

ThrusterGroupHandle VESSEL::CreateThrusterGroup(ThrusterHandle* thrusters, int count,
                                                THGROUP_TYPE type) const {
    // Logs the count and type but not the handles in the array.
    sim::Record("CreateThrusterGroup", sim::HandleOf(core), count, static_cast<int>(type));
    if (core == nullptr) {
        return nullptr;
    }
    auto group = std::make_unique<HostThrusterGroup>();
    group->type = type;
    // A null array yields an empty group whatever the count says, and so does a count of zero or
    // less. Otherwise the array must hold at least count handles.
    if (thrusters != nullptr) {
        for (int i = 0; i < count; ++i) {
            // Handles are copied, so the caller's array may be temporary. The group doesn't own
            // the thrusters, and a handle listed twice is kept twice.
            group->thrusters.push_back(thrusters[i]);
        }
    }
    // No search for an earlier group of this type takes place, so two groups of the same type can
    // stand side by side.
    core->groups.push_back(std::move(group));
    return core->groups.back().get();
}

void VESSEL::AddForce(const VECTOR3& force, const VECTOR3& pos) const {
    sim::Record("AddForce", sim::HandleOf(core), force, pos);
    if (core != nullptr) {
        // Nothing is applied here: the force joins a queue shared by all vessels, tagged with the
        // object it acts on. Repeated calls add separate entries, and force and pos are passed on
        // without any change of frame.
        sim::World().pendingForces.push_back(headless::AppliedForce{core->object, force, pos});
    }
}
