// The library's entry points, looked up by the module by their plain names.
// The library keeps every definition it built, and the bridge table it was
// handed last, for the life of the process.
//
// Built a second time with FLEXCRAFT_MESH_ONLY: a library with
// make_vesselmesh alone, as an installation of another version might have.
#include "FlexcraftBlob.h"
#include "GeneratedDefinition.h"
#include "MeshReshape.h"

#include "HostExport.h"
#include "TarnhullBridge.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace flexcraft {

namespace {

struct LibraryState {
    const tarnhull::BridgeFunction* table = nullptr;
    std::vector<std::unique_ptr<GeneratedArrays>> definitions;
    /// The reshapes of the craft read last.
    std::vector<Reshape> reshapes;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

}  // namespace

}  // namespace flexcraft

#if !defined(FLEXCRAFT_MESH_ONLY)

namespace flexcraft {
namespace {

/// Shows why a blob was refused on the simulator's debug line.
void Report(const BlobResult& result) {
    const auto debugText = State().table != nullptr
                               ? tarnhull::BridgeEntry<tarnhull::kBridgeDebugText>(State().table)
                               : nullptr;
    if (debugText == nullptr) {
        return;
    }
    const std::string text = "flexcraft: line " + std::to_string(result.line) + ": " + result.message;
    debugText(text.c_str());
}

}  // namespace
}  // namespace flexcraft

MODULE_EXPORT void initint(const tarnhull::BridgeFunction* table) {
    flexcraft::State().table = table;
}

MODULE_EXPORT void make_vessel(VesselDefHeader* header, DefTables* tables) {
    if (header == nullptr || tables == nullptr) {
        return;
    }
    try {
        const flexcraft::BlobResult result = flexcraft::ParseBlob(tables->blob, tables->blobSize);
        if (!result.ok) {
            // The definition stays as the module handed it over: empty.
            flexcraft::Report(result);
            return;
        }
        auto arrays = std::make_unique<flexcraft::GeneratedArrays>();
        std::vector<flexcraft::Reshape> reshapes = result.craft.reshapes;
        flexcraft::State().definitions.reserve(flexcraft::State().definitions.size() + 1);
        flexcraft::BuildDefinition(result.craft, *arrays, *header, *tables);
        flexcraft::State().definitions.push_back(std::move(arrays));
        flexcraft::State().reshapes = std::move(reshapes);
    } catch (const std::exception&) {
        // Out of memory before the definition was touched: it stays empty.
    }
}

#endif

MODULE_EXPORT void make_vesselmesh(MeshHandle mesh) {
    try {
        flexcraft::ReshapeMesh(flexcraft::State().table, mesh, flexcraft::State().reshapes);
    } catch (const std::exception&) {
        // Out of memory: the mesh keeps its shape.
    }
}
