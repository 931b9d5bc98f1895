/*
 * Maps each load status to a constant string spelled like its enumerator.
 */
#include "LoadStatus.h"

namespace tarnhull {

const char* LoadStatusName(LoadStatus status) {
    // Without a default label, compilers that check enum switches can warn when a new status has
    // no case here.
    switch (status) {
    case LoadStatus::Loaded:
        return "Loaded";
    case LoadStatus::CannotOpen:
        return "CannotOpen";
    case LoadStatus::NoTail:
        return "NoTail";
    case LoadStatus::UnknownMagic:
        return "UnknownMagic";
    case LoadStatus::BadTailSize:
        return "BadTailSize";
    case LoadStatus::ReadFailed:
        return "ReadFailed";
    case LoadStatus::WrongHeaderMagic:
        return "WrongHeaderMagic";
    case LoadStatus::NegativeCount:
        return "NegativeCount";
    case LoadStatus::Truncated:
        return "Truncated";
    case LoadStatus::BlobTooLong:
        return "BlobTooLong";
    case LoadStatus::InvalidValues:
        return "InvalidValues";
    case LoadStatus::OutOfMemory:
        return "OutOfMemory";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace tarnhull
