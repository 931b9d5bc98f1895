/*
 * Sums point-mass pulls in two passes: the first finds the body with the strongest pull, the
 * second adds the tides of the others to it. The switch is only stored here; GravityAt does not
 * test it.
 */
#include "Gravity.h"

#include "FlightState.h"
#include "Universe.h"
#include "VectorMath.h"

#include <cmath>

namespace sim {
namespace {

/// The pull of `body` at `pos`.
VECTOR3 PullOf(const HostObject& body, const VECTOR3& pos) {
    const VECTOR3 towards = Sub(body.pos, pos);
    const double r2 = Dot(towards, towards);
    // Written as a negation so that a NaN distance is caught as well as zero.
    if (!(r2 > 0.0) || body.mass <= 0.0) {
        return VECTOR3{0.0, 0.0, 0.0};
    }
    const double r = std::sqrt(r2);
    // The vector already has length r, so dividing by r cubed leaves an inverse-square pull.
    return Scale(towards, kGravitationalConstant * body.mass / (r2 * r));
}

}  // namespace

VECTOR3 GravityAt(const VECTOR3& pos) {
    const auto& bodies = World().bodies;
    const HostObject* dominant = nullptr;
    // Below any squared pull, so even a massless body can be chosen.
    double strongest = -1.0;
    for (const auto& body : bodies) {
        const VECTOR3 pull = PullOf(*body, pos);
        const double strength = Dot(pull, pull);
        if (strength > strongest) {
            strongest = strength;
            dominant = body.get();
        }
    }
    if (dominant == nullptr) {
        return VECTOR3{0.0, 0.0, 0.0};
    }
    VECTOR3 accel = PullOf(*dominant, pos);
    for (const auto& body : bodies) {
        if (body.get() != dominant) {
            accel = Add(accel, Sub(PullOf(*body, pos), PullOf(*body, dominant->pos)));
        }
    }
    return accel;
}

}  // namespace sim

namespace headless {

void SetGravity(bool on) {
    sim::World().gravity = on;
}

bool GravityOn() {
    return sim::World().gravity;
}

}  // namespace headless
