// A vessel class for the crew kit's tests: a VESSEL2 that holds a kit,
// steps it after every time step and has two docking ports.
#pragma once

#include "CrewKit.h"

class CrewShip final : public VESSEL2 {
public:
    static constexpr const char* kClassName = "CrewShip";
    /// Port 0 at +z (pointing +z), port 1 at -z (pointing -z).
    static constexpr VECTOR3 kPortPos[2] = {{0.0, 0.0, 5.0}, {0.0, 0.0, -5.0}};

    CrewShip(ObjectHandle hVessel, int flightModel);

    static void Register();
    /// The CrewShip behind a vessel of kClassName.
    static CrewShip* Of(ObjectHandle vessel);

    void clbkSetClassCaps(FileHandle cfg) override;
    /// Steps the kit.
    void clbkPostStep(double simulationTime, double stepLength, double mjd) override;

    CrewKit crew;
    /// What the kit's Step answered after the last time step.
    CrewKit::StepResult lastStep = CrewKit::StepResult::Idle;
};
