// Vessel classes for the scenario-file tests: a rack with a tank, a to-child
// point and a docking port; a pod that hangs on a rack and docks.
#pragma once

#include "HeadlessHost.h"
#include "HostApi.h"

class RackVessel final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        CreatePropellantResource(100.0);
        CreateAttachment(false, {0, -2, 0}, {0, -1, 0}, {0, 0, 1}, "RACK");
        CreateDock({0, 0, 5}, {0, 0, 1}, {0, 1, 0});
    }
    static void Register() {
        headless::RegisterVesselClass(
            "Rack", [](ObjectHandle h, int fm) -> VESSEL* { return new RackVessel(h, fm); },
            [](VESSEL* v) { delete static_cast<RackVessel*>(v); });
    }
};

class PodVessel final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        CreateAttachment(true, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, "RACK");
        CreateDock({0, 0, -3}, {0, 0, -1}, {0, 1, 0});
    }
    static void Register() {
        headless::RegisterVesselClass(
            "Pod", [](ObjectHandle h, int fm) -> VESSEL* { return new PodVessel(h, fm); },
            [](VESSEL* v) { delete static_cast<PodVessel*>(v); });
    }
};
