/*
 * Lets the headless host create and destroy these carriers and logs the callbacks they receive.
 * Register must run before the host can make a vessel under kClassName; Of then gets from a handle
 * to the object. The overridden callbacks append their text to events in call order, and the two
 * vehicle definitions go on to the binding's own version.
 */
#include "TestCarrier.h"

#include "HeadlessHost.h"

namespace {

VESSEL* CreateTestCarrier(ObjectHandle vessel, int flightModel) {
    return new TestCarrier(vessel, flightModel);
}

// Deleting through the created type does not depend on VESSEL having a virtual destructor.
void DestroyTestCarrier(VESSEL* vessel) {
    delete static_cast<TestCarrier*>(vessel);
}

// A null payload leaves the name empty, so slot 2 gives "PayloadWasDetached 2 " with a blank at
// the end.
std::string SlotEvent(const char* what, int slot, ObjectHandle payload) {
    char name[257] = "";
    if (payload != nullptr) {
        oapiGetObjectName(payload, name, sizeof name);
    }
    return std::string(what) + " " + std::to_string(slot) + " " + name;
}

}  // namespace

TestCarrier::TestCarrier(ObjectHandle hVessel, int flightModel)
    : VesselWithHX<TestCarrier, VESSEL2>(hVessel, flightModel) {}

void TestCarrier::Register() {
    headless::RegisterVesselClass(kClassName, CreateTestCarrier, DestroyTestCarrier);
}

TestCarrier* TestCarrier::Of(ObjectHandle vessel) {
    return static_cast<TestCarrier*>(oapiGetVesselInterface(vessel));
}

void TestCarrier::clbkLoadStateEx(FileHandle scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (!Holdrix::loadState(Interface(), line)) {
            ParseScenarioLineEx(line, status);
        }
    }
}

void TestCarrier::VehicleCapsWereReset() {
    events.emplace_back("VehicleCapsWereReset");
}

void TestCarrier::PayloadWasDetached(int slot, ObjectHandle payload) {
    events.push_back(SlotEvent("PayloadWasDetached", slot, payload));
}

void TestCarrier::PayloadWasAttached(int slot, ObjectHandle payload) {
    events.push_back(SlotEvent("PayloadWasAttached", slot, payload));
}

void TestCarrier::DefineVehiclePMI() {
    events.emplace_back("DefineVehiclePMI");
    VesselWithHX<TestCarrier, VESSEL2>::DefineVehiclePMI();
}

void TestCarrier::DefineVehicleCS() {
    events.emplace_back("DefineVehicleCS");
    VesselWithHX<TestCarrier, VESSEL2>::DefineVehicleCS();
}
