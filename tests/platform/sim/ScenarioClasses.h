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

/// A lander: 900 kg empty with 100 kg of fuel, standing 2 m above the
/// ground on its touchdown points, with a hover thruster (thruster 0) of
/// 3.5 times its weight on the Moon.
class LanderVessel final : public VESSEL2 {
public:
    using VESSEL2::VESSEL2;
    static constexpr double kHoverThrust = 3.5 * 1000.0 * GGRAV * 7.347673176382784e22 / (1.738e6 * 1.738e6);
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        SetEmptyMass(900.0);
        PropellantHandle tank = CreatePropellantResource(100.0);
        CreateThruster({0, 0, 0}, {0, 1, 0}, kHoverThrust, tank, 30000.0);
        SetTouchdownPoints({0, -2, 1}, {-1, -2, -1}, {1, -2, -1});
    }
    static void Register() {
        headless::RegisterVesselClass(
            "Lander", [](ObjectHandle h, int fm) -> VESSEL* { return new LanderVessel(h, fm); },
            [](VESSEL* v) { delete static_cast<LanderVessel*>(v); });
    }
};
