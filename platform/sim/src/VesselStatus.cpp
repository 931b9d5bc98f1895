/*
 * Converts between a vessel's live state and version 2 status records. Reading takes position and
 * velocity relative to a reference body and turns the rotation matrix into three angles. Writing
 * adds the body's motion back, rebuilds the matrix, then sets fuel and thruster levels; a landed
 * record replaces that pose with one fixed to the turning body. The VESSEL methods at the end log
 * each call and pass on only non-null version 2 records.
 */
#include "VesselStatus.h"

#include "AttachmentLinks.h"
#include "BodyPlaces.h"
#include "CallRecorder.h"
#include "LandedState.h"
#include "ScenarioPlacement.h"
#include "SurfaceFrames.h"
#include "VectorMath.h"

#include <algorithm>
#include <cmath>

namespace sim {

// Multiplied out, m13 is sin(angles.y) alone; AnglesFromRotation starts from that element.
MATRIX3 RotationFromArot(const VECTOR3& angles) {
    const double ca = std::cos(angles.x);
    const double sa = std::sin(angles.x);
    const double cb = std::cos(angles.y);
    const double sb = std::sin(angles.y);
    const double cg = std::cos(angles.z);
    const double sg = std::sin(angles.z);
    const MATRIX3 rx{1, 0, 0, 0, ca, -sa, 0, sa, ca};
    const MATRIX3 ry{cb, 0, sb, 0, 1, 0, -sb, 0, cb};
    const MATRIX3 rz{cg, -sg, 0, sg, cg, 0, 0, 0, 1};
    return Mul(rx, Mul(ry, rz));
}

VECTOR3 AnglesFromRotation(const MATRIX3& r) {
    // Rounding can leave m13 slightly outside [-1, 1], where asin gives NaN.
    const double sb = std::min(1.0, std::max(-1.0, r.m13));
    const double b = std::asin(sb);
    // Here cos(b) is almost zero, and so are the four elements the general case divides. With
    // angles (0.3, pi/2, 0.2), m32 and m22 are sin 0.5 and cos 0.5, so the result is (0.5, pi/2,
    // 0): other angles, same matrix.
    if (std::fabs(sb) > 1.0 - 1e-12) {
        // Gimbal lock: only a.x + a.z or a.x - a.z is defined; a.z is taken as 0.
        return {std::atan2(r.m32, r.m22), b, 0.0};
    }
    return {std::atan2(-r.m23, r.m33), b, std::atan2(-r.m12, r.m11)};
}

void FillStatus(const HostVesselCore* core, VESSELSTATUS2& status) {
    const HostObject& self = *core->object;
    HostObject* body = SurfaceRef(core);
    // Without a body both offsets are zero and the record holds global position and velocity.
    const VECTOR3 bodyPos = body != nullptr ? body->pos : VECTOR3{0, 0, 0};
    const VECTOR3 bodyVel = body != nullptr ? body->vel : VECTOR3{0, 0, 0};
    status.rbody = body;
    status.base = nullptr;
    status.port = 0;
    status.status = core->status;
    status.rpos = Sub(self.pos, bodyPos);
    status.rvel = Sub(self.vel, bodyVel);
    status.vrot = core->angularVel;
    status.arot = AnglesFromRotation(self.rotation);
    // The point below the vessel, landed or not: landing it keeps it there.
    const SurfaceCoordinates below = CoordinatesOf(body, status.rpos);
    status.surf_lng = below.longitude;
    status.surf_lat = below.latitude;
    LandedPlace place;
    // A known landed place takes precedence over the coordinates computed from the position.
    if (LandedPlaceOf(core, place)) {
        status.surf_lng = place.longitude;
        status.surf_lat = place.latitude;
    }
    status.surf_hdg = 0.0;
    status.nfuel = 0;
    status.fuel = nullptr;
    status.nthruster = 0;
    status.thruster = nullptr;
    status.ndockinfo = 0;
    status.dockinfo = nullptr;
    status.xpdr = 0;
}

void ApplyStatus(HostVesselCore* core, const VESSELSTATUS2& status) {
    if (core->parentLink != nullptr) {
        DetachChild(core->parentLink->peer, 0.0);
    }
    HostObject& self = *core->object;
    const HostObject* body = Object(status.rbody);
    const VECTOR3 bodyPos = body != nullptr ? body->pos : VECTOR3{0, 0, 0};
    const VECTOR3 bodyVel = body != nullptr ? body->vel : VECTOR3{0, 0, 0};
    core->landedBase.clear();
    core->landedArotLine.clear();
    self.pos = Add(bodyPos, status.rpos);
    self.vel = Add(bodyVel, status.rvel);
    self.rotation = RotationFromArot(status.arot);
    core->angularVel = status.vrot;
    core->status = status.status == 1 ? 1 : 0;
    ForgetLandedPose(core);
    if (status.status == 1 && body != nullptr) {
        // A landed record places the vessel on its touchdown points at its
        // latitude and longitude, upright at its heading (taken from these
        // and not from the record's angles, which lose digits when the
        // vessel points along the third angle's axis), at rest on the
        // turning surface.
        HostObject* surface = Object(status.rbody);
        const MATRIX3 frame = BodyFrame(surface);
        // Overwrites the rotation built from arot; landedRotation below is derived from this one.
        self.rotation = LandedRotation(surface, status.surf_lat, status.surf_lng, status.surf_hdg);
        core->landedOn = surface;
        core->landedPos = StandingPlaceInBodyFrame(core, surface, status.surf_lat, status.surf_lng);
        // The transpose of a rotation is its inverse, so this is the attitude relative to the
        // body, which stays constant while the body turns.
        core->landedRotation = Mul(Transpose(frame), self.rotation);
        HoldOnSurface(core);
    }
    // Emptying comes before the list, so tanks the list omits end up empty; without this flag they
    // keep their mass.
    if ((status.flag & VS_FUELRESET) != 0) {
        for (const auto& p : core->propellants) {
            p->mass = 0.0;
        }
    }
    if ((status.flag & VS_FUELLIST) != 0 && status.fuel != nullptr) {
        for (std::uint32_t i = 0; i < status.nfuel; ++i) {
            const auto& entry = status.fuel[i];
            if (entry.idx < core->propellants.size()) {
                HostPropellant& p = *core->propellants[entry.idx];
                // The level is a fraction: 0.25 of a maxMass of 2000 stores 500, and 1.5 is cut to
                // 1. If an idx repeats, the last entry counts.
                p.mass = std::min(std::max(entry.level, 0.0), 1.0) * p.maxMass;
            }
        }
    }
    if ((status.flag & VS_THRUSTRESET) != 0) {
        for (const auto& t : core->thrusters) {
            t->level = 0.0;
        }
    }
    // Same order and index check as for fuel, but the clamped level is stored unscaled.
    if ((status.flag & VS_THRUSTLIST) != 0 && status.thruster != nullptr) {
        for (std::uint32_t i = 0; i < status.nthruster; ++i) {
            const auto& entry = status.thruster[i];
            if (entry.idx < core->thrusters.size()) {
                core->thrusters[entry.idx]->level = std::min(std::max(entry.level, 0.0), 1.0);
            }
        }
    }
    // Comes last so that attached children follow the final pose.
    MoveChildren(core);
}

}  // namespace sim

void VESSEL::GetStatusEx(void* status) const {
    auto* record = static_cast<VESSELSTATUS2*>(status);
    // The version and flag word the caller put in: what it asked for.
    if (record != nullptr) {
        sim::Record("GetStatusEx", sim::HandleOf(core), record->version, record->flag);
    } else {
        sim::Record("GetStatusEx", sim::HandleOf(core));
    }
    // With another version number the caller's record is left untouched.
    if (core != nullptr && record != nullptr && record->version == 2) {
        sim::FillStatus(core, *record);
    }
}

// The const covers the VESSEL object only; the state behind its core pointer does change.
void VESSEL::DefSetStateEx(const void* status) const {
    sim::Record("DefSetStateEx", sim::HandleOf(core));
    const auto* record = static_cast<const VESSELSTATUS2*>(status);
    if (core != nullptr && record != nullptr && record->version == 2) {
        sim::ApplyStatus(core, *record);
    }
}
