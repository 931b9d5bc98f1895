// Definitions the module suites build vessels from, and their blocks.
#pragma once

#include "ModuleFixture.h"
#include "VesselDefinition.h"

namespace module_test {

/// A definition of `shape` that the module loads, with every header value
/// set and told apart from the others, and records that pass every check:
/// thrusters fed by propellant 0 and in no group, exhausts of kind 0 on
/// thruster 0, meshes "mesh<i>" of kind 0, components rotating groups of
/// group list 0 of mesh 0, aerodynamic elements of kind 3 (none).
tarnhull::VesselDefinition MakeDefinition(const tarnhull::DefinitionShape& shape);

/// The block of `definition`; fails the test when the encoder gives none.
Bytes BlockOf(const tarnhull::VesselDefinition& definition);

/// The block of a definition with no records and the given empty mass.
Bytes MassBlock(double emptyMass);

}  // namespace module_test
