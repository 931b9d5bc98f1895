/*
 * Builds vessel definitions with known values and encodes them into the byte blocks that tests
 * append to a module copy or write as test.ves. MakeDefinition allocates the tables for a shape
 * and fills them; a caller may then change single values through Def() before BlockOf encodes the
 * result. MassBlock takes that whole path for tests that tell definitions apart by their empty
 * mass. Values are constants or follow from the record's index, so equal shapes get equal values.
 */
#include "ModuleDefinitions.h"

#include "DefinitionEncoder.h"

#include <cstdio>

namespace module_test {

using tarnhull::DefinitionShape;
using tarnhull::VesselDefinition;

VesselDefinition MakeDefinition(const DefinitionShape& shape) {
    // The loops below run to the counts in the header, which are not assigned here: they have to
    // come from the allocation.
    VesselDefinition definition = VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    VesselDefHeader& h = def.header;
    h.size = 3.5;
    h.emptyMass = 1234.0;
    h.pmi = VECTOR3{1.5, 2.5, 3.5};
    h.crossSections = VECTOR3{11.0, 12.0, 13.0};
    h.rotDrag = VECTOR3{0.1, 0.2, 0.3};
    h.gearAnim = -1;
    h.cameraOffset = VECTOR3{0.25, 0.5, 0.75};
    h.muLng = 0.6;
    h.muLat = 0.7;
    h.cwZPos = 0.11;
    h.cwZNeg = 0.12;
    h.cwX = 0.13;
    h.cwY = 0.14;
    h.pitchMomentScale = 1e-4;
    h.bankMomentScale = 2e-4;
    h.transponder = 1;
    h.navRadios = 2;
    h.albedo[0] = 10;
    h.albedo[1] = 20;
    h.albedo[2] = 30;
    h.gravityGradientDamping = 15.0;
    h.wingAspect = 6.0;
    h.wingEffectiveness = 2.5;
    h.maxWheelbrakeForce = 2e5;
    h.visLimit = 1e-3;
    h.spotVisLimit = 2e-3;
    const DefTables& t = def.tables;
    for (int i = 0; i < h.nPropellant; ++i) {
        // Counting from i + 1 keeps the first record away from zero: 100, 200, 300 and so on.
        t.propellant[i] = 100.0 * (i + 1);
    }
    for (int i = 0; i < h.nThruster; ++i) {
        ThrusterDef& thruster = t.thrusters[i];
        thruster.pos = VECTOR3{static_cast<double>(i), 0.0, -1.0};
        thruster.dir = VECTOR3{0.0, 0.0, 1.0};
        thruster.maxThrust = 1000.0 * (i + 1);
        thruster.isp = 3000.0 + i;
        thruster.ispRef = 2500.0 + i;
        thruster.pRef = 90000.0 + i;
        thruster.propellant = 0;
        for (std::int32_t& g : thruster.groups) {
            g = tarnhull::kNoGroup;
        }
    }
    for (int i = 0; i < h.nExhaust; ++i) {
        t.exhausts[i].kind = tarnhull::kExhaustAtThruster;
        t.exhausts[i].lscale = 10.0 + i;
        t.exhausts[i].wscale = 1.0 + i;
    }
    for (int i = 0; i < h.nMesh; ++i) {
        // Index 2 gives "mesh2"; a longer text would be cut to the field and still be terminated.
        std::snprintf(t.meshes[i].file, sizeof t.meshes[i].file, "mesh%d", i);
        t.meshes[i].kind = tarnhull::kMeshFromFile;
        t.meshes[i].visibility = MESHVIS_EXTERNAL;
    }
    for (int i = 0; i < h.nAnim; ++i) {
        AnimDef& anim = t.anims[i];
        anim.speed = 0.5;
        anim.state = -2;
        anim.initialState = 0.0;
        for (int c = 0; c < anim.nComponents; ++c) {
            anim.components[c].kind = tarnhull::kComponentRotate;
            anim.components[c].vec = VECTOR3{0.0, 1.0, 0.0};
            anim.components[c].angle = 1.5f;
            anim.components[c].state1 = 1.0;
        }
    }
    for (int i = 0; i < h.nBeacon; ++i) {
        BeaconDef& beacon = t.beacons[i];
        beacon.spec.shape = 1;
        beacon.spec.size = 0.5 + i;
        beacon.spec.active = true;
        beacon.pos = VECTOR3{1.0 + i, 2.0, 3.0};
        beacon.col = VECTOR3{1.0, 0.5, 0.25};
    }
    for (int i = 0; i < h.nDock; ++i) {
        t.docks[i].pos = VECTOR3{0.0, static_cast<double>(i), 5.0};
        t.docks[i].dir = VECTOR3{0.0, 0.0, 1.0};
        t.docks[i].rot = VECTOR3{0.0, 1.0, 0.0};
    }
    for (int i = 0; i < h.nAero; ++i) {
        t.aero[i].kind = 3;
        t.aero[i].anim = tarnhull::kNoAnim;
    }
    return definition;
}

Bytes BlockOf(const VesselDefinition& definition) {
    Bytes block = tarnhull::EncodeBlock(definition);
    // An ASSERT cannot stand in a function that returns a value. The test is marked as failed, but
    // it goes on with the empty block.
    EXPECT_FALSE(block.empty()) << "the encoder gave no block";
    return block;
}

Bytes MassBlock(double emptyMass) {
    VesselDefinition definition = MakeDefinition(DefinitionShape{});
    // Has to precede BlockOf: the block holds encoded bytes, which a later change to the
    // definition does not reach.
    definition.Def().header.emptyMass = emptyMass;
    return BlockOf(definition);
}

}  // namespace module_test
