// Airfoils, control surfaces and variable drag elements of a vessel, in the
// order of the definition's AeroDef records.

#include "AeroElements.h"

#include "LiftCoefficients.h"

namespace tarnhull {

namespace {

/// The animation id that names no animation, the simulator's default for
/// a control surface that moves none.
constexpr UINT kNoAnimation = 0xFFFFFFFFu;

/// Whether `anim` names one of the vessel's animations. The definition
/// checks allow only those and kNoAnim.
bool NamesAnimation(std::int32_t anim, const VesselAnimations& anims) {
    return anim >= 0 && anim < anims.Count();
}

void CreateAirfoil(VESSEL& vessel, const AeroDef& aero) {
    // Any orientation but vertical lift takes the horizontal curves; the
    // value itself reaches the simulator as it stands.
    const AirfoilCoeffFuncEx coeffs = aero.type != LIFT_VERTICAL ? HorizontalLiftCoeffs : VerticalLiftCoeffs;
    vessel.CreateAirfoil3(static_cast<AIRFOIL_ORIENTATION>(aero.type), aero.ref, coeffs, nullptr, aero.coef,
                          aero.area, aero.aspectRatio);
}

void CreateControlSurface(VESSEL& vessel, const AeroDef& aero, const VesselAnimations& anims) {
    const UINT animation = NamesAnimation(aero.anim, anims) ? anims[aero.anim].animId : kNoAnimation;
    vessel.CreateControlSurface(static_cast<AIRCTRL_TYPE>(aero.type), aero.area, aero.coef, aero.ref, aero.axis,
                                animation);
}

void CreateDragElement(VESSEL& vessel, const AeroDef& aero, VesselAnimations& anims) {
    // The simulator reads the animation's position every step, so the drag
    // follows this vessel's own animation as it moves.
    const double* scale = NamesAnimation(aero.anim, anims) ? &anims[aero.anim].position : nullptr;
    vessel.CreateVariableDragElement(scale, aero.coef, aero.ref);
}

}  // namespace

void CreateAeroElements(VESSEL& vessel, const VesselDef& def, VesselAnimations& anims) {
    const AeroDef* records = def.tables.aero;
    if (records == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < def.header.nAero; ++i) {
        const AeroDef& aero = records[i];
        switch (aero.kind) {
        case kAeroAirfoil:
            CreateAirfoil(vessel, aero);
            break;
        case kAeroControlSurface:
            CreateControlSurface(vessel, aero, anims);
            break;
        case kAeroDragElement:
            CreateDragElement(vessel, aero, anims);
            break;
        default:
            break;  // other kinds create nothing
        }
    }
}

}  // namespace tarnhull
