// The fixture of the generator start-up suites: a module fixture whose
// folder can hold a generator library at "modules\flexcraft.dll" (the
// native name on this system), and the blocks and records the tests use.
#pragma once

#include "ModuleFixture.h"
#include "probe/GeneratorProbe.h"

#include <string>

namespace bridge_test {

using module_test::Bytes;

class GeneratorFixture : public module_test::ModuleFixture {
protected:
    /// Copies the built library `libraryFile` (a file name next to the
    /// tests) to the folder as the generator library the module loads.
    void InstallGenerator(const std::string& libraryFile) const;
    /// The record of the stand-in generator the module loaded, or null when
    /// none is installed or loaded.
    static const GeneratorProbeRecord* ProbeRecord();
};

/// A generator block holding `blob`.
Bytes GeneratorBlock(const std::string& blob);

/// The message the module shows when the generator library is missing, and
/// the one for a library that lacks an entry.
extern const char* const kLibraryMissing;
extern const char* const kInterfaceError;

}  // namespace bridge_test
