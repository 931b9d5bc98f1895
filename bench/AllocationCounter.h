// Counts the program's heap allocations while counting is switched on. The
// program's global operator new and delete are replaced for it and, where
// the C library allows it (glibc without a sanitizer), so are malloc,
// calloc, realloc, free and the aligned allocations: the program's own
// definitions take the place of the C library's for the whole process,
// shared libraries included, and hand the work to glibc's own allocator.
// Elsewhere (AddressSanitizer owns malloc; mingw's C runtime cannot be
// replaced this way) only operator new is counted. Under valgrind, whose
// allocator takes the place of all of them, nothing is counted.
#pragma once

#include <cstddef>

namespace bench {

/// Starts counting from zero.
void StartCountingAllocations();
/// Stops counting and returns the allocations made since the start.
std::size_t StopCountingAllocations();
/// Whether malloc, calloc and realloc are counted too, not only operator new.
bool CountsCAllocations();

}  // namespace bench
