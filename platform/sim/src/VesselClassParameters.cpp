// VESSEL: the class parameters set in clbkSetClassCaps. The host models no
// atmosphere, surface contact or radio, so it keeps the values for the test
// view and uses none of them.
#include "CallRecorder.h"

namespace {

/// The settings of the vessel, or null when the interface is bound to none.
headless::VesselSettings* SettingsOf(HostVesselCore* core) {
    // The pointer leads into the core itself, so it lives no longer than the core, and a write
    // through it changes the vessel's stored settings at once.
    return core != nullptr ? &core->setup.settings : nullptr;
}

}  // namespace

// The setters here share one pattern: the call is recorded first, then the value is stored if
// there is a vessel. An unbound interface therefore leaves a record but no stored value.
void VESSEL::SetRotDrag(const VECTOR3& rotDrag) const {
    sim::Record("SetRotDrag", sim::HandleOf(core), rotDrag);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        s->rotDrag = rotDrag;
    }
}

void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    sim::Record("SetTouchdownPoints", sim::HandleOf(core), pt1, pt2, pt3);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // The order of the arguments is kept, because VESSEL::GetTouchdownPoints hands the three
        // points back by the same positions.
        s->touchdown[0] = pt1;
        s->touchdown[1] = pt2;
        s->touchdown[2] = pt3;
    }
}

void VESSEL::SetSurfaceFrictionCoeff(double muLng, double muLat) const {
    sim::Record("SetSurfaceFrictionCoeff", sim::HandleOf(core), muLng, muLat);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // Both coefficients are replaced together and without a range check, so a negative value
        // would be kept as given.
        s->muLng = muLng;
        s->muLat = muLat;
    }
}

void VESSEL::SetCW(double cwZPos, double cwZNeg, double cwX, double cwY) const {
    sim::Record("SetCW", sim::HandleOf(core), cwZPos, cwZNeg, cwX, cwY);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // The z axis has a separate value for each direction, while x and y have one each;
        // swapping the first two arguments would go unnoticed here.
        s->cwZPos = cwZPos;
        s->cwZNeg = cwZNeg;
        s->cwX = cwX;
        s->cwY = cwY;
    }
}

void VESSEL::EnableTransponder(bool enable) const {
    sim::Record("EnableTransponder", sim::HandleOf(core), enable);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // A plain flag: repeated calls do not add up, and the last one decides.
        s->transponder = enable;
    }
}

void VESSEL::InitNavRadios(DWORD count) const {
    // The cast only chooses the type handed to the recorder; the stored count is the DWORD as
    // passed. No radios are created for it.
    sim::Record("InitNavRadios", sim::HandleOf(core), static_cast<unsigned>(count));
    if (headless::VesselSettings* s = SettingsOf(core)) {
        s->navRadios = count;
    }
}

void VESSEL::SetCameraOffset(const VECTOR3& offset) const {
    sim::Record("SetCameraOffset", sim::HandleOf(core), offset);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // The vector is copied, so later changes to the caller's variable do not reach the vessel.
        s->cameraOffset = offset;
    }
}

void VESSEL::SetVisibilityLimit(double visLimit, double spotLimit) const {
    sim::Record("SetVisibilityLimit", sim::HandleOf(core), visLimit, spotLimit);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // The two limits are stored independently; nothing here requires one to be larger than the
        // other.
        s->visLimit = visLimit;
        s->spotVisLimit = spotLimit;
    }
}

void VESSEL::SetAlbedoRGB(const VECTOR3& albedo) const {
    sim::Record("SetAlbedoRGB", sim::HandleOf(core), albedo);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // The components are not clamped, so values outside 0 to 1 are kept too.
        s->albedo = albedo;
    }
}

bool VESSEL::SetGravityGradientDamping(double damping) const {
    sim::Record("SetGravityGradientDamping", sim::HandleOf(core), damping);
    headless::VesselSettings* s = SettingsOf(core);
    // This setter reports its outcome: false means that no vessel is bound and nothing was stored.
    // True means only that the value was kept.
    if (s == nullptr) {
        return false;
    }
    s->gravityGradientDamping = damping;
    return true;
}

void VESSEL::SetWingAspect(double aspect) const {
    sim::Record("SetWingAspect", sim::HandleOf(core), aspect);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // Each call overwrites the earlier value, so a class that sets the aspect twice keeps the
        // second.
        s->wingAspect = aspect;
    }
}

void VESSEL::SetWingEffectiveness(double effectiveness) const {
    sim::Record("SetWingEffectiveness", sim::HandleOf(core), effectiveness);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // Stored independently of the wing aspect, so the two setters may be called in either
        // order.
        s->wingEffectiveness = effectiveness;
    }
}

void VESSEL::SetMaxWheelbrakeForce(double force) const {
    sim::Record("SetMaxWheelbrakeForce", sim::HandleOf(core), force);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // This is the limit only; the brake levels are held apart, in the core's controls, and are
        // not rescaled by it.
        s->maxWheelbrakeForce = force;
    }
}

void VESSEL::SetBankMomentScale(double scale) const {
    sim::Record("SetBankMomentScale", sim::HandleOf(core), scale);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // Zero and negative scales are stored like any other value.
        s->bankMomentScale = scale;
    }
}

void VESSEL::SetPitchMomentScale(double scale) const {
    sim::Record("SetPitchMomentScale", sim::HandleOf(core), scale);
    if (headless::VesselSettings* s = SettingsOf(core)) {
        // Kept apart from the bank scale, so setting one leaves the other as it was.
        s->pitchMomentScale = scale;
    }
}
