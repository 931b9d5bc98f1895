// The module's start-up: loading the one definition that every vessel of
// the module's class is built from.
//
// Each loaded module file is a library instance of its own, with its own
// definition and its own defLoaded flag: copies of the module file under
// other names, each with another block appended, are separate classes.
#pragma once

#include "HostExport.h"
#include "TarnhullDefinition.h"

#include <windows.h>

/// The simulator loaded the module: loads its definition (LoadModuleDefinition).
MODULE_EXPORT void InitModule(HINSTANCE module);
/// The simulator unloads the module: nothing to do.
MODULE_EXPORT void ExitModule(HINSTANCE module);

namespace tarnhull {

/// Loads the definition for the module instance `module`: from "test.ves"
/// in the working directory when that file opens, otherwise from the end of
/// the module's own file. Only the first file that opens is read. Sets
/// defLoaded to 0 first and to 1 only when a static definition was loaded
/// or, for a generator block, the generator library made one that passes
/// the definition checks (MakeGeneratedDefinition).
/// Never throws: a failed allocation loads nothing.
void LoadModuleDefinition(HINSTANCE module);

/// defLoaded: 1 once a definition is in place, 0 before.
int DefinitionLoaded();

/// The module's definition; only valid while DefinitionLoaded() is 1. It
/// stays in place and unchanged until the module is unloaded. Vessels only
/// read it; the host is handed its beacon records by address.
VesselDef& ModuleDefinition();

}  // namespace tarnhull
