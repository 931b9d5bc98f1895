/*
 * Scales and shifts the vertices of a mesh in place, starting from a copy taken when the mesh was
 * first seen. ReshapeMesh gets that copy from Kept and writes the results into the live groups, so
 * repeated calls do not add up. The copies stay in one static list that has no lock.
 */
#include "MeshReshape.h"

#include <memory>

namespace flexcraft {

namespace {

using GroupCountEntry = tarnhull::BridgeEntryType<tarnhull::kOapiMeshGroupCount>::type;
using GroupEntry = tarnhull::BridgeEntryType<tarnhull::kOapiMeshGroup>::type;

/// The vertices of one mesh group as first seen, and where they were.
struct KeptGroup {
    MESHGROUP* group = nullptr;
    // Null when the group had no vertices to copy; such a group is not reshaped.
    const NTVERTEX* at = nullptr;
    std::vector<NTVERTEX> vertices;
};

/// The vertices of a mesh as first seen.
struct KeptMesh {
    MeshHandle mesh = nullptr;
    std::vector<KeptGroup> groups;
};

// Holds pointers so that a KeptMesh stays in place, and references to it stay valid, while the
// list grows.
std::vector<std::unique_ptr<KeptMesh>>& KeptMeshes() {
    static std::vector<std::unique_ptr<KeptMesh>> meshes;
    return meshes;
}

/// Whether `kept` still describes the mesh: the same groups at the same
/// places with as many vertices. A mesh loaded anew at a freed one's
/// address is not.
bool StillTheSame(const KeptMesh& kept, GroupCountEntry groupCount, GroupEntry groupAt) {
    if (groupCount(kept.mesh) != kept.groups.size()) {
        return false;
    }
    // Coordinates are not compared, because ReshapeMesh itself changes them.
    for (DWORD i = 0; i < kept.groups.size(); ++i) {
        const KeptGroup& k = kept.groups[i];
        const MESHGROUP* now = groupAt(kept.mesh, i);
        if (now != k.group ||
            (now != nullptr && (now->vertices != k.at || now->nVertex != k.vertices.size()))) {
            return false;
        }
    }
    return true;
}

void Snapshot(KeptMesh& kept, GroupCountEntry groupCount, GroupEntry groupAt) {
    kept.groups.clear();
    const DWORD n = groupCount(kept.mesh);
    for (DWORD i = 0; i < n; ++i) {
        KeptGroup k;
        k.group = groupAt(kept.mesh, i);
        if (k.group != nullptr && k.group->vertices != nullptr) {
            k.at = k.group->vertices;
            k.vertices.assign(k.group->vertices, k.group->vertices + k.group->nVertex);
        }
        // Added even when there is nothing to copy, so that the index in the list stays equal to
        // the group number.
        kept.groups.push_back(std::move(k));
    }
}

/// The kept vertices of `mesh`, taken now when it was not seen before.
const KeptMesh& Kept(MeshHandle mesh, GroupCountEntry groupCount, GroupEntry groupAt) {
    for (const auto& kept : KeptMeshes()) {
        if (kept->mesh == mesh) {
            if (!StillTheSame(*kept, groupCount, groupAt)) {
                // The old copy belongs to another mesh, and writing it back would put wrong
                // vertices into this one.
                Snapshot(*kept, groupCount, groupAt);
            }
            return *kept;
        }
    }
    auto kept = std::make_unique<KeptMesh>();
    kept->mesh = mesh;
    Snapshot(*kept, groupCount, groupAt);
    KeptMeshes().push_back(std::move(kept));
    return *KeptMeshes().back();
}

// Computes in double and rounds once at the end: 2 with scale 1.5 and offset 0.25 gives 3.25.
float Apply(float value, double scale, double offset) {
    return static_cast<float>(value * scale + offset);
}

}  // namespace

void ReshapeMesh(const tarnhull::BridgeFunction* table, MeshHandle mesh, const std::vector<Reshape>& reshapes) {
    if (table == nullptr || mesh == nullptr) {
        return;
    }
    const GroupCountEntry groupCount = tarnhull::BridgeEntry<tarnhull::kOapiMeshGroupCount>(table);
    const GroupEntry groupAt = tarnhull::BridgeEntry<tarnhull::kOapiMeshGroup>(table);
    if (groupCount == nullptr || groupAt == nullptr) {
        return;
    }
    // Taken even when there are no reshapes, so the copy exists before any change is made.
    const KeptMesh& kept = Kept(mesh, groupCount, groupAt);
    for (const Reshape& r : reshapes) {
        // Reshapes come from the blob, which may name a group that this mesh lacks.
        if (r.group >= kept.groups.size()) {
            continue;
        }
        const KeptGroup& k = kept.groups[r.group];
        if (k.at == nullptr) {
            continue;
        }
        for (std::size_t v = 0; v < k.vertices.size(); ++v) {
            // Reads from the copy, not the live vertex. If two reshapes name the same group, the
            // later one therefore replaces the earlier.
            const NTVERTEX& from = k.vertices[v];
            NTVERTEX& to = k.group->vertices[v];
            to.x = Apply(from.x, r.scale.x, r.offset.x);
            to.y = Apply(from.y, r.scale.y, r.offset.y);
            to.z = Apply(from.z, r.scale.z, r.offset.z);
        }
    }
}

}  // namespace flexcraft
