// The global mesh store: one mesh per name, loaded on first use and kept
// until Reset. The headless host draws nothing, so a mesh is only its name;
// no file is read, and every name (the generator's "flex_craft" among them)
// is found unless a test made it unavailable. Names are compared without
// regard to case, as the simulator's file names are.
#pragma once

#include "HostTypes.h"

#include <string>

struct HostMesh {
    std::string name;  ///< as first asked for
};

namespace sim {

/// The mesh of `name`, loaded on first use; null for null or an unavailable name.
HostMesh* LoadMesh(const char* name);
/// The store's mesh a handle names, or null for null and foreign handles.
const HostMesh* StoredMesh(MeshHandle mesh);
/// Forgets every mesh and makes every name available again.
void ClearMeshStore();

}  // namespace sim
