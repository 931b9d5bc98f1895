// Writing a definition as a block: the inverse of DefinitionDecoder.h. For
// every block the decoder accepts, encoding the decoded definition gives the
// same bytes, and decoding an encoded definition gives the same definition.
#pragma once

#include "VesselDefinition.h"

#include <cstdint>
#include <vector>

namespace tarnhull {

/// The block of a static definition: the header as it stands (counts
/// included, whatever their values), then for every count above 0 that many
/// records from its array, each animation's group lists and components and
/// each cockpit position's MFD entries, then extras.gap, VDEF_MAGIC and
/// tailSize. Beacons take their file words from extras.beacons (zero words
/// where it has no entry). Values are not checked: a definition that
/// CheckDefinition refuses can be written too. Empty when an array with a
/// count above 0 is null, or the block would be too long for a u32 tailSize.
std::vector<std::uint8_t> EncodeStaticBlock(const VesselDef& def, const DefinitionExtras& extras);

/// The block of a generator definition: blobSize, the blob, the gap,
/// VGEN_MAGIC and tailSize. Empty when it would be too long.
std::vector<std::uint8_t> EncodeGeneratorBlock(const std::uint8_t* blob, std::uint32_t blobSize,
                                               const std::vector<std::uint8_t>& gap);

/// The block of either kind of definition; empty for kind None.
std::vector<std::uint8_t> EncodeBlock(const VesselDefinition& definition);

}  // namespace tarnhull
