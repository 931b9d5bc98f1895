// VESSEL: airfoils, control surfaces and variable drag elements. The host
// has no atmosphere: it keeps each element for the test view, an airfoil's
// coefficient function so that a test can call it (EvaluateAirfoil), and
// reads each drag element's value every step (StepReads.cpp).
#include "CallRecorder.h"

AirfoilHandle VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION orientation, const VECTOR3& ref,
                                     AirfoilCoeffFuncEx coeffs, void* context, double chord,
                                     double area, double aspectRatio) const {
    sim::Record("CreateAirfoil3", sim::HandleOf(core), static_cast<int>(orientation), ref,
                coeffs != nullptr ? "ptr" : "null", static_cast<const void*>(context), chord, area,
                aspectRatio);
    if (core == nullptr) {
        return nullptr;
    }
    auto airfoil = std::make_unique<HostAirfoil>();
    airfoil->orientation = orientation;
    airfoil->ref = ref;
    airfoil->coeffs = coeffs;
    airfoil->context = context;
    airfoil->chord = chord;
    airfoil->area = area;
    airfoil->aspectRatio = aspectRatio;
    core->setup.airfoils.push_back(std::move(airfoil));
    return core->setup.airfoils.back().get();
}

void VESSEL::CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3& ref, int axis,
                                  UINT animation) const {
    sim::Record("CreateControlSurface", sim::HandleOf(core), static_cast<int>(type), area, dCl, ref, axis,
                animation);
    if (core == nullptr) {
        return;
    }
    auto surface = std::make_unique<HostControlSurface>();
    surface->type = type;
    surface->area = area;
    surface->dCl = dCl;
    surface->ref = ref;
    surface->axis = axis;
    surface->animation = animation;
    core->setup.controlSurfaces.push_back(std::move(surface));
}

void VESSEL::CreateVariableDragElement(const double* drag, double factor, const VECTOR3& ref) const {
    sim::Record("CreateVariableDragElement", sim::HandleOf(core), static_cast<const void*>(drag), factor,
                ref);
    if (core == nullptr) {
        return;
    }
    auto element = std::make_unique<HostDragElement>();
    element->scale = drag;
    element->factor = factor;
    element->ref = ref;
    core->setup.dragElements.push_back(std::move(element));
}
