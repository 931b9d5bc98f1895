// Heap allocations that fail on request: the test program replaces the
// global operator new.
#pragma once

#include <cstddef>
#include <cstdint>

namespace module_test {

/// From now on every operator new of the process for at least `size` bytes
/// throws std::bad_alloc (the nothrow forms answer null); SIZE_MAX: none.
void FailAllocationsFrom(std::size_t size);

/// Whether the module copies' allocations can be made to fail: they go
/// through the program's operator new (not so on Windows, where each library
/// has its own), and no tool such as valgrind replaced it.
bool ModuleAllocationsCanFail();

}  // namespace module_test
