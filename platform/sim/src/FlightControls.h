// What the headless host keeps of a vessel's flight controls besides its
// thrusters: control-surface deflections, wheel-brake levels and the mode of
// the attitude input.
#pragma once

#include "HostApi.h"

/// Control-surface types the host keeps a deflection for (AIRCTRL_ELEVATOR
/// to AIRCTRL_RUDDERTRIM).
constexpr int kControlSurfaceTypes = 6;

struct HostFlightControls {
    double surfaceLevel[kControlSurfaceTypes] = {};  ///< by AIRCTRL_TYPE, -1..1
    double wheelbrake[2] = {};                        ///< left, right, 0..1
    DWORD adCtrlMode = 0;
};
