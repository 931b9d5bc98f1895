// VESSEL2: what the simulator does for a class that leaves a callback alone.
// The defaults reach the host directly, so they are not recorded as calls
// of the module. The default HUD is drawn in CockpitServices.cpp.
#include "CallRecorder.h"
#include "ScenarioFiles.h"
#include "VesselStatus.h"

VESSEL2::VESSEL2(ObjectHandle hVessel, int flightModel) : VESSEL(hVessel, flightModel) {
    version = 1;
}

void VESSEL2::clbkSetClassCaps(FileHandle /*cfg*/) {}

void VESSEL2::clbkSaveState(FileHandle scn) {
    const HostVesselCore* core = HostVesselAccess::Core(this);
    sim::ScenarioWriter* writer = sim::ActiveWriter(scn);
    if (core != nullptr && writer != nullptr) {
        sim::WriteDefaultState(core, *writer);
    }
}

void VESSEL2::clbkLoadStateEx(FileHandle scn, void* status) {
    sim::ScenarioReader* reader = sim::ActiveReader(scn);
    if (reader == nullptr) {
        return;
    }
    char* line = nullptr;
    while (sim::NextLine(*reader, line)) {
        sim::ParseDefaultLine(HostVesselAccess::Core(this), line, static_cast<VESSELSTATUS2*>(status));
    }
}

void VESSEL2::clbkSetStateEx(const void* status) {
    HostVesselCore* core = HostVesselAccess::Core(this);
    const auto* record = static_cast<const VESSELSTATUS2*>(status);
    if (core != nullptr && record != nullptr && record->version == 2) {
        sim::ApplyStatus(core, *record);
    }
}

void VESSEL2::clbkPostCreation() {}

void VESSEL2::clbkFocusChanged(bool /*getFocus*/, ObjectHandle /*newVessel*/, ObjectHandle /*oldVessel*/) {}

void VESSEL2::clbkPreStep(double /*simulationTime*/, double /*stepLength*/, double /*mjd*/) {}

void VESSEL2::clbkPostStep(double /*simulationTime*/, double /*stepLength*/, double /*mjd*/) {}

int VESSEL2::clbkConsumeDirectKey(char* /*keyState*/) {
    return 0;
}

int VESSEL2::clbkConsumeBufferedKey(DWORD /*key*/, bool /*down*/, char* /*keyState*/) {
    return 0;
}

bool VESSEL2::clbkLoadPanel(int /*id*/) {
    return false;
}

bool VESSEL2::clbkLoadVC(int /*id*/) {
    return false;
}

void VESSEL2::clbkAnimate(double /*simulationTime*/) {}
