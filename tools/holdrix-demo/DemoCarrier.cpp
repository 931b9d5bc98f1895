/*
 * Registers a vessel class with the headless host, sets its mass and payload slots through
 * Holdrix, and prints a line for each payload attached or released. LoadScenario registers the
 * class before the file is read, so that the host can build its vessels with the create and
 * destroy functions here, then picks the first vessel of that class.
 */
#include "DemoCarrier.h"

#include "HeadlessHost.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

VESSEL* CreateDemoCarrier(ObjectHandle vessel, int flightModel) {
    return new DemoCarrier(vessel, flightModel);
}

void DestroyDemoCarrier(VESSEL* vessel) {
    // The cast makes the delete run DemoCarrier's own destructor, so this must only get vessels
    // made by CreateDemoCarrier.
    delete static_cast<DemoCarrier*>(vessel);
}

void Report(const char* what, int slot, ObjectHandle payload) {
    char name[257] = "";
    oapiGetObjectName(payload, name, sizeof name);
    // Slots count from 0 in the code but from 1 in the output: slot 0 prints as "slot 1".
    std::printf("t=%5.1f s  %s %s (slot %d)\n", oapiGetSimTime(), what, name, slot + 1);
}

}  // namespace

DemoCarrier::DemoCarrier(ObjectHandle hVessel, int flightModel)
    : VesselWithHX<DemoCarrier, VESSEL2>(hVessel, flightModel) {}

void DemoCarrier::Register() {
    headless::RegisterVesselClass(kClassName, CreateDemoCarrier, DestroyDemoCarrier);
}

void DemoCarrier::clbkSetClassCaps(FileHandle /*cfg*/) {
    SetEmptyMass(8000.0);
    Holdrix::VehicleEmptyMassWasChanged(Interface());
    Holdrix::SetVehiclePMI(Interface(), VECTOR3{12.0, 12.0, 4.0});
    Holdrix::SetVehicleCS(Interface(), VECTOR3{40.0, 40.0, 12.0}, VECTOR3{0.5, 0.5, 0.5});
    Holdrix::SetDetachSpeed(Interface(), 0.5);
    Holdrix::SetDetachInterval(Interface(), 3.0);
    // Each slot points away from the hull, so released payloads drift clear.
    // A scenario line keeps these directions and brings its own position.
    Holdrix::SetSlotAttachmentParams(Interface(), 0, {0, 0, 4}, {0, 0, 1}, {0, 1, 0});
    Holdrix::SetSlotAttachmentParams(Interface(), 1, {0, 0, -4}, {0, 0, -1}, {0, 1, 0});
    Holdrix::SetSlotAttachmentParams(Interface(), 3, {0, 2.5, 0}, {0, 1, 0}, {0, 0, 1});
}

void DemoCarrier::clbkLoadStateEx(FileHandle scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        // Holdrix is offered each line first; what it refuses goes to the vessel's default parser,
        // without which ordinary state lines would be lost.
        if (!Holdrix::loadState(Interface(), line)) {
            ParseScenarioLineEx(line, status);
        }
    }
}

void DemoCarrier::PayloadWasAttached(int slot, ObjectHandle payload) {
    Report("attached", slot, payload);
}

void DemoCarrier::PayloadWasDetached(int slot, ObjectHandle payload) {
    Report("released", slot, payload);
}

ObjectHandle DemoCarrier::LoadScenario(const char* program, const char* path) {
    Register();
    std::string error;
    if (!headless::LoadScenarioFile(path, &error)) {
        std::fprintf(stderr, "%s: %s: %s\n", program, path, error.c_str());
        return nullptr;
    }
    const int count = static_cast<int>(oapiGetVesselCount());
    for (int i = 0; i < count; ++i) {
        ObjectHandle vessel = oapiGetVesselByIndex(i);
        VESSEL* v = oapiGetVesselInterface(vessel);
        // The null test must come before GetClassName, and strcmp compares the text, as equal
        // names may lie at different addresses.
        if (v != nullptr && std::strcmp(v->GetClassName(), kClassName) == 0) {
            return vessel;
        }
    }
    std::fprintf(stderr, "%s: %s has no vessel of class %s\n", program, path, kClassName);
    return nullptr;
}
