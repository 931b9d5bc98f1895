#include "ModuleStartup.h"

#include "DefinitionFile.h"
#include "GeneratorStartup.h"
#include "VesselDefinition.h"

#include <new>
#include <utility>

namespace tarnhull {

namespace {

/// The file a definition is tried from before the module's own file,
/// opened by this bare name: relative to the simulator's working directory.
constexpr const char* kTestDefinitionFile = "test.ves";

int& LoadedFlag() {
    static int defLoaded = 0;
    return defLoaded;
}

/// Owns the module's definition until the module is unloaded (vessels and
/// the host's beacon records are gone by then).
VesselDefinition& StoredDefinition() {
    static VesselDefinition definition;
    return definition;
}

/// The module's own file name, or false when there is none or it was cut
/// to fit the buffer: a cut name might open another file.
bool ModuleFileName(HINSTANCE module, char (&path)[MAX_PATH]) {
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return length > 0 && length < MAX_PATH;
}

}  // namespace

void LoadModuleDefinition(HINSTANCE module) {
    LoadedFlag() = 0;
    try {
        char path[MAX_PATH] = {};
        const bool havePath = ModuleFileName(module, path);
        DecodeOutcome outcome = LoadDefinitionFile(kTestDefinitionFile);
        if (outcome.status == LoadStatus::CannotOpen) {
            if (!havePath) {
                return;
            }
            outcome = LoadDefinitionFile(path);
        }
        if (outcome.kind == BlockKind::Generator) {
            // The generator library builds the definition from the block's blob.
            if (!MakeGeneratedDefinition(outcome)) {
                return;
            }
        } else if (!outcome.Loaded()) {
            return;
        }
        StoredDefinition() = std::move(outcome.definition);
        LoadedFlag() = 1;
    } catch (const std::bad_alloc&) {
        // Nothing is loaded.
    }
}

int DefinitionLoaded() {
    return LoadedFlag();
}

VesselDef& ModuleDefinition() {
    return StoredDefinition().Def();
}

}  // namespace tarnhull

MODULE_EXPORT void InitModule(HINSTANCE module) {
    tarnhull::LoadModuleDefinition(module);
}

MODULE_EXPORT void ExitModule(HINSTANCE /*module*/) {
    // The definition stays in place until the module is unloaded.
}
