// Test interface of the headless host's services beside vessels: how its
// bodies turn, the geometry its meshes are loaded with, and the levels a
// vessel's wheel brakes report. Modules never include this header.
#pragma once

#include "HostApi.h"

#include <vector>

namespace headless {

/// Sets the rotation of `body`: obliquity, theta and current rotation, in
/// radians (after Reset: the simulator's obliquity, theta 0, rotation 0).
/// Surface coordinates, landed vessels and the local horizon follow it; each
/// step turns the body on at its sidereal period.
HOST_API void SetPlanetRotation(ObjectHandle body, double obliquity, double theta, double rotation);
/// Sets the sidereal rotation period of `body`, s (negative: retrograde;
/// 0: the body does not turn).
HOST_API void SetPlanetRotationPeriod(ObjectHandle body, double period);

/// One group of a mesh as the store loads it.
struct MeshGroupTemplate {
    std::vector<NTVERTEX> vertices;
    std::vector<WORD> indices;
    DWORD material = 0;
    DWORD texture = 0;
};

/// Gives every later load of the mesh `name` (case ignored) these groups,
/// until Reset. A mesh without a template has no groups.
HOST_API void SetMeshTemplate(const char* name, const std::vector<MeshGroupTemplate>& groups);

/// The wheel-brake levels (0..1) the vessel reports.
HOST_API void SetWheelbrakeLevels(ObjectHandle vessel, double left, double right);

/// The vessel's attitude input mode as last set by SetADCtrlMode.
HOST_API DWORD ADCtrlMode(ObjectHandle vessel);

}  // namespace headless
