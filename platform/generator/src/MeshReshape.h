// Reshaping the generated mesh "flex_craft": each listed group's vertices
// scaled and shifted. The first reshape of a mesh keeps its vertices as
// loaded, and every reshape starts from those, so that reshaping the one
// mesh for every new vessel gives the same shape each time.
#pragma once

#include "FlexcraftBlob.h"
#include "TarnhullBridge.h"

#include <vector>

namespace flexcraft {

/// Reshapes `mesh` through the bridge table's mesh entries (group count and
/// groups); groups the mesh does not have are skipped. Nothing without a
/// table or those entries.
void ReshapeMesh(const tarnhull::BridgeFunction* table, MeshHandle mesh, const std::vector<Reshape>& reshapes);

}  // namespace flexcraft
