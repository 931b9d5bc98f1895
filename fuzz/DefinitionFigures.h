// What the generator targets check in a definition the generator filled:
// every number the module hands the host is finite.
#pragma once

#include "TarnhullDefinition.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace fuzz_support {

/// By value: components are packed, so their vectors may lie unaligned.
inline bool Finite(VECTOR3 v) {
    // std::isfinite is false for NaN as well as for both infinities, so one such component fails
    // the whole vector.
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The first figure of `def` that is not finite, or empty when all are.
inline std::string NonFiniteFigure(const VesselDef& def) {
    const VesselDefHeader& h = def.header;
    // The scalars are copied into one array so that a single loop tests them. The answer is
    // therefore the same text for each of them and does not tell which one failed.
    const double header[] = {h.size,     h.emptyMass, h.muLng, h.muLat, h.cwZPos,
                             h.cwZNeg,   h.cwX,       h.cwY,   h.pitchMomentScale,
                             h.bankMomentScale, h.gravityGradientDamping, h.wingAspect,
                             h.wingEffectiveness, h.maxWheelbrakeForce};
    for (double value : header) {
        if (!std::isfinite(value)) {
            return "a header figure";
        }
    }
    if (!Finite(h.pmi) || !Finite(h.crossSections) || !Finite(h.rotDrag) || !Finite(h.cameraOffset)) {
        return "a header vector";
    }
    // The header's counts are the only bounds here and in the loops below: each table must hold at
    // least that many entries, and a count of zero skips its table.
    for (int i = 0; i < h.nPropellant; ++i) {
        if (!std::isfinite(def.tables.propellant[i])) {
            return "propellant " + std::to_string(i);
        }
    }
    // Indices in the answers count from zero, so a NaN isp in the second thruster gives "thruster
    // 1".
    for (int i = 0; i < h.nThruster; ++i) {
        const ThrusterDef& t = def.tables.thrusters[i];
        if (!Finite(t.pos) || !Finite(t.dir) || !std::isfinite(t.maxThrust) || !std::isfinite(t.isp) ||
            !std::isfinite(t.ispRef) || !std::isfinite(t.pRef)) {
            return "thruster " + std::to_string(i);
        }
    }
    for (int i = 0; i < h.nExhaust; ++i) {
        const ExhaustDef& e = def.tables.exhausts[i];
        if (!std::isfinite(e.lscale) || !std::isfinite(e.wscale) || !Finite(e.pos) || !Finite(e.dir)) {
            return "exhaust " + std::to_string(i);
        }
    }
    for (int i = 0; i < h.nAnim; ++i) {
        const AnimDef& a = def.tables.anims[i];
        // The animation's own figures come before its components: if animation 2 has an infinite
        // speed and a bad component 0, the answer is "animation 2" without a component.
        if (!std::isfinite(a.speed) || !std::isfinite(a.position) || !std::isfinite(a.initialState)) {
            return "animation " + std::to_string(i);
        }
        // With nComponents at zero, components is never indexed.
        for (int c = 0; c < a.nComponents; ++c) {
            const AnimComponentDef& component = a.components[c];
            if (!Finite(component.ref) || !Finite(component.vec) || !std::isfinite(component.angle) ||
                !std::isfinite(component.state0) || !std::isfinite(component.state1)) {
                return "animation " + std::to_string(i) + " component " + std::to_string(c);
            }
        }
    }
    for (int i = 0; i < h.nTouchdownSet; ++i) {
        const TouchdownSet& s = def.tables.touchdownSets[i];
        if (!Finite(s.p1) || !Finite(s.p2) || !Finite(s.p3)) {
            return "touchdown set " + std::to_string(i);
        }
    }
    for (int i = 0; i < h.nDock; ++i) {
        const DockDef& d = def.tables.docks[i];
        if (!Finite(d.pos) || !Finite(d.dir) || !Finite(d.rot)) {
            return "dock " + std::to_string(i);
        }
    }
    // Every failure above returns a text that is not empty, so empty() on the result is enough to
    // tell a pass.
    return std::string();
}

}  // namespace fuzz_support
