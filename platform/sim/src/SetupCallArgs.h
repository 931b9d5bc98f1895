// How the recorder writes the arguments of the class set-up services:
// thrusters and components by their index on the vessel ("T2", "K0"),
// meshes by their store name, transforms by their kind, optional vectors
// as three numbers or "null". Arguments that are no such object read
// "null" (null) or "ptr" (any other address).
#pragma once

#include "CallRecorder.h"

#include <string>

namespace sim {

struct ThrusterArg {
    const HostVesselCore* core;
    ThrusterHandle thruster;
};

struct ComponentArg {
    const HostVesselCore* core;
    AnimationComponentHandle component;
};

struct MeshArg {
    MeshHandle mesh;
};

struct TransformArg {
    const MGROUP_TRANSFORM* transform;
};

struct OptionalVectorArg {
    const VECTOR3* vector;
};

void AppendArg(std::string& out, const ThrusterArg& arg);
void AppendArg(std::string& out, const ComponentArg& arg);
void AppendArg(std::string& out, const MeshArg& arg);
void AppendArg(std::string& out, const TransformArg& arg);
void AppendArg(std::string& out, const OptionalVectorArg& arg);

/// "rotate", "translate", "scale" or "none" for a transform kind.
const char* TransformKindName(MGROUP_TRANSFORM::TYPE kind);

}  // namespace sim
