// VESSEL: thruster-group and control-surface levels, the attitude input
// mode, touchdown points and wheel brakes.
#include "CallRecorder.h"
#include "FlightState.h"
#include "HeadlessServices.h"

#include <algorithm>

namespace {

/// The slot of a control-surface type, or -1 for a type the host keeps none for.
int SurfaceSlot(AIRCTRL_TYPE type) {
    const int t = static_cast<int>(type);
    // Both bounds matter because the result indexes surfaceLevel directly; a negative enum value
    // would otherwise read before the array.
    return t >= 0 && t < kControlSurfaceTypes ? t : -1;
}

}  // namespace

void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE type, double level) const {
    sim::Record("SetThrusterGroupLevel", sim::HandleOf(core), static_cast<int>(type), level);
    if (core == nullptr) {
        return;
    }
    for (const auto& group : core->groups) {
        // Only the first group of this type is set. If the vessel has none, the call changes
        // nothing.
        if (group->type == type) {
            for (HostThruster* t : group->thrusters) {
                // The level belongs to each thruster, not to the group, so thrusters shared with
                // another group change there as well. It is held within 0 to 1: 1.5 becomes 1 and
                // -0.2 becomes 0.
                t->level = std::min(std::max(level, 0.0), 1.0);
            }
            return;
        }
    }
}

double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE type) const {
    sim::Record("GetThrusterGroupLevel", sim::HandleOf(core), static_cast<int>(type));
    return core != nullptr ? sim::ThrusterGroupLevel(core, type) : 0.0;
}

void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const {
    sim::Record("SetControlSurfaceLevel", sim::HandleOf(core), static_cast<int>(type), level);
    const int slot = SurfaceSlot(type);
    if (core != nullptr && slot >= 0) {
        // Surfaces deflect both ways, hence the range -1 to 1: a request of -1.4 is stored as -1.
        core->controls.surfaceLevel[slot] = std::min(std::max(level, -1.0), 1.0);
    }
}

double VESSEL::GetControlSurfaceLevel(AIRCTRL_TYPE type) const {
    sim::Record("GetControlSurfaceLevel", sim::HandleOf(core), static_cast<int>(type));
    const int slot = SurfaceSlot(type);
    // An unsupported type reads as 0, the same as a surface in its neutral position.
    return core != nullptr && slot >= 0 ? core->controls.surfaceLevel[slot] : 0.0;
}

void VESSEL::SetADCtrlMode(DWORD mode) const {
    sim::Record("SetADCtrlMode", sim::HandleOf(core), static_cast<unsigned>(mode));
    if (core != nullptr) {
        // The mode is stored whole, without masking; headless::ADCtrlMode reads it back.
        core->controls.adCtrlMode = mode;
    }
}

void VESSEL::GetTouchdownPoints(VECTOR3& pt1, VECTOR3& pt2, VECTOR3& pt3) const {
    sim::Record("GetTouchdownPoints", sim::HandleOf(core));
    // Without a vessel the three outputs keep whatever the caller had in them.
    if (core != nullptr) {
        pt1 = core->setup.settings.touchdown[0];
        pt2 = core->setup.settings.touchdown[1];
        pt3 = core->setup.settings.touchdown[2];
    }
}

double VESSEL::GetWheelbrakeLevel(int which) const {
    sim::Record("GetWheelbrakeLevel", sim::HandleOf(core), which);
    if (core == nullptr) {
        return 0.0;
    }
    const double* levels = core->controls.wheelbrake;
    if (which == 1) {
        return levels[0];
    }
    if (which == 2) {
        return levels[1];
    }
    // Any selector other than 1 or 2 gives the mean of both brakes: levels of 0.4 and 0.8 give
    // 0.6.
    return 0.5 * (levels[0] + levels[1]);
}

namespace headless {

void SetWheelbrakeLevels(ObjectHandle vessel, double left, double right) {
    HostVesselCore* core = sim::VesselOf(vessel);
    if (core != nullptr) {
        // Slot 0 is left and slot 1 right, matching selectors 1 and 2 of GetWheelbrakeLevel. The
        // levels are not clamped.
        core->controls.wheelbrake[0] = left;
        core->controls.wheelbrake[1] = right;
    }
}

DWORD ADCtrlMode(ObjectHandle vessel) {
    const HostVesselCore* core = sim::VesselOf(vessel);
    return core != nullptr ? core->controls.adCtrlMode : 0;
}

}  // namespace headless
