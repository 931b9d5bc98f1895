// The lift, moment and drag curves of every Tarnhull airfoil: one function
// for wings with vertical lift (over the angle of attack) and one for wings
// with horizontal lift (over the sideslip angle), handed to the simulator
// with each airfoil.
#pragma once

#include "HostApi.h"

namespace tarnhull {

/// The coefficient functions handed to CreateAirfoil3 (type AirfoilCoeffFuncEx).
/// `angle` in radians; the vessel, Reynolds number and context are not used.
/// The moment coefficient follows the table for vertical lift and is 0 for
/// horizontal lift; the drag adds profile, induced (oapiGetInducedDrag) and
/// wave drag (oapiGetWaveDrag). Safe to call from any thread: the one-time
/// conversion of the breakpoint angles on the first call is guarded.
void VerticalLiftCoeffs(VESSEL* vessel, double angle, double mach, double reynolds, void* context,
                        double* cl, double* cm, double* cd);
void HorizontalLiftCoeffs(VESSEL* vessel, double angle, double mach, double reynolds, void* context,
                          double* cl, double* cm, double* cd);

}  // namespace tarnhull
