/*
 * Finds the block at the end of a file, in memory or on disk, and hands its bytes to DecodeBlock.
 * Both loaders locate first and stop with the locator's status if that fails; the disk loader then
 * reads the block into a temporary buffer.
 */
#include "DefinitionFile.h"

#include "BlockLocation.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <exception>

namespace tarnhull {

namespace {

/// Closes the file when the load ends, whichever way.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

DecodeOutcome Refused(LoadStatus status, BlockKind kind) {
    DecodeOutcome out;
    out.status = status;
    out.kind = kind;
    return out;
}

}  // namespace

DecodeOutcome LoadDefinitionBytes(const std::uint8_t* file, std::size_t size) noexcept {
    BlockLocation where;
    const LoadStatus status = LocateBlockInBytes(file, size, where);
    if (status != LoadStatus::Loaded) {
        return Refused(status, where.kind);
    }
    // The decoder gets the whole block with its trailing words, not the whole file.
    return DecodeBlock(file + where.start, static_cast<std::size_t>(where.size));
}

DecodeOutcome LoadDefinitionFile(const char* path) noexcept {
    try {
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
        if (!file) {
            return Refused(LoadStatus::CannotOpen, BlockKind::None);
        }
        BlockLocation where;
        const LoadStatus status = LocateBlockInFile(file.get(), where);
        if (status != LoadStatus::Loaded) {
            return Refused(status, where.kind);
        }
        // Matters where size_t has 32 bits: a tailSize near the u32 limit plus 4 would be cut to a
        // tiny length by the cast.
        if (where.size > SIZE_MAX) {
            return Refused(LoadStatus::OutOfMemory, where.kind);
        }
        const auto size = static_cast<std::size_t>(where.size);
        // Left uninitialised: every byte is read into it before use.
        const std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[size]);
        // Reads from the stream's current position, so LocateBlockInFile has to leave it at the
        // block's start.
        if (std::fread(block.get(), 1, size, file.get()) != size) {
            return Refused(LoadStatus::ReadFailed, where.kind);
        }
        return DecodeBlock(block.get(), size);
    } catch (const std::exception&) {
        // A failed buffer allocation ends here, since letting it escape a noexcept function would
        // terminate the program.
        return Refused(LoadStatus::OutOfMemory, BlockKind::None);
    }
}

}  // namespace tarnhull
