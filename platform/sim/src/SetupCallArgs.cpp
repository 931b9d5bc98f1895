/*
 * Writes call arguments as text that holds no addresses, so that equal setups read alike from run
 * to run. Thrusters and components become their position in the vessel's lists, meshes their
 * stored name and transforms their kind. What cannot be identified falls back to "ptr" or "null".
 */
#include "SetupCallArgs.h"

#include "MeshStore.h"

namespace sim {
namespace {

void AppendUnknown(std::string& out, const void* pointer) {
    out += pointer != nullptr ? "ptr" : "null";
}

}  // namespace

// Matches by address: the third thruster of the core gives "T2". Without a core, or for a thruster
// not in its list, only null or not null is told.
void AppendArg(std::string& out, const ThrusterArg& arg) {
    if (arg.core != nullptr) {
        for (std::size_t i = 0; i < arg.core->thrusters.size(); ++i) {
            if (arg.core->thrusters[i].get() == arg.thruster) {
                out += 'T';
                out += std::to_string(i);
                return;
            }
        }
    }
    AppendUnknown(out, arg.thruster);
}

void AppendArg(std::string& out, const ComponentArg& arg) {
    if (arg.core != nullptr) {
        const auto& components = arg.core->setup.components;
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i].get() == arg.component) {
                out += 'K';
                out += std::to_string(i);
                return;
            }
        }
    }
    AppendUnknown(out, arg.component);
}

void AppendArg(std::string& out, const MeshArg& arg) {
    // The name is read from the store's own entry, not through the argument.
    const HostMesh* mesh = StoredMesh(arg.mesh);
    if (mesh != nullptr) {
        out += mesh->name;
    } else {
        AppendUnknown(out, arg.mesh);
    }
}

void AppendArg(std::string& out, const TransformArg& arg) {
    if (arg.transform != nullptr) {
        out += TransformKindName(arg.transform->Type());
    } else {
        out += "null";
    }
}

void AppendArg(std::string& out, const OptionalVectorArg& arg) {
    if (arg.vector != nullptr) {
        AppendArg(out, *arg.vector);
    } else {
        out += "null";
    }
}

const char* TransformKindName(MGROUP_TRANSFORM::TYPE kind) {
    switch (kind) {
    case MGROUP_TRANSFORM::ROTATE:
        return "rotate";
    case MGROUP_TRANSFORM::TRANSLATE:
        return "translate";
    case MGROUP_TRANSFORM::SCALE:
        return "scale";
    // Shares "none" with values outside the enum; a missing transform reads "null" instead.
    case MGROUP_TRANSFORM::NULLTRANSFORM:
        break;
    }
    return "none";
}

}  // namespace sim
