// A definition built from a blob's craft: the arrays in the published
// layout of TarnhullDefinition.h, owned here, and the header fields and
// table words that point at them.
#pragma once

#include "FlexcraftBlob.h"
#include "TarnhullDefinition.h"

#include <cstdint>
#include <vector>

namespace flexcraft {

/// The arrays of one definition. Nothing moves once built: the module and
/// the simulator keep their addresses.
struct GeneratedArrays {
    std::vector<double> propellant;
    std::vector<ThrusterDef> thrusters;
    std::vector<ExhaustDef> exhausts;
    std::vector<MeshDef> meshes;
    std::vector<AnimDef> anims;
    /// Per animation: its group-list pointers, the lists' words (count, then
    /// indices), and its components.
    std::vector<std::vector<std::uint32_t*>> groupListPointers;
    std::vector<std::vector<std::uint32_t>> groupListWords;
    std::vector<std::vector<AnimComponentDef>> components;
    std::vector<TouchdownSet> touchdownSets;
    std::vector<DockDef> docks;
};

/// Builds the arrays of `craft` into `arrays` (empty before) and fills the
/// header's fields and counts and table words 0 to 10; words 11 and 12 (the
/// blob) are left as they are. Throws std::bad_alloc when memory runs out,
/// before the header or tables are touched.
void BuildDefinition(const Craft& craft, GeneratedArrays& arrays, VesselDefHeader& header, DefTables& tables);

}  // namespace flexcraft
