// A vessel module for the headless host's tests: loaded through a class
// configuration, it keeps a log of its entry points that a test reads
// through the exported SimTestModuleLog.
#include "HostApi.h"

#include <string>

namespace {

std::string& Log() {
    static std::string log;
    return log;
}

class ModuleVessel final : public VESSEL2 {
public:
    ModuleVessel(ObjectHandle hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

    void clbkSetClassCaps(FileHandle cfg) override {
        Log() += cfg != nullptr ? "caps(cfg);" : "caps(null);";
        SetEmptyMass(4321.0);
    }
};

}  // namespace

MODULE_EXPORT void InitModule(HINSTANCE /*module*/) {
    Log() += "InitModule;";
}

MODULE_EXPORT void ExitModule(HINSTANCE /*module*/) {
    Log() += "ExitModule;";
}

MODULE_EXPORT VESSEL* ovcInit(ObjectHandle vessel, int flightModel) {
    Log() += "ovcInit;";
    return new ModuleVessel(vessel, flightModel);
}

MODULE_EXPORT void ovcExit(VESSEL* vessel) {
    Log() += "ovcExit;";
    delete static_cast<ModuleVessel*>(vessel);
}

/// What happened so far, for the test.
MODULE_EXPORT const char* SimTestModuleLog() {
    return Log().c_str();
}
