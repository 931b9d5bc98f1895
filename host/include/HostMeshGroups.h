// Meshes of the simulator's global store seen from inside: their groups of
// vertices and triangles, materials and textures, and the drawing surfaces
// of textures.
#pragma once

#include "HostExport.h"
#include "HostTypes.h"

#include <windows.h>

/// One vertex of a mesh group: position and normal in the mesh frame, and
/// texture coordinates.
struct NTVERTEX {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
};

/// One group of a mesh: its vertices and the vertex indices of its
/// triangles, three per triangle. The mesh owns both arrays; a module may
/// change the vertices in place (their number stays).
struct MESHGROUP {
    NTVERTEX* vertices;
    WORD* indices;
    DWORD nVertex;
    DWORD nIndex;
    DWORD material;  ///< index of the group's material in its mesh
    DWORD texture;   ///< index of the group's texture in its mesh
};

/// A colour with opacity, each part 0..1.
struct COLOUR4 {
    float r, g, b, a;
};

/// How a mesh material reflects and gives off light.
struct MATERIAL {
    COLOUR4 diffuse;
    COLOUR4 ambient;
    COLOUR4 specular;
    COLOUR4 emissive;
    float power;  ///< sharpness of the specular highlight
};

/// Number of groups of `mesh`; 0 for null.
HOST_API DWORD oapiMeshGroupCount(MeshHandle mesh);
/// Group `index` of `mesh`, or null when there is no such group. The group
/// lives as long as the mesh.
HOST_API MESHGROUP* oapiMeshGroup(MeshHandle mesh, DWORD index);
/// Material `index` of `mesh`, or null when there is none.
HOST_API MATERIAL* oapiMeshMaterial(MeshHandle mesh, DWORD index);
/// Deletes a mesh a module loaded for itself; the meshes of the global store
/// stay where they are.
HOST_API void oapiDeleteMesh(MeshHandle mesh);
/// The surface of texture `index` of `mesh`, or null.
HOST_API SurfaceHandle oapiGetTextureHandle(MeshHandle mesh, DWORD index);
/// Puts `surface` in place of texture `index` of `mesh`; false when it cannot.
HOST_API bool oapiSetTexture(MeshHandle mesh, DWORD index, SurfaceHandle surface);
/// A new texture surface of `width` x `height` pixels, or null.
HOST_API SurfaceHandle oapiCreateTextureSurface(int width, int height);
/// A device context to draw on `surface`, or null; give it back with oapiReleaseDC.
HOST_API HDC oapiGetDC(SurfaceHandle surface);
HOST_API void oapiReleaseDC(SurfaceHandle surface, HDC hdc);
