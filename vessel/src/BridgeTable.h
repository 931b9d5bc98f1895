// The module's bridge table: the function addresses the generator library
// reaches the simulator through (TarnhullBridge.h lists them).
#pragma once

#include "TarnhullBridge.h"

namespace tarnhull {

/// Fills all kBridgeEntries entries of `table`: the listed ones with their
/// functions, every other one with null.
void FillBridgeTable(BridgeFunction* table);

/// The module-wide table: all null until the bridge set-up fills it, once,
/// before the library's initint is called; never changed afterwards.
BridgeFunction* ModuleBridgeTable();

}  // namespace tarnhull
