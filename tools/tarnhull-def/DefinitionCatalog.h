// What scenario files and keys refer to in a definition: animations (their
// scenario keys "ANIM_<index>", keys and states), thruster groups with the
// host's group types, meshes with the host's mesh indices, docking ports,
// touchdown sets and crew seats.
#pragma once

#include "VesselDefinition.h"

#include <string>

namespace tarnhull::deftext {

/// The catalog of `definition` as lines of text; for a generator block,
/// one line saying that the generator library makes the definition.
std::string CatalogText(const VesselDefinition& definition);

}  // namespace tarnhull::deftext
