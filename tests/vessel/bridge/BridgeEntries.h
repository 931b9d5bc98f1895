// What the bridge table must hold, entry by entry, written out from its
// contract: the simulator's functions, the module's wrappers and the null
// entries.
#pragma once

#include "TarnhullBridge.h"

#include <vector>

namespace bridge_test {

struct ExpectedEntry {
    int index;
    const char* name;
    tarnhull::BridgeFunction function;
};

/// The entries that hold the simulator's own functions.
std::vector<ExpectedEntry> HostEntries();
/// The entries that hold the module's wrappers, with the addresses they
/// have in the tests' own copy of the module code.
std::vector<ExpectedEntry> WrapperEntries();
/// The indices of the entries that stay null.
std::vector<int> NullEntries();

}  // namespace bridge_test
