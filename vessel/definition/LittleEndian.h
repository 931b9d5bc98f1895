// Little-endian loads and stores of the block's primitive types, from and to
// unaligned bytes. Floating-point values keep their bit pattern (NaN
// payloads included), so a decoded block writes back byte for byte.
#pragma once

#include <cstdint>
#include <cstring>

namespace tarnhull {

inline std::uint16_t LoadU16(const std::uint8_t* p) {
    // Both bytes are promoted to int, so the shift loses nothing: 34 12 in hex loads as 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t LoadU32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a signed int, a top byte of 0x80 or
    // more would not fit after shifting by 24.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint64_t LoadU64(const std::uint8_t* p) {
    // The low half comes first in the bytes.
    return static_cast<std::uint64_t>(LoadU32(p)) | (static_cast<std::uint64_t>(LoadU32(p + 4)) << 32);
}

inline std::int32_t LoadI32(const std::uint8_t* p) {
    const std::uint32_t u = LoadU32(p);
    std::int32_t v;
    // Copying the bits avoids a signed conversion of values above INT32_MAX: FF FF FF FF loads as
    // -1.
    std::memcpy(&v, &u, sizeof v);
    return v;
}

inline float LoadF32(const std::uint8_t* p) {
    const std::uint32_t u = LoadU32(p);
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

inline double LoadF64(const std::uint8_t* p) {
    const std::uint64_t u = LoadU64(p);
    double v;
    // Goes through an integer so that the host's byte order plays no part in assembling the bytes.
    std::memcpy(&v, &u, sizeof v);
    return v;
}

inline void StoreU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void StoreU32(std::uint8_t* p, std::uint32_t v) {
    // Each cast keeps the lowest 8 bits: 0x12345678 is stored as 78 56 34 12.
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

inline void StoreU64(std::uint8_t* p, std::uint64_t v) {
    // The cast drops the upper half, which the next store writes.
    StoreU32(p, static_cast<std::uint32_t>(v));
    StoreU32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

inline void StoreI32(std::uint8_t* p, std::int32_t v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    StoreU32(p, u);
}

inline void StoreF32(std::uint8_t* p, float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    StoreU32(p, u);
}

inline void StoreF64(std::uint8_t* p, double v) {
    std::uint64_t u;
    // A bit copy, not a numeric conversion: 1.0 becomes 0x3FF0000000000000.
    std::memcpy(&u, &v, sizeof u);
    StoreU64(p, u);
}

}  // namespace tarnhull
