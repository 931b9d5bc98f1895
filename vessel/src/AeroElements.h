// The vessel's aerodynamic elements, created at class set-up from the
// definition's AeroDef records: airfoils, control surfaces and variable
// drag elements.
#pragma once

#include "VesselAnimations.h"

namespace tarnhull {

/// Class set-up of the aerodynamic elements from def's AeroDef records; uses the animations
/// (control surface animation ids, drag element position addresses).
void CreateAeroElements(VESSEL& vessel, const VesselDef& def, VesselAnimations& anims);

}  // namespace tarnhull
