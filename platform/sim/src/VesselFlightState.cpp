// VESSEL: the vessel's flight state over its surface reference body, its
// orbit and its version-1 status record.
#include "CallRecorder.h"
#include "FlightState.h"
#include "VectorMath.h"
#include "VesselStatus.h"

#include <cmath>
#include <cstring>

void VESSEL::GetStatus(VESSELSTATUS& status) const {
    sim::Record("GetStatus", sim::HandleOf(core));
    // Clears the whole record first, so an unbound interface yields zeros and fields not assigned
    // below do not hold leftovers.
    std::memset(&status, 0, sizeof status);
    if (core == nullptr) {
        return;
    }
    VESSELSTATUS2 full{};
    full.version = 2;
    // The version-2 record is filled and the shared fields are copied over, so both versions
    // report the same state.
    sim::FillStatus(core, full);
    status.rpos = full.rpos;
    status.rvel = full.rvel;
    status.vrot = full.vrot;
    status.arot = full.arot;
    // Fuel is the fraction left in the first propellant resource only: 250 of 1000 gives 0.25.
    // Without a resource, or with a maximum of zero, it stays 0 and no division takes place.
    if (!core->propellants.empty() && core->propellants[0]->maxMass > 0.0) {
        status.fuel = core->propellants[0]->mass / core->propellants[0]->maxMass;
    }
    // Main and retro share one signed value: main at 0.3 and retro at 0.5 give -0.2.
    status.eng_main = sim::ThrusterGroupLevel(core, THGROUP_MAIN) - sim::ThrusterGroupLevel(core, THGROUP_RETRO);
    status.eng_hovr = sim::ThrusterGroupLevel(core, THGROUP_HOVER);
    status.rbody = full.rbody;
    status.base = full.base;
    status.port = full.port;
    status.status = full.status;
}

void VESSEL::GetAngularVel(VECTOR3& angularVel) const {
    sim::Record("GetAngularVel", sim::HandleOf(core));
    // The output is left alone when there is no vessel, unlike the distance and airspeed queries
    // below, which write zeros.
    if (core != nullptr) {
        angularVel = core->angularVel;
    }
}

ObjectHandle VESSEL::GetPeDist(double& peDist) const {
    sim::Record("GetPeDist", sim::HandleOf(core));
    HostObject* body = core != nullptr ? sim::SurfaceRef(core) : nullptr;
    // The distance is written in either case; a null return marks the 0 as "no reference body"
    // rather than a real periapsis.
    peDist = body != nullptr ? sim::ApsidesOf(core, *body).periapsis : 0.0;
    return body;
}

ObjectHandle VESSEL::GetApDist(double& apDist) const {
    sim::Record("GetApDist", sim::HandleOf(core));
    HostObject* body = core != nullptr ? sim::SurfaceRef(core) : nullptr;
    // Same rule as GetPeDist: check the returned body before using the distance.
    apDist = body != nullptr ? sim::ApsidesOf(core, *body).apoapsis : 0.0;
    return body;
}

bool VESSEL::GetHorizonAirspeedVector(VECTOR3& speed) const {
    sim::Record("GetHorizonAirspeedVector", sim::HandleOf(core));
    // An unbound interface gets a default Horizon, whose null body leads to the same answer as a
    // vessel without a reference body.
    const sim::Horizon horizon = core != nullptr ? sim::HorizonOf(core) : sim::Horizon{};
    speed = horizon.body != nullptr ? sim::HorizonAirspeedOf(horizon) : VECTOR3{0.0, 0.0, 0.0};
    return horizon.body != nullptr;
}

bool VESSEL::GetShipAirspeedVector(VECTOR3& speed) const {
    sim::Record("GetShipAirspeedVector", sim::HandleOf(core));
    const sim::Horizon horizon = core != nullptr ? sim::HorizonOf(core) : sim::Horizon{};
    // The vector is zero when there is no body, so only the return value tells that from a vessel
    // at rest.
    speed = horizon.body != nullptr ? sim::ShipAirspeedOf(core, horizon) : VECTOR3{0.0, 0.0, 0.0};
    return horizon.body != nullptr;
}

double VESSEL::GetAirspeed() const {
    sim::Record("GetAirspeed", sim::HandleOf(core));
    const sim::Horizon horizon = core != nullptr ? sim::HorizonOf(core) : sim::Horizon{};
    // The length does not depend on the axes, so the relative velocity is used without turning it
    // into the horizon or ship frame.
    return horizon.body != nullptr ? sim::Length(horizon.relVel) : 0.0;
}

double VESSEL::GetPitch() const {
    sim::Record("GetPitch", sim::HandleOf(core));
    const sim::Horizon horizon = core != nullptr ? sim::HorizonOf(core) : sim::Horizon{};
    if (horizon.body == nullptr) {
        return 0.0;
    }
    // Column 2 is the vessel's z axis in world coordinates; its dot product with the unit up
    // vector is the sine of the pitch. A value of 0.5 gives about 0.524 rad, or 30 degrees.
    const double up = sim::Dot(sim::Column(core->object->rotation, 2), horizon.up);
    // Rounding can push the product slightly past 1, where asin would return NaN, hence the clamp.
    return std::asin(std::fmax(-1.0, std::fmin(1.0, up)));
}

double VESSEL::GetBank() const {
    sim::Record("GetBank", sim::HandleOf(core));
    const sim::Horizon horizon = core != nullptr ? sim::HorizonOf(core) : sim::Horizon{};
    if (horizon.body == nullptr) {
        return 0.0;
    }
    const MATRIX3& r = core->object->rotation;
    // Compares how far the vessel's x and y axes point up. Upright gives atan2(0, 1) = 0; with the
    // x axis straight up it is atan2(1, 0), a quarter turn. Using both keeps the sign and the full
    // range.
    return std::atan2(sim::Dot(sim::Column(r, 0), horizon.up), sim::Dot(sim::Column(r, 1), horizon.up));
}

double VESSEL::GetAOA() const {
    sim::Record("GetAOA", sim::HandleOf(core));
    const sim::Horizon horizon = core != nullptr ? sim::HorizonOf(core) : sim::Horizon{};
    if (horizon.body == nullptr) {
        return 0.0;
    }
    const VECTOR3 v = sim::ShipAirspeedOf(core, horizon);
    // Positive when the vessel moves towards its own underside: v.y = -1 with v.z = 10 gives about
    // 0.1 rad.
    return std::atan2(-v.y, v.z);
}

double VESSEL::GetCOG_elev() const {
    sim::Record("GetCOG_elev", sim::HandleOf(core));
    // No body check is made here; a Horizon without a body is passed on to AltitudeOf as it is.
    return core != nullptr ? sim::AltitudeOf(sim::HorizonOf(core)) : 0.0;
}
