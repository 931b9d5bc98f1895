/*
 * Finds the definition block at the end of a file and writes the 8 bytes it is found by. The
 * memory and file variants each fetch those last bytes and hand them to LocateBlockFromTail, which
 * alone decides on kind, size and start. AppendTail is the counterpart for writing, and both must
 * agree on what tailSize counts.
 */
#include "BlockLocation.h"

#include "LittleEndian.h"
#include "TarnhullDefinition.h"

#include <cstdint>

namespace tarnhull {

LoadStatus LocateBlockFromTail(const std::uint8_t* tail, std::uint64_t fileLength, BlockLocation& out) {
    out = BlockLocation{};
    if (fileLength < kTailFileSize) {
        return LoadStatus::NoTail;
    }
    const std::uint32_t magic = LoadU32(tail);
    if (magic == VDEF_MAGIC) {
        out.kind = BlockKind::Static;
    } else if (magic == VGEN_MAGIC) {
        out.kind = BlockKind::Generator;
    } else {
        return LoadStatus::UnknownMagic;
    }
    out.tailSize = LoadU32(tail + 4);
    // In 64 bits: a tailSize near 2^32 must not wrap the start to a place
    // near the end of the file.
    const std::uint64_t blockSize = static_cast<std::uint64_t>(out.tailSize) + 4;
    // The size counts the magic, so less than 4 is impossible. In a file of 1000 bytes a tailSize
    // of 100 gives a block of 104 bytes starting at 896.
    if (out.tailSize < 4 || blockSize > fileLength) {
        return LoadStatus::BadTailSize;
    }
    out.start = fileLength - blockSize;
    out.size = blockSize;
    return LoadStatus::Loaded;
}

LoadStatus LocateBlockInBytes(const std::uint8_t* file, std::size_t size, BlockLocation& out) {
    // Tested before the subtraction below, which would otherwise point before the buffer.
    if (size < kTailFileSize) {
        out = BlockLocation{};
        return LoadStatus::NoTail;
    }
    return LocateBlockFromTail(file + size - kTailFileSize, size, out);
}

LoadStatus LocateBlockInFile(std::FILE* file, BlockLocation& out) {
    out = BlockLocation{};
    if (std::fseek(file, 0, SEEK_END) != 0) {
        return LoadStatus::NoTail;
    }
    const long length = std::ftell(file);
    if (length < static_cast<long>(kTailFileSize)) {
        return LoadStatus::NoTail;
    }
    std::uint8_t tail[kTailFileSize];
    if (std::fseek(file, length - static_cast<long>(kTailFileSize), SEEK_SET) != 0 ||
        std::fread(tail, 1, sizeof tail, file) != sizeof tail) {
        return LoadStatus::NoTail;
    }
    const LoadStatus status = LocateBlockFromTail(tail, static_cast<std::uint64_t>(length), out);
    if (status != LoadStatus::Loaded) {
        return status;
    }
    // The start lies within the file, whose length fits a long.
    if (std::fseek(file, static_cast<long>(out.start), SEEK_SET) != 0) {
        return LoadStatus::ReadFailed;
    }
    return LoadStatus::Loaded;
}

bool AppendTail(std::vector<std::uint8_t>& block, std::uint32_t magic) {
    // Counts the body and the magic but not the tailSize field itself: a body of 96 bytes gets 100
    // and becomes a block of 104.
    const std::uint64_t tailSize = static_cast<std::uint64_t>(block.size()) + 4;
    if (tailSize > UINT32_MAX) {
        return false;
    }
    std::uint8_t tail[kTailFileSize];
    StoreU32(tail, magic);
    StoreU32(tail + 4, static_cast<std::uint32_t>(tailSize));
    block.insert(block.end(), tail, tail + kTailFileSize);
    return true;
}

}  // namespace tarnhull
