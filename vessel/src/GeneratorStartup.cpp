#include "GeneratorStartup.h"

#include "DefinitionCheck.h"
#include "GeneratorLibrary.h"

namespace tarnhull {

bool MakeGeneratedDefinition(DecodeOutcome& outcome) {
    GeneratorEntries& generator = ModuleGenerator();
    generator.library = SetUpBridge(kGeneratorLibraryPath);
    if (generator.library != nullptr) {
        generator = LookUpGeneratorEntries(generator.library);
    }
    if (!outcome.Loaded() || outcome.definition.Kind() != BlockKind::Generator || generator.makeVessel == nullptr) {
        return false;
    }
    VesselDef& def = outcome.definition.Def();
    generator.makeVessel(&def.header, &def.tables);
    // The module builds vessels from these counts and arrays without further
    // checks: a definition that breaks a limit it relies on is not used,
    // whatever the library reported.
    return CheckDefinition(def).empty();
}

}  // namespace tarnhull
