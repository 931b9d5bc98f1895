// Loading the definition block at the end of a file: what the module does
// at start-up with "test.ves" and with its own file.
#pragma once

#include "DefinitionDecoder.h"

#include <cstddef>
#include <cstdint>

namespace tarnhull {

/// Locates and decodes the block at the end of a file held in memory.
DecodeOutcome LoadDefinitionBytes(const std::uint8_t* file, std::size_t size) noexcept;

/// Opens `path` for binary reading, reads its last 8 bytes, then reads only
/// the block and decodes it. CannotOpen when the file does not open; any
/// other status means that it opened (the module then tries no other file).
/// Never throws.
DecodeOutcome LoadDefinitionFile(const char* path) noexcept;

}  // namespace tarnhull
