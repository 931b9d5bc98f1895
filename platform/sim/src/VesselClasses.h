// Where a vessel's interface comes from: a registered factory, the vessel
// module named in the class configuration, or the plain built-in class.
#pragma once

#include "Universe.h"

#include <string>

namespace sim {

/// A class configuration file's text, handed to clbkSetClassCaps.
struct ClassConfig {
    bool found = false;
    std::string text;
    std::string moduleName;  ///< value of the "Module" line, empty when none
};

/// Reads "<root>/Config/Vessels/<className>.cfg".
ClassConfig ReadClassConfig(const std::string& className);

/// Makes the vessel's interface as its class says; never fails (the plain
/// class serves whatever no factory or module serves). Returns why a named
/// class fell back to the plain one (its configuration or module missing),
/// or empty when the vessel is of the class it asked for.
std::string CreateInterface(HostVesselCore* core, const ClassConfig& config);
/// Destroys the interface the way it was made.
void DestroyInterface(HostVesselCore* core);
/// Ends every loaded module: ExitModule, then the library is freed.
void UnloadModules();

}  // namespace sim
