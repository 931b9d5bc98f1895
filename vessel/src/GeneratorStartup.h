// The generator path of the module's start-up: for a block whose trailing
// magic names the generator kind, the generator library builds the
// definition from the block's blob.
#pragma once

#include "DefinitionDecoder.h"

namespace tarnhull {

/// Runs the bridge set-up with kGeneratorLibraryPath and looks up the
/// library's entries (ModuleGenerator() holds what was found); then, when
/// the block's blob was read (`outcome` Loaded) and the library has
/// "make_vessel", calls it with the header and tables of
/// outcome.definition, whose tables words 11 and 12 hold the blob and its
/// size. True when a definition is in place: make_vessel was called and
/// what it filled passes CheckDefinition. A blobSize that could not be read
/// or that reaches beyond the block leaves `outcome` refused: nothing was
/// reserved for it and make_vessel is not called. Called once per module.
bool MakeGeneratedDefinition(DecodeOutcome& outcome);

}  // namespace tarnhull
