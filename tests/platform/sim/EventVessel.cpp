/*
 * Gives the host a factory for vessels that record what happens to them. Register must come before
 * Make, because Make only names the class and the host then builds the object through the
 * registered create function. From then on the host drives the callbacks, and each appends one
 * line to the shared log.
 */
#include "EventVessel.h"

namespace {

VESSEL* CreateEventVessel(ObjectHandle vessel, int flightModel) {
    return new EventVessel(vessel, flightModel);
}

void DestroyEventVessel(VESSEL* vessel) {
    // Deletes through the concrete type that CreateEventVessel made, so the std::function member
    // is destroyed with it.
    delete static_cast<EventVessel*>(vessel);
}

std::string NameOf(ObjectHandle object) {
    char name[64] = "";
    oapiGetObjectName(object, name, sizeof name);
    return object != nullptr ? name : "null";
}

}  // namespace

EventVessel::EventVessel(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

void EventVessel::Register() {
    headless::RegisterVesselClass(kClassName, CreateEventVessel, DestroyEventVessel);
}

std::vector<std::string>& EventVessel::Log() {
    static std::vector<std::string> log;
    return log;
}

EventVessel* EventVessel::Make(const std::string& name, VECTOR3 globalPos) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = kClassName;
    vesselSpec.globalPos = globalPos;
    // The cast holds only while kClassName is served by CreateEventVessel; an object of another
    // class would make it undefined behaviour.
    return static_cast<EventVessel*>(oapiGetVesselInterface(headless::CreateVessel(vesselSpec)));
}

void EventVessel::clbkSetClassCaps(FileHandle /*cfg*/) {
    Log().push_back(std::string("caps ") + GetName());
}

void EventVessel::clbkPostCreation() {
    Log().push_back(std::string("post-creation ") + GetName());
}

void EventVessel::clbkFocusChanged(bool getFocus, ObjectHandle newVessel, ObjectHandle oldVessel) {
    Log().push_back(std::string("focus ") + GetName() + (getFocus ? " 1 " : " 0 ") + NameOf(newVessel) +
                    " " + NameOf(oldVessel));
}

void EventVessel::clbkPreStep(double /*simulationTime*/, double /*stepLength*/, double /*mjd*/) {
    // Logged before the hook runs, so whatever the hook causes comes later in the log.
    Log().push_back(std::string("pre ") + GetName());
    if (onPreStep) {
        onPreStep(*this);
    }
}

void EventVessel::clbkPostStep(double /*simulationTime*/, double /*stepLength*/, double /*mjd*/) {
    Log().push_back(std::string("post ") + GetName());
}

void EventVessel::clbkLoadStateEx(FileHandle scn, void* status) {
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        Log().push_back(std::string("load ") + GetName() + " " + line);
        ParseScenarioLineEx(line, status);
    }
}
