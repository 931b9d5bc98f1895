// Why a block was or was not loaded.
#pragma once

namespace tarnhull {

/// The outcome of locating, decoding or loading a block. Anything but
/// Loaded means nothing was loaded.
enum class LoadStatus {
    Loaded,
    /// The file could not be opened.
    CannotOpen,
    /// Fewer than the 8 trailing bytes, or they could not be read.
    NoTail,
    /// The trailing magic is neither VDEF_MAGIC nor VGEN_MAGIC.
    UnknownMagic,
    /// tailSize is below 4 (it counts the trailing magic) or reaches before
    /// the start of the file.
    BadTailSize,
    /// The block could not be read from the file.
    ReadFailed,
    /// The header of a static block does not start with VDEF_MAGIC.
    WrongHeaderMagic,
    /// A count is below 0.
    NegativeCount,
    /// The header, a count or a record reaches into the trailing words.
    Truncated,
    /// A generator block's blobSize exceeds the bytes before its magic.
    BlobTooLong,
    /// The definition breaks a limit the module relies on (DefinitionCheck.h).
    InvalidValues,
    /// Memory ran out.
    OutOfMemory,
};

/// The status's name, e.g. "Truncated".
const char* LoadStatusName(LoadStatus status);

}  // namespace tarnhull
