// Finding a definition block at the end of a file. Its last 8 bytes are the
// trailing magic and tailSize; the block starts tailSize + 4 bytes before
// the end of the file.
#pragma once

#include "LoadStatus.h"
#include "VesselDefinition.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tarnhull {

/// Where a block lies in its file.
struct BlockLocation {
    /// Named by the trailing magic; None when it is neither magic.
    BlockKind kind = BlockKind::None;
    std::uint32_t tailSize = 0;
    /// Offset of the block start (its first header byte) in the file.
    std::uint64_t start = 0;
    /// Bytes from the block start to the end of the file: tailSize + 4.
    std::uint64_t size = 0;
};

/// Locates the block of a file of `fileLength` bytes from its last 8 bytes
/// `tail`. Loaded when the magic names a kind and the block fits the file;
/// `out.kind` is set whenever the magic is known.
LoadStatus LocateBlockFromTail(const std::uint8_t* tail, std::uint64_t fileLength, BlockLocation& out);

/// Locates the block of a file held in memory.
LoadStatus LocateBlockInBytes(const std::uint8_t* file, std::size_t size, BlockLocation& out);

/// Locates the block of an open file by reading its last 8 bytes, and on
/// success leaves the file positioned at the block start.
LoadStatus LocateBlockInFile(std::FILE* file, BlockLocation& out);

/// Appends the trailing magic and tailSize to a block body (header and
/// arrays, or blobSize and blob, and any gap). False, with `block`
/// unchanged, when the result would be too long for a u32 tailSize.
bool AppendTail(std::vector<std::uint8_t>& block, std::uint32_t magic);

}  // namespace tarnhull
