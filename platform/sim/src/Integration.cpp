// The time step: every pre-step, the integration (with the reads of the
// beacon records and drag values vessels gave the host), every post-step.
//
// A free vessel moves under its own thrust, the forces given with AddForce
// since the last step and, while it is switched on, the bodies' gravity
// (Gravity.h); with gravity on, one that falls into its body touches down
// there. Carried vessels do not integrate; they follow their parent
// rigidly, and riders their carrier (RidingVessels.h). Landed vessels turn
// with their body and lift off when the forces on them exceed their weight
// (LandedState.h).
#include "AttachmentLinks.h"
#include "BodyPlaces.h"
#include "EventHooks.h"
#include "Gravity.h"
#include "LandedState.h"
#include "RidingVessels.h"
#include "StepPrefetch.h"
#include "StepReads.h"
#include "Universe.h"
#include "VectorMath.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

struct Load {
    VECTOR3 force{0.0, 0.0, 0.0};   ///< vessel frame
    VECTOR3 torque{0.0, 0.0, 0.0};  ///< vessel frame
};

void AddLoad(Load& load, const VECTOR3& force, const VECTOR3& pos) {
    load.force = Add(load.force, force);
    load.torque = Add(load.torque, Cross(pos, force));
}

/// Thrust of the vessel's thrusters; burns their propellant for `dt`.
void ApplyThrusters(HostVesselCore* core, double dt, Load& load, bool free) {
    for (const auto& t : core->thrusters) {
        HostPropellant* tank = t->propellant;
        if (t->level <= 0.0 || tank == nullptr || tank->mass <= 0.0) {
            continue;
        }
        if (free) {
            AddLoad(load, Scale(t->dir, t->level * t->maxThrust), t->pos);
        }
        if (t->isp > 0.0) {
            tank->mass = std::max(0.0, tank->mass - t->level * t->maxThrust / t->isp * dt);
        }
    }
}

/// Rotation by angle |w| * dt about the vessel-frame axis w, in the vessel frame.
MATRIX3 IncrementalTurn(const VECTOR3& w, double dt) {
    const double angle = Length(w) * dt;
    const VECTOR3 k = Scale(w, 1.0 / Length(w));
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double v = 1.0 - c;
    return {c + k.x * k.x * v,       k.x * k.y * v - k.z * s, k.x * k.z * v + k.y * s,
            k.y * k.x * v + k.z * s, c + k.y * k.y * v,       k.y * k.z * v - k.x * s,
            k.z * k.x * v - k.y * s, k.z * k.y * v + k.x * s, c + k.z * k.z * v};
}

/// Moves a free vessel under `load`; `mass` is its mass at the step's start.
void Integrate(HostVesselCore* core, const Load& load, double mass, double dt) {
    HostObject& self = *core->object;
    // With gravity on, a kick-drift-kick leapfrog: half the fall before the
    // drift, half after it at the new position; it keeps orbits closed.
    const bool falls = World().gravity;
    // The body it may fall into: the closest surface, taken once a step.
    HostObject* ground = falls ? SurfaceRef(core) : nullptr;
    if (TouchDownIfInside(core, ground)) {
        return;
    }
    if (falls) {
        self.vel = Add(self.vel, Scale(GravityAt(self.pos), 0.5 * dt));
    }
    if (mass > 0.0) {
        const VECTOR3 accel = Scale(Mul(self.rotation, load.force), 1.0 / mass);
        self.vel = Add(self.vel, Scale(accel, dt));
        const double axes[3] = {core->pmi.x, core->pmi.y, core->pmi.z};
        const double torque[3] = {load.torque.x, load.torque.y, load.torque.z};
        double alpha[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < 3; ++i) {
            if (axes[i] > 0.0) {
                alpha[i] = torque[i] / (mass * axes[i]);
            }
        }
        core->angularVel = Add(core->angularVel, Scale(VECTOR3{alpha[0], alpha[1], alpha[2]}, dt));
    }
    self.pos = Add(self.pos, Scale(self.vel, dt));
    if (TouchDownIfInside(core, ground)) {
        return;
    }
    if (falls) {
        self.vel = Add(self.vel, Scale(GravityAt(self.pos), 0.5 * dt));
    }
    // A vessel that does not turn keeps its matrix bit for bit.
    if (Length(core->angularVel) > 0.0) {
        self.rotation = Orthonormalised(Mul(self.rotation, IncrementalTurn(core->angularVel, dt)));
    }
}

/// Applies the vessel's thrust and forces of the step and, when it is free,
/// moves it (a landed one stays unless the forces lift it off).
void StepVessel(const Universe& u, const VesselEntry& entry, double dt) {
    HostObject* object = entry.object;
    HostVesselCore* core = entry.core;
    const bool standing = core->status == 1 && core->parentLink == nullptr && core->landedOn != nullptr;
    const bool free =
        core->parentLink == nullptr && core->ridesWith == nullptr && (core->status == 0 || standing);
    const double mass = VesselMass(core);
    Load load;
    ApplyThrusters(core, dt, load, free);
    const int firstForce = core->firstForce;
    core->firstForce = -1;
    core->lastForce = -1;
    if (!free) {
        return;
    }
    for (int i = firstForce; i >= 0; i = u.forceChain[static_cast<std::size_t>(i)]) {
        const headless::AppliedForce& f = u.lastStepForces[static_cast<std::size_t>(i)];
        AddLoad(load, f.force, f.pos);
    }
    if (standing) {
        HoldOnSurface(core);
        if (!LiftsOff(core, Mul(object->rotation, load.force), mass)) {
            return;
        }
        LiftOff(core);
    }
    Integrate(core, load, mass, dt);
}

void IntegrateAll(double dt) {
    Universe& u = World();
    u.lastStepForces.assign(u.pendingForces.begin(), u.pendingForces.end());
    u.pendingForces.clear();
    // One pass links each vessel's forces in call order (the chain keeps its
    // capacity from step to step).
    u.forceChain.assign(u.lastStepForces.size(), -1);
    for (std::size_t i = 0; i < u.lastStepForces.size(); ++i) {
        if (HostVesselCore* target = VesselOf(u.lastStepForces[i].vessel)) {
            const int index = static_cast<int>(i);
            if (target->firstForce < 0) {
                target->firstForce = index;
            } else {
                u.forceChain[static_cast<std::size_t>(target->lastForce)] = index;
            }
            target->lastForce = index;
        }
    }
    // Landed vessels keep their place on their body as it turns.
    for (std::size_t i = 0; i < u.stepOrder.size(); ++i) {
        PrefetchStepRecords(u, i);
        const VesselEntry& entry = u.stepOrder[i];
        if (InStep(u, entry)) {
            LandedBody(entry.core);
        }
    }
    TurnBodies(dt);
    for (std::size_t i = 0; i < u.stepOrder.size(); ++i) {
        PrefetchStepRecords(u, i);
        const VesselEntry& entry = u.stepOrder[i];
        if (!InStep(u, entry)) {
            continue;
        }
        StepVessel(u, entry, dt);
        // Its children follow it at once: nothing later in the step reads
        // where a carried vessel is, and its record is at hand now.
        if (entry.core->parentLink == nullptr) {
            MoveChildren(entry.core);
        }
    }
    // A vessel that came into being during the step had no turn above.
    for (const headless::AppliedForce& f : u.lastStepForces) {
        if (HostVesselCore* target = VesselOf(f.vessel)) {
            target->firstForce = -1;
            target->lastForce = -1;
        }
    }
    MoveRiders();
}

}  // namespace
}  // namespace sim

namespace headless {

void Step(double stepLength) {
    Universe& u = sim::World();
    u.vessels.ListEntries(u.stepOrder);
    u.stepping = true;
    u.simStep = stepLength;
    for (std::size_t i = 0; i < u.stepOrder.size(); ++i) {
        sim::PrefetchCallbackRecords(u, i);
        const sim::VesselEntry& entry = u.stepOrder[i];
        if (sim::InStep(u, entry)) {
            if (VESSEL2* callbacks = HostVesselAccess::Callbacks(entry.core)) {
                sim::BeforeStepCallback();
                callbacks->clbkPreStep(u.simTime, stepLength, u.mjd);
                sim::AfterStepCallback(entry.object);
            }
        }
    }
    sim::IntegrateAll(stepLength);
    sim::ReadKeptAddresses();
    u.simTime += stepLength;
    u.mjd += stepLength / 86400.0;
    for (std::size_t i = 0; i < u.stepOrder.size(); ++i) {
        sim::PrefetchCallbackRecords(u, i);
        const sim::VesselEntry& entry = u.stepOrder[i];
        if (sim::InStep(u, entry)) {
            if (VESSEL2* callbacks = HostVesselAccess::Callbacks(entry.core)) {
                sim::BeforeStepCallback();
                callbacks->clbkPostStep(u.simTime, stepLength, u.mjd);
                sim::AfterStepCallback(entry.object);
            }
        }
    }
    u.stepping = false;
    u.deletedInStep.clear();
    sim::EndOfStepDebugText();
}

}  // namespace headless
