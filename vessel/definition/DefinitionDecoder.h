// Decoding a definition block into an owning definition: each record as
// a copy of its file image where the host holds it so, field by field
// otherwise.
//
// Every count is checked against the bytes left before the trailing words
// before anything is reserved for the records it counts, and no read reaches
// into the trailing words:
// a block that is cut short, even by no more than those 8 bytes and given a
// new tail, is refused. A static definition that breaks a limit of
// CheckDefinition is refused too. Refused means nothing is loaded: the
// outcome holds no definition.
#pragma once

#include "BlockLocation.h"
#include "DefinitionCheck.h"
#include "FileBlockReader.h"
#include "LoadStatus.h"
#include "VesselDefinition.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tarnhull {

/// What decoding or loading a block yielded.
struct DecodeOutcome {
    LoadStatus status = LoadStatus::NoTail;
    /// The kind the trailing magic names, also when the block is refused.
    BlockKind kind = BlockKind::None;
    /// The definition when status is Loaded; empty (kind None) otherwise.
    VesselDefinition definition;
    /// Why it was refused: every broken limit (InvalidValues), or the place
    /// where the block's framing failed (NegativeCount, Truncated,
    /// WrongHeaderMagic, BlobTooLong).
    std::vector<DefinitionProblem> problems;

    bool Loaded() const { return status == LoadStatus::Loaded; }
};

/// Decodes the `size` bytes from a block's start to the end of its file
/// (tailSize + 4 bytes, as BlockLocation gives them), trailing words
/// included. Kept for a writer: the unread gap, and for a static block the
/// beacons' file words (the records keep names, padding and reserved words).
DecodeOutcome DecodeBlock(const std::uint8_t* block, std::size_t size) noexcept;

/// Decodes the block `where` names (as LocateBlockInFile gives it: its
/// trailing words checked) from `file`, whose position is the block's start,
/// as DecodeBlock would decode its bytes; the file's bytes are read as they
/// are decoded, `pieceBytes` at a time (FileBlockReader). ReadFailed when
/// the file gives fewer bytes than it should.
DecodeOutcome DecodeFileBlock(std::FILE* file, const BlockLocation& where,
                              std::size_t pieceBytes = FileBlockReader::kPieceBytes) noexcept;

}  // namespace tarnhull
