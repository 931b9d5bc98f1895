#include "MeshStore.h"

#include "CallRecorder.h"
#include "VesselSetupView.h"

#include <cctype>
#include <memory>
#include <vector>

namespace {

struct Store {
    std::vector<std::unique_ptr<HostMesh>> meshes;  ///< load order
    std::vector<std::string> unavailable;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool SameName(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

namespace sim {

HostMesh* LoadMesh(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    Store& store = TheStore();
    for (const auto& mesh : store.meshes) {
        if (SameName(mesh->name, name)) {
            return mesh.get();
        }
    }
    for (const std::string& refused : store.unavailable) {
        if (SameName(refused, name)) {
            return nullptr;
        }
    }
    store.meshes.push_back(std::make_unique<HostMesh>(HostMesh{name}));
    return store.meshes.back().get();
}

const HostMesh* StoredMesh(MeshHandle mesh) {
    if (mesh == nullptr) {
        return nullptr;
    }
    for (const auto& stored : TheStore().meshes) {
        if (stored.get() == mesh) {
            return mesh;
        }
    }
    return nullptr;
}

void ClearMeshStore() {
    TheStore().meshes.clear();
    TheStore().unavailable.clear();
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

void SetMeshAvailable(const char* name, bool available) {
    if (name == nullptr) {
        return;
    }
    std::vector<std::string>& refused = TheStore().unavailable;
    for (auto it = refused.begin(); it != refused.end(); ++it) {
        if (SameName(*it, name)) {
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

}  // namespace headless
