// The global mesh store: one mesh per name, loaded on first use and kept
// until Reset. The headless host draws nothing, so a mesh is its name and
// the groups a test gave the name (none otherwise); no file is read, and every name (the generator's "flex_craft" among them)
// is found unless a test made it unavailable. Names are compared without
// regard to case, as the simulator's file names are.
#pragma once

#include "HostApi.h"

#include <memory>
#include <string>
#include <vector>

/// One group of a stored mesh; `view` points into the two arrays, which
/// never change size.
struct HostMeshGroup {
    std::vector<NTVERTEX> vertices;
    std::vector<WORD> indices;
    MESHGROUP view{};
};

struct HostMesh {
    std::string name;  ///< as first asked for
    /// The groups of the name's template when it was loaded (HeadlessServices.h).
    std::vector<std::unique_ptr<HostMeshGroup>> groups;
};

namespace sim {

/// The mesh of `name`, loaded on first use; null for null or an unavailable name.
HostMesh* LoadMesh(const char* name);
/// The store's mesh a handle names, or null for null and foreign handles.
const HostMesh* StoredMesh(MeshHandle mesh);
/// Forgets every mesh and makes every name available again.
void ClearMeshStore();

}  // namespace sim
