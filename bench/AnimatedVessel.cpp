/*
 * Encodes a vessel definition in memory, has a vessel built from it through a copy of the module,
 * and calls that vessel's callbacks directly. The constructor keeps the animation ids, the airfoil
 * function and the vessel pointer, which the Run methods then use without further checks. Both
 * callback runs advance one shared simulation time, while the floor run advances only its own
 * positions.
 */
#include "AnimatedVessel.h"

#include "BenchClassHeader.h"
#include "DefinitionEncoder.h"
#include "HeadlessHost.h"
#include "VesselDefinition.h"
#include "VesselSetupView.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr double kStepLength = 0.01;
/// Travel per second: far below what a run of the benchmark can cover.
constexpr double kSpeed = 1e-9;
// Passed both to the module folder and as the class of the vessel created from it; the two must
// agree.
constexpr const char* kClassName = "AnimatedTarnhull";

/// The class's definition.
std::vector<std::uint8_t> AnimatedBlock() {
    // The shape fixes how many records Allocate makes room for, so it must cover every index
    // written below: two aero entries for aero[0] and aero[1], and 1000 lists of one group.
    tarnhull::DefinitionShape shape;
    shape.nPropellant = 1;
    shape.nThruster = 1;
    shape.nMesh = 1;
    shape.anims.assign(kAnimations, {1, 1});
    shape.groupListSizes.assign(kAnimations, 1);
    shape.nAero = 2;
    tarnhull::VesselDefinition definition = tarnhull::VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    SetBenchClassHeader(def);
    def.header.nThrusterGroup = 1;
    def.tables.propellant[0] = 1000.0;
    ThrusterDef& thruster = def.tables.thrusters[0];
    thruster.dir = VECTOR3{0.0, 0.0, 1.0};
    thruster.maxThrust = 1e4;
    // Every group slot is marked unused first, so the thruster belongs to group 0 alone.
    for (std::int32_t& g : thruster.groups) {
        g = tarnhull::kNoGroup;
    }
    thruster.groups[0] = 0;
    std::snprintf(def.tables.meshes[0].file, sizeof def.tables.meshes[0].file, "hull");
    for (int i = 0; i < kAnimations; ++i) {
        AnimDef& anim = def.tables.anims[i];
        anim.state = 1;
        anim.speed = kSpeed;
        // The group goes into element 1 of the list, not element 0; animation 7 thus turns mesh
        // group 7.
        anim.groupLists[0][1] = static_cast<std::uint32_t>(i);
        anim.components[0].kind = tarnhull::kComponentRotate;
        anim.components[0].vec = VECTOR3{0.0, 1.0, 0.0};
        anim.components[0].angle = 1.0f;
        anim.components[0].state1 = 1.0;
    }
    def.tables.aero[0].kind = tarnhull::kAeroAirfoil;
    def.tables.aero[0].coef = 2.0;
    def.tables.aero[0].area = 20.0;
    def.tables.aero[0].aspectRatio = 3.0;
    def.tables.aero[1].kind = tarnhull::kAeroDragElement;
    def.tables.aero[1].anim = 0;
    def.tables.aero[1].coef = 1.0;
    return tarnhull::EncodeBlock(definition);
}

}  // namespace

AnimatedVessel::AnimatedVessel() : folder(kClassName, AnimatedBlock()) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Animated";
    vesselSpec.className = kClassName;
    const ObjectHandle handle = headless::CreateVessel(vesselSpec);
    const headless::VesselSetupView view = headless::GetVesselSetup(handle);
    // Checked before indexing, since the code below reads 1000 animations and the first airfoil.
    if (view.animations.size() != static_cast<std::size_t>(kAnimations) || view.airfoils.size() != 1) {
        throw std::runtime_error("the module did not build the vessel");
    }
    for (int i = 0; i < kAnimations; ++i) {
        animationIds[i] = view.animations[static_cast<std::size_t>(i)].id;
    }
    coefficients = view.airfoils[0].coeffs;
    // A module's vessel is the simulator's VESSEL2 of its class.
    vessel = static_cast<VESSEL2*>(oapiGetVesselInterface(handle));
}

AnimatedVessel::~AnimatedVessel() = default;

void AnimatedVessel::RunPostStep() {
    simulationTime += kStepLength;
    vessel->clbkPostStep(simulationTime, kStepLength, 51544.5);
}

void AnimatedVessel::RunFloor() {
    for (int i = 0; i < kAnimations; ++i) {
        // Each call moves a position by 1e-9 * 0.01 = 1e-11, so reaching 1 would take about 1e11
        // calls.
        positions[i] += kSpeed * kStepLength;
        vessel->SetAnimation(animationIds[i], positions[i]);
    }
}

void AnimatedVessel::RunStepCallbacks() {
    simulationTime += kStepLength;
    vessel->clbkPreStep(simulationTime, kStepLength, 51544.5);
    vessel->clbkPostStep(simulationTime, kStepLength, 51544.5);
    vessel->clbkDrawHUD(0, nullptr, nullptr);
    double cl = 0.0;
    double cm = 0.0;
    double cd = 0.0;
    // The three results are dropped; only the call itself matters here.
    coefficients(vessel, 0.1, 0.8, 1e6, nullptr, &cl, &cm, &cd);
}

}  // namespace bench
