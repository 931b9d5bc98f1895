// Aerodynamic elements of a vessel: airfoils with their coefficient
// functions, control surfaces and variable drag elements.
#pragma once

#include "HostTypes.h"

#include <windows.h>

class VESSEL;

/// The lift direction of an airfoil (VESSEL::CreateAirfoil3). Other values
/// pass through unchanged.
enum AIRFOIL_ORIENTATION : int {
    LIFT_VERTICAL = 0,   ///< lift in the vessel's y-z plane; the angle is the angle of attack
    LIFT_HORIZONTAL = 1  ///< lift in the x-z plane; the angle is the sideslip angle
};

/// What a control surface controls (VESSEL::CreateControlSurface).
enum AIRCTRL_TYPE : int {
    AIRCTRL_ELEVATOR = 0,
    AIRCTRL_RUDDER,
    AIRCTRL_AILERON,
    AIRCTRL_FLAP,
    AIRCTRL_ELEVATORTRIM,
    AIRCTRL_RUDDERTRIM
};

/// The axis about which a control surface acts.
enum : int {
    AIRCTRL_AXIS_AUTO = 0,  ///< chosen from the surface's type
    AIRCTRL_AXIS_YPOS,
    AIRCTRL_AXIS_YNEG,
    AIRCTRL_AXIS_XPOS,
    AIRCTRL_AXIS_XNEG
};

/// Animation id that names no animation (all bits set).
constexpr UINT NO_ANIMATION = 0xFFFFFFFFu;

/// Coefficients of an airfoil, asked for by the simulator for every airfoil
/// in every step: `angle` in radians (angle of attack or sideslip, -pi..pi),
/// the Mach and Reynolds numbers, and the context given at creation. Writes
/// the lift, moment and drag coefficients to `cl`, `cm` and `cd`.
using AirfoilCoeffFuncEx = void (*)(VESSEL* vessel, double angle, double mach, double reynolds,
                                    void* context, double* cl, double* cm, double* cd);
