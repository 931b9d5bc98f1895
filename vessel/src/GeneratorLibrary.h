// The generator library the module loads for a definition block of the
// generator kind: the bridge set-up, which loads it and hands it the bridge
// table, and the look-up of the two entries that build the definition and
// the generated meshes. What is found stays in place until the process
// ends: the library is never released.
#pragma once

#include "TarnhullBridge.h"

#include <windows.h>

namespace tarnhull {

/// Where the module loads the generator library from, relative to the
/// simulator's folder.
constexpr const char* kGeneratorLibraryPath = "modules\\flexcraft.dll";

/// What the module found of the generator library; null for what is missing.
struct GeneratorEntries {
    HMODULE library = nullptr;
    GeneratorMakeVesselFunction makeVessel = nullptr;
    GeneratorMakeMeshFunction makeVesselMesh = nullptr;
};

/// The bridge set-up: loads the library at `path`. When it cannot be
/// loaded, shows "<path> not found. Check installation." (caption
/// "Error!", OK, no owner) and returns null. Otherwise fills the module's
/// bridge table and, when the library has "initint", calls it once with the
/// table's address; returns the library.
HMODULE SetUpBridge(const char* path);

/// Looks up "make_vesselmesh" and then "make_vessel" in `library`; when
/// either is missing, shows "flexcraft interface error. Check installation
/// for version mix-up." (caption "Error!", OK, no owner). The missing entry
/// stays null and is never called.
GeneratorEntries LookUpGeneratorEntries(HMODULE library);

/// The module's generator library and entries: all null until start-up
/// found them.
GeneratorEntries& ModuleGenerator();

}  // namespace tarnhull
