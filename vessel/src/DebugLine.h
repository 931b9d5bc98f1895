// The simulator's one-line text buffer (oapiDebugString) as the module
// writes into it.
#pragma once

#include <cstddef>

namespace tarnhull {

/// Bytes of the buffer that oapiDebugString returns, the terminator
/// included; the module never writes more.
constexpr std::size_t kDebugLineSize = 256;

}  // namespace tarnhull
