// VESSEL: binding, identity, mass and shape.
#include "CallRecorder.h"
#include "EventHooks.h"
#include "Universe.h"

// Null means either no interface or an interface bound to no vessel; callers can't tell the two
// apart.
HostVesselCore* HostVesselAccess::Core(const VESSEL* vessel) {
    return vessel != nullptr ? vessel->core : nullptr;
}

// A null interface reports 0, the same number the VESSEL constructor sets.
int HostVesselAccess::Version(const VESSEL* vessel) {
    return vessel != nullptr ? vessel->version : 0;
}

VESSEL2* HostVesselAccess::Callbacks(const HostVesselCore* core) {
    // The static_cast below checks nothing at run time, so the version test has to vouch for the
    // type. A plain VESSEL keeps version 0 from its constructor and therefore yields null.
    if (core == nullptr || core->iface == nullptr || core->iface->version != 1) {
        return nullptr;
    }
    return static_cast<VESSEL2*>(core->iface);
}

VESSEL::VESSEL(ObjectHandle hVessel, int flightModel) : core(sim::VesselOf(hVessel)), version(0) {
    // The class's own interface is known from its construction on, so that
    // a constructor may already look its vessel up; further interfaces that
    // modules make for the same vessel change nothing.
    if (core != nullptr && core->iface == nullptr) {
        core->iface = this;
        core->flightModel = flightModel;
    }
}

VESSEL::~VESSEL() {
    // Liveness is tested first because the vessel may be gone before its interface, and core must
    // not be read then. The comparison with this keeps a further interface, when destroyed, from
    // unbinding the one the vessel really uses.
    if (sim::IsLive(core) && core->iface == this) {
        core->iface = nullptr;
    }
}

ObjectHandle VESSEL::GetHandle() const {
    sim::Record("GetHandle", sim::HandleOf(core));
    return sim::HandleOf(core);
}

const char* VESSEL::GetName() const {
    sim::Record("GetName", sim::HandleOf(core));
    // Points into the vessel's own string, so the result lasts no longer than that object; a
    // caller that needs the name afterwards must copy it.
    return core != nullptr ? core->object->name.c_str() : "";
}

const char* VESSEL::GetClassName() const {
    sim::Record("GetClassName", sim::HandleOf(core));
    return core != nullptr ? core->className.c_str() : "";
}

int VESSEL::GetFlightModel() const {
    sim::Record("GetFlightModel", sim::HandleOf(core));
    return core != nullptr ? core->flightModel : 0;
}

bool VESSEL::GetEnableFocus() const {
    sim::Record("GetEnableFocus", sim::HandleOf(core));
    return core != nullptr && core->enableFocus;
}

void VESSEL::SetEnableFocus(bool enable) const {
    sim::Record("SetEnableFocus", sim::HandleOf(core), enable);
    if (core != nullptr) {
        core->enableFocus = enable;
    }
}

double VESSEL::GetSize() const {
    sim::Record("GetSize", sim::HandleOf(core));
    return core != nullptr ? core->size : 0.0;
}

void VESSEL::SetSize(double size) const {
    sim::Record("SetSize", sim::HandleOf(core), size);
    if (core != nullptr) {
        core->size = size;
    }
}

double VESSEL::GetMass() const {
    sim::Record("GetMass", sim::HandleOf(core));
    // Asks sim::VesselMass, whereas GetEmptyMass hands back the stored field as SetEmptyMass left
    // it.
    return core != nullptr ? sim::VesselMass(core) : 0.0;
}

double VESSEL::GetEmptyMass() const {
    sim::Record("GetEmptyMass", sim::HandleOf(core));
    return core != nullptr ? core->emptyMass : 0.0;
}

void VESSEL::SetEmptyMass(double emptyMass) const {
    sim::Record("SetEmptyMass", sim::HandleOf(core), emptyMass);
    if (core != nullptr) {
        // Stored without a range check, so zero and negative values are kept too. The store has to
        // come first: TellEmptyMass receives just the core and can find the new value nowhere
        // else.
        core->emptyMass = emptyMass;
        sim::TellEmptyMass(core);
    }
}

void VESSEL::GetPMI(VECTOR3& pmi) const {
    sim::Record("GetPMI", sim::HandleOf(core));
    if (core != nullptr) {
        pmi = core->pmi;
    }
}

void VESSEL::SetPMI(const VECTOR3& pmi) const {
    sim::Record("SetPMI", sim::HandleOf(core), pmi);
    if (core != nullptr) {
        core->pmi = pmi;
        // As with the empty mass, the core must already hold the new inertia here, since it is the
        // sole argument.
        sim::TellInertia(core);
    }
}

void VESSEL::GetCrossSections(VECTOR3& cs) const {
    sim::Record("GetCrossSections", sim::HandleOf(core));
    if (core != nullptr) {
        cs = core->crossSections;
    }
}

void VESSEL::SetCrossSections(const VECTOR3& cs) const {
    sim::Record("SetCrossSections", sim::HandleOf(core), cs);
    if (core != nullptr) {
        core->crossSections = cs;
        // Same order as in SetPMI: store, then tell.
        sim::TellCrossSections(core);
    }
}
