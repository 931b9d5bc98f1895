/*
 * Finds the block from the file's trailing words first and decodes it only when that succeeds; a
 * step that fails ends the load with a status and an empty definition.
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
    return DecodeBlock(file + where.start, static_cast<std::size_t>(where.size));
}

DecodeOutcome LoadDefinitionFile(const char* path) noexcept {
    try {
        // A null pointer never reaches the deleter, so a failed open does not call fclose.
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
        if (!file) {
            return Refused(LoadStatus::CannotOpen, BlockKind::None);
        }
        BlockLocation where;
        const LoadStatus status = LocateBlockInFile(file.get(), where);
        if (status != LoadStatus::Loaded) {
            return Refused(status, where.kind);
        }
        // Decoding reads on from the position locating left, the block's start, so nothing may
        // move it in between.
        return DecodeFileBlock(file.get(), where);
    } catch (const std::exception&) {
        // An exception leaving this noexcept function would end the program.
        return Refused(LoadStatus::OutOfMemory, BlockKind::None);
    }
}

}  // namespace tarnhull
