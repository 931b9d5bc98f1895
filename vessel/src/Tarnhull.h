// The vessel class of the module: every vessel of the class is built from
// the module's one definition, is a carrier of the payload library, moves
// its own copies of the definition's animations on keys, and can carry crew
// through the crew kit, shown on a HUD panel.
#pragma once

#include "CrewBinding.h"
#include "CrewKit.h"
#include "Holdrix.h"
#include "HostApi.h"
#include "VesselAnimations.h"

#include <vector>

class Tarnhull final : public VesselWithHX<Tarnhull, VESSEL2> {
public:
    /// Registers the vessel with the payload library (the template's
    /// constructor); building it waits for clbkSetClassCaps.
    Tarnhull(ObjectHandle hVessel, int flightModel);
    Tarnhull(const Tarnhull&) = delete;
    Tarnhull& operator=(const Tarnhull&) = delete;

    /// Builds the vessel from the module's definition; `cfg` is not used.
    void clbkSetClassCaps(FileHandle cfg) override;
    /// The simulator's lines, the animation lines, then the library's lines.
    void clbkSaveState(FileHandle scn) override;
    /// Each line goes to the library, then to the animations, then to the
    /// simulator's parser, and stops at the first that takes it.
    void clbkLoadStateEx(FileHandle scn, void* status) override;
    /// The library's post-step, the animations' motion, then the crew's step.
    void clbkPostStep(double simulationTime, double stepLength, double mjd) override;
    /// The simulator's default HUD, then, with crew enabled, the crew panel:
    /// the seats, the members aboard and their list by slot.
    void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hdc) override;
    /// Key presses: Alt+J starts the payload jettison (taken: 1), Alt+digit
    /// sends the crew member of that slot out, a key without Alt toggles
    /// every animation bound to it. Releases and every other key: 0.
    int clbkConsumeBufferedKey(DWORD key, bool down, char* keyState) override;
    /// Sets cockpit position `id` up from its VcDef record when the
    /// definition has virtual cockpits and `id` is one of them; true when
    /// the definition's vcEnabled is 1, whatever `id`.
    bool clbkLoadVC(int id) override;

private:
    VESSEL* Self() { return static_cast<VESSEL*>(this); }

    /// One propellant handle per propellant entry, in entry order.
    std::vector<PropellantHandle> propellants;
    /// One thruster handle per ThrusterDef.
    std::vector<ThrusterHandle> thrusters;
    /// One group handle per thruster group, by group index.
    std::vector<ThrusterGroupHandle> thrusterGroups;
    /// The global mesh of each MeshDef; null for a skipped record.
    std::vector<MeshHandle> meshHandles;
    /// The vessel's mesh index of each MeshDef; 0 for a skipped record.
    std::vector<UINT> meshIndices;
    /// The vessel's own animation records.
    tarnhull::VesselAnimations anims;
    /// What the crew kit's initialisation answered; 0 without crew set-up.
    int crewInitResult = 0;
    /// The crew kit's per-vessel object; not ready without crew set-up.
    CrewKit crew;
};
