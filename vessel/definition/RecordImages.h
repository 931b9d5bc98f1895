// Which records hold their file image in memory as it lies on file.
//
// Each record on file is the byte image of its 32-bit in-memory record
// without the memory-only words at its end. The layout checks of
// TarnhullDefinition.h pin every field's offset on every target; what
// differs between targets is where the memory-only words start (pointers
// are 8 bytes on a 64-bit host) and how the host stores numbers. Where the
// first file-size bytes of the in-memory record are the file image (every
// field at its file offset, nothing between them, a little-endian host with
// the file's number formats), the decoder copies those bytes as they are;
// everywhere else it reads the record field by field. The bytes copied are
// the same bytes the field-by-field read would store, so both ways yield
// the same record; the checks after it are the same either way.
#pragma once

#include "TarnhullDefinition.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace tarnhull {

/// The host stores integers little-endian and float and double as IEEE 754
/// binary32 and binary64, as the file does. A build with
/// TARNHULL_DEFINITION_FIELD_BY_FIELD reads every record field by field, as
/// a host that stores numbers otherwise does (the tests run both ways).
#if !defined(TARNHULL_DEFINITION_FIELD_BY_FIELD) && defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kHostNumbersAsOnFile = std::numeric_limits<float>::is_iec559 &&
                                      std::numeric_limits<double>::is_iec559 && sizeof(float) == 4 &&
                                      sizeof(double) == 8 && sizeof(VECTOR3) == 24;
#else
constexpr bool kHostNumbersAsOnFile = false;
#endif

/// True when the first `fileSize` bytes of a record whose memory-only words
/// start at `memoryOnlyStart` (its size when it has none) are its file image.
constexpr bool ImageInMemory(std::size_t fileSize, std::size_t memoryOnlyStart) {
    return kHostNumbersAsOnFile && memoryOnlyStart >= fileSize;
}

// One flag per record kind. The records without memory-only words match
// their file size on every target; the others end their file image where
// their first memory-only word (or the padding before it) starts.
constexpr bool kHeaderImageInMemory = ImageInMemory(kHeaderFileSize, sizeof(VesselDefHeader));
constexpr bool kPropellantImageInMemory = ImageInMemory(kPropellantFileSize, sizeof(double));
constexpr bool kThrusterImageInMemory = ImageInMemory(kThrusterFileSize, sizeof(ThrusterDef));
constexpr bool kExhaustImageInMemory = ImageInMemory(kExhaustFileSize, sizeof(ExhaustDef));
constexpr bool kMeshImageInMemory = ImageInMemory(kMeshFileSize, sizeof(MeshDef));
constexpr bool kAnimImageInMemory =
    ImageInMemory(kAnimFileSize, offsetof(AnimDef, groupLists)) &&
    offsetof(AnimDef, nComponents) + sizeof(std::int32_t) == kAnimFileSize;
constexpr bool kGroupIndexImageInMemory = ImageInMemory(kGroupIndexFileSize, sizeof(std::uint32_t));
constexpr bool kComponentImageInMemory =
    ImageInMemory(kComponentFileSize, offsetof(AnimComponentDef, transform)) &&
    offsetof(AnimComponentDef, state1) + sizeof(double) == kComponentFileSize;
constexpr bool kVcImageInMemory = ImageInMemory(kVcFileSize, offsetof(VcDef, mfds)) &&
                                  offsetof(VcDef, nMfd) + sizeof(std::int32_t) == kVcFileSize;
constexpr bool kVcMfdImageInMemory = ImageInMemory(kVcMfdFileSize, sizeof(VcMfdDef));
constexpr bool kTouchdownSetImageInMemory = ImageInMemory(kTouchdownSetFileSize, sizeof(TouchdownSet));
constexpr bool kDockImageInMemory = ImageInMemory(kDockFileSize, sizeof(DockDef));
constexpr bool kCrewImageInMemory = ImageInMemory(kCrewFileSize, sizeof(CrewDef));
constexpr bool kAeroImageInMemory = ImageInMemory(kAeroFileSize, sizeof(AeroDef));
// A beacon's file image holds the words of the host's record that point at
// its position and colour; in memory the record points at its own: it is
// always read field by field.

}  // namespace tarnhull
