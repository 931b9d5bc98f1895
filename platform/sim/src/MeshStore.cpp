/*
 * Hands out meshes by name from one process-wide store and lets tests decide which names exist and
 * what groups they hold. LoadMesh looks among the loaded meshes first, then the refused names, and
 * only then builds a mesh from its template. Tests must therefore set templates and availability
 * before a name is first loaded; later changes leave the loaded mesh as it is. Handles are plain
 * addresses of store-owned meshes and end with ClearMeshStore.
 */
#include "MeshStore.h"

#include "CallRecorder.h"
#include "HeadlessServices.h"
#include "TextCompare.h"
#include "VesselSetupView.h"

#include <memory>
#include <vector>

namespace {

struct MeshTemplate {
    std::string name;
    std::vector<headless::MeshGroupTemplate> groups;
};

struct Store {
    // Held by pointer, so that handles already given out stay valid when the vector grows.
    std::vector<std::unique_ptr<HostMesh>> meshes;  ///< load order
    std::vector<std::string> unavailable;
    std::vector<MeshTemplate> templates;
};

Store& TheStore() {
    static Store store;
    return store;
}

/// Copies of the template's groups, each with its view onto its arrays.
void AddGroups(HostMesh& mesh, const std::vector<headless::MeshGroupTemplate>& groups) {
    for (const headless::MeshGroupTemplate& g : groups) {
        auto group = std::make_unique<HostMeshGroup>();
        group->vertices = g.vertices;
        group->indices = g.indices;
        // The arrays must be filled before their addresses are taken, since a later resize could
        // move them. They are copies, so writing through the view does not change the template.
        group->view.vertices = group->vertices.empty() ? nullptr : group->vertices.data();
        group->view.indices = group->indices.empty() ? nullptr : group->indices.data();
        group->view.nVertex = static_cast<DWORD>(group->vertices.size());
        group->view.nIndex = static_cast<DWORD>(group->indices.size());
        group->view.material = g.material;
        group->view.texture = g.texture;
        mesh.groups.push_back(std::move(group));
    }
}

}  // namespace

namespace sim {

HostMesh* LoadMesh(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    Store& store = TheStore();
    for (const auto& mesh : store.meshes) {
        if (sim::SameTextIgnoringCase(mesh->name, name)) {
            return mesh.get();
        }
    }
    for (const std::string& refused : store.unavailable) {
        if (sim::SameTextIgnoringCase(refused, name)) {
            return nullptr;
        }
    }
    auto mesh = std::make_unique<HostMesh>();
    mesh->name = name;
    // SetMeshTemplate keeps one entry for a name, so at most one template matches; without one the
    // mesh has no groups.
    for (const MeshTemplate& t : store.templates) {
        if (sim::SameTextIgnoringCase(t.name, name)) {
            AddGroups(*mesh, t.groups);
        }
    }
    store.meshes.push_back(std::move(mesh));
    return store.meshes.back().get();
}

const HostMesh* StoredMesh(MeshHandle mesh) {
    if (mesh == nullptr) {
        return nullptr;
    }
    for (const auto& stored : TheStore().meshes) {
        // Only addresses are compared, so a foreign or outdated handle is never dereferenced.
        if (stored.get() == mesh) {
            return mesh;
        }
    }
    return nullptr;
}

void ClearMeshStore() {
    TheStore().meshes.clear();
    TheStore().unavailable.clear();
    TheStore().templates.clear();
}

}  // namespace sim

MeshHandle oapiLoadMeshGlobal(const char* name) {
    sim::Record("oapiLoadMeshGlobal", nullptr, name);
    return sim::LoadMesh(name);
}

namespace headless {

std::vector<std::string> LoadedMeshNames() {
    std::vector<std::string> names;
    for (const auto& mesh : TheStore().meshes) {
        names.push_back(mesh->name);
    }
    return names;
}

// A name is listed at most once, whatever its case, so a single erase makes it available again.
// Returning right after it also avoids using the invalidated iterator.
void SetMeshAvailable(const char* name, bool available) {
    if (name == nullptr) {
        return;
    }
    std::vector<std::string>& refused = TheStore().unavailable;
    for (auto it = refused.begin(); it != refused.end(); ++it) {
        if (sim::SameTextIgnoringCase(*it, name)) {
            if (available) {
                refused.erase(it);
            }
            return;
        }
    }
    if (!available) {
        refused.emplace_back(name);
    }
}

// Replaces the groups of a known name instead of adding to them; an empty list makes later loads
// of that name yield a mesh without groups.
void SetMeshTemplate(const char* name, const std::vector<MeshGroupTemplate>& groups) {
    if (name == nullptr) {
        return;
    }
    std::vector<MeshTemplate>& templates = TheStore().templates;
    for (MeshTemplate& t : templates) {
        if (sim::SameTextIgnoringCase(t.name, name)) {
            t.groups = groups;
            return;
        }
    }
    templates.push_back(MeshTemplate{name, groups});
}

}  // namespace headless
