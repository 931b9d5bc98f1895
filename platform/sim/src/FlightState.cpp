/*
 * Derives flight values from a vessel's core and a horizon the caller has already worked out,
 * keeping no state of its own. Altitude, heading and airspeeds are projections or lengths of the
 * horizon's vectors, while the apsides come straight from global positions and velocities.
 */
#include "FlightState.h"

#include "VectorMath.h"

#include <cmath>
#include <limits>

namespace sim {

namespace {

constexpr double kFullTurn = 6.283185307179586;

}  // namespace

double AltitudeOf(const Horizon& horizon) {
    return horizon.body != nullptr ? Length(horizon.relPos) - horizon.body->radius : 0.0;
}

double HeadingOf(const HostVesselCore* core, const Horizon& horizon) {
    const VECTOR3 forward = Column(core->object->rotation, 2);
    // atan2 gives -pi to pi. A vessel facing due west has parts -1 east and 0 north, which gives
    // -pi/2 and, after the full turn below, 3 pi/2.
    double heading = std::atan2(Dot(forward, horizon.east), Dot(forward, horizon.north));
    if (heading < 0.0) {
        heading += kFullTurn;
    }
    return heading;
}

VECTOR3 ShipAirspeedOf(const HostVesselCore* core, const Horizon& horizon) {
    // The transpose of a rotation is its inverse, so this turns a global vector into the vessel's
    // axes.
    return MulTransposed(core->object->rotation, horizon.relVel);
}

VECTOR3 HorizonAirspeedOf(const Horizon& horizon) {
    return {Dot(horizon.relVel, horizon.east), Dot(horizon.relVel, horizon.up), Dot(horizon.relVel, horizon.north)};
}

double ThrusterGroupLevel(const HostVesselCore* core, THGROUP_TYPE type) {
    for (const auto& group : core->groups) {
        if (group->type != type) {
            continue;
        }
        // Avoids dividing by a count of zero below.
        if (group->thrusters.empty()) {
            return 0.0;
        }
        double sum = 0.0;
        for (const HostThruster* t : group->thrusters) {
            sum += t->level;
        }
        return sum / static_cast<double>(group->thrusters.size());
    }
    return 0.0;
}

Apsides ApsidesOf(const HostVesselCore* core, const HostObject& body) {
    Apsides a;
    const VECTOR3 r = Sub(core->object->pos, body.pos);
    const VECTOR3 v = Sub(core->object->vel, body.vel);
    const double mu = kGravitationalConstant * body.mass;
    const double distance = Length(r);
    // Both values are divisors below; the apsides stay 0 here.
    if (mu <= 0.0 || distance <= 0.0) {
        return a;
    }
    // Eccentricity vector e = (v x h) / mu - r / |r|, semi-latus rectum h^2 / mu.
    const VECTOR3 h = Cross(r, v);
    const VECTOR3 e = Sub(Scale(Cross(v, h), 1.0 / mu), Scale(r, 1.0 / distance));
    const double ecc = Length(e);
    const double p = Dot(h, h) / mu;
    a.periapsis = p / (1.0 + ecc);
    // With p = 3, an eccentricity of 0.5 gives 2 and 6, and one of 2 gives 1 and -3.
    a.apoapsis = ecc == 1.0 ? std::numeric_limits<double>::infinity() : p / (1.0 - ecc);
    return a;
}

}  // namespace sim
