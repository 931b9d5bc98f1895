// The simulator's functions for the inside of meshes: groups, materials,
// textures and drawing surfaces. Stored meshes have the groups of their
// templates and neither materials nor textures; the headless host has no
// drawing surfaces, so those functions only record their calls.
#include "CallRecorder.h"
#include "MeshStore.h"

DWORD oapiMeshGroupCount(MeshHandle mesh) {
    sim::Record("oapiMeshGroupCount", nullptr, static_cast<const void*>(mesh));
    const HostMesh* stored = sim::StoredMesh(mesh);
    return stored != nullptr ? static_cast<DWORD>(stored->groups.size()) : 0;
}

MESHGROUP* oapiMeshGroup(MeshHandle mesh, DWORD index) {
    sim::Record("oapiMeshGroup", nullptr, static_cast<const void*>(mesh), static_cast<unsigned>(index));
    if (sim::StoredMesh(mesh) == nullptr || index >= mesh->groups.size()) {
        return nullptr;
    }
    return &mesh->groups[index]->view;
}

MATERIAL* oapiMeshMaterial(MeshHandle mesh, DWORD index) {
    sim::Record("oapiMeshMaterial", nullptr, static_cast<const void*>(mesh), static_cast<unsigned>(index));
    return nullptr;
}

void oapiDeleteMesh(MeshHandle mesh) {
    // The store owns its meshes until Reset: vessels still show them.
    sim::Record("oapiDeleteMesh", nullptr, static_cast<const void*>(mesh));
}

SurfaceHandle oapiGetTextureHandle(MeshHandle mesh, DWORD index) {
    sim::Record("oapiGetTextureHandle", nullptr, static_cast<const void*>(mesh), static_cast<unsigned>(index));
    return nullptr;
}

bool oapiSetTexture(MeshHandle mesh, DWORD index, SurfaceHandle surface) {
    sim::Record("oapiSetTexture", nullptr, static_cast<const void*>(mesh), static_cast<unsigned>(index),
                static_cast<const void*>(surface));
    return false;
}

SurfaceHandle oapiCreateTextureSurface(int width, int height) {
    sim::Record("oapiCreateTextureSurface", nullptr, width, height);
    return nullptr;
}

HDC oapiGetDC(SurfaceHandle surface) {
    sim::Record("oapiGetDC", nullptr, static_cast<const void*>(surface));
    return nullptr;
}

void oapiReleaseDC(SurfaceHandle surface, HDC hdc) {
    sim::Record("oapiReleaseDC", nullptr, static_cast<const void*>(surface), static_cast<const void*>(hdc));
}
