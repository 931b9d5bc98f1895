// Counts the program's heap allocations while counting is switched on; the
// program's global operator new and delete are replaced for it.
#pragma once

#include <cstddef>

namespace bench {

/// Starts counting from zero.
void StartCountingAllocations();
/// Stops counting and returns the allocations made since the start.
std::size_t StopCountingAllocations();

}  // namespace bench
