/*
 * Carries a vessel's state through scenario files and time steps: each callback hands the work in
 * a fixed order to the payload library, the vessel's own animations and the simulator or crew kit.
 */
#include "Tarnhull.h"

#include "ModuleStartup.h"

Tarnhull::Tarnhull(ObjectHandle hVessel, int flightModel)
    : VesselWithHX<Tarnhull, VESSEL2>(hVessel, flightModel) {}

void Tarnhull::clbkSaveState(FileHandle scn) {
    SaveDefaultState(scn);
    anims.Save(scn);
    Holdrix::clbkSaveState(Self(), scn);
}

void Tarnhull::clbkLoadStateEx(FileHandle scn, void* status) {
    const VesselDef& def = tarnhull::ModuleDefinition();
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (Holdrix::loadState(Self(), line)) {
            continue;
        }
        // A line starting with "ANIM_" counts as taken even when its content is dropped, so it
        // does not reach the simulator's parser.
        if (anims.LoadLine(*this, def, line)) {
            continue;
        }
        ParseScenarioLineEx(line, status);
    }
}

void Tarnhull::clbkPostStep(double simulationTime, double stepLength, double mjd) {
    const VesselDef& def = tarnhull::ModuleDefinition();
    Holdrix::clbkPostStep(Self(), simulationTime, stepLength, mjd);
    anims.Step(*this, def, stepLength);
    if (tarnhull::CrewEnabled(def)) {
        tarnhull::StepCrew(crew, crewInitResult);
    }
}

// clbkDrawHUD: CrewPanel.cpp; clbkConsumeBufferedKey: CockpitKeys.cpp;
// clbkLoadVC: VirtualCockpit.cpp.
