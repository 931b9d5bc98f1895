// Files the tool reads and writes as bytes: module files, "test.ves", and
// any file whose end holds a block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnhull::deftext {

using Bytes = std::vector<std::uint8_t>;

bool ReadBinaryFile(const std::string& path, Bytes& bytes);
bool WriteBinaryFile(const std::string& path, const Bytes& bytes);

/// The bytes of a module file without the block at its end, if it carries
/// one, so that appending a new block replaces the old instead of stacking.
Bytes WithoutBlock(const Bytes& file);

/// True when the end of `file` holds a block of either kind that fits it.
bool EndsInBlock(const Bytes& file);

}  // namespace tarnhull::deftext
