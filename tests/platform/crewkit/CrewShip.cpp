/*
 * Registers a vessel class with the headless host through a create and a destroy function, so that
 * the vessels it makes are CrewShip objects whose callbacks add two docks and step the crew kit.
 */
#include "CrewShip.h"

#include "HeadlessHost.h"

namespace {

VESSEL* CreateShip(ObjectHandle vessel, int flightModel) {
    return new CrewShip(vessel, flightModel);
}

void DestroyShip(VESSEL* vessel) {
    delete static_cast<CrewShip*>(vessel);
}

}  // namespace

CrewShip::CrewShip(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

void CrewShip::Register() {
    headless::RegisterVesselClass(kClassName, CreateShip, DestroyShip);
}

CrewShip* CrewShip::Of(ObjectHandle vessel) {
    // The cast is unchecked, so the handle must belong to a vessel of kClassName.
    return static_cast<CrewShip*>(oapiGetVesselInterface(vessel));
}

void CrewShip::clbkSetClassCaps(FileHandle /*cfg*/) {
    CreateDock(kPortPos[0], VECTOR3{0.0, 0.0, 1.0}, VECTOR3{0.0, 1.0, 0.0});
    CreateDock(kPortPos[1], VECTOR3{0.0, 0.0, -1.0}, VECTOR3{0.0, 1.0, 0.0});
}

void CrewShip::clbkPostStep(double /*simulationTime*/, double /*stepLength*/, double /*mjd*/) {
    lastStep = crew.Step();
}
