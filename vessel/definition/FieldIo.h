// Visitors for the field lists of RecordFields.h: one reads a record from
// its file image, one writes the image, one compares two records bit for bit.
#pragma once

#include "LittleEndian.h"
#include "TarnhullDefinition.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tarnhull {

/// A 4-byte unsigned field of a type other than std::uint32_t: DWORD, which
/// is unsigned long on 32-bit Windows compilers (the beacon record's shape).
template <class T>
constexpr bool kIsOtherU32 = std::is_integral<T>::value && std::is_unsigned<T>::value && sizeof(T) == 4 &&
                             !std::is_same<T, std::uint32_t>::value;

/// Reads fields one after the other from a record image that the caller
/// has already bounds-checked as a whole (ByteReader::Take).
struct FieldReader {
    const std::uint8_t* p;

    void operator()(const char*, std::uint8_t& v) { v = *p++; }
    void operator()(const char*, char& v) {
        std::memcpy(&v, p, 1);
        ++p;
    }
    void operator()(const char*, std::uint16_t& v) {
        v = LoadU16(p);
        p += 2;
    }
    void operator()(const char*, std::uint32_t& v) {
        v = LoadU32(p);
        p += 4;
    }
    template <class T, std::enable_if_t<kIsOtherU32<T>, int> = 0>
    void operator()(const char*, T& v) {
        v = LoadU32(p);
        p += 4;
    }
    void operator()(const char*, std::int32_t& v) {
        v = LoadI32(p);
        p += 4;
    }
    void operator()(const char*, float& v) {
        v = LoadF32(p);
        p += 4;
    }
    void operator()(const char*, double& v) {
        v = LoadF64(p);
        p += 8;
    }
    void operator()(const char* name, VECTOR3& v) {
        (*this)(name, v.x);
        (*this)(name, v.y);
        (*this)(name, v.z);
    }
    template <class T, std::size_t N>
    void operator()(const char* name, T (&a)[N]) {
        for (T& e : a) {
            (*this)(name, e);
        }
    }
};

/// Writes fields one after the other into an image the caller has sized.
struct FieldWriter {
    std::uint8_t* p;

    void operator()(const char*, std::uint8_t v) { *p++ = v; }
    void operator()(const char*, char v) {
        std::memcpy(p, &v, 1);
        ++p;
    }
    void operator()(const char*, std::uint16_t v) {
        StoreU16(p, v);
        p += 2;
    }
    void operator()(const char*, std::uint32_t v) {
        StoreU32(p, v);
        p += 4;
    }
    template <class T, std::enable_if_t<kIsOtherU32<T>, int> = 0>
    void operator()(const char*, T v) {
        StoreU32(p, static_cast<std::uint32_t>(v));
        p += 4;
    }
    void operator()(const char*, std::int32_t v) {
        StoreI32(p, v);
        p += 4;
    }
    void operator()(const char*, float v) {
        StoreF32(p, v);
        p += 4;
    }
    void operator()(const char*, double v) {
        StoreF64(p, v);
        p += 8;
    }
    void operator()(const char* name, const VECTOR3& v) {
        (*this)(name, v.x);
        (*this)(name, v.y);
        (*this)(name, v.z);
    }
    template <class T, std::size_t N>
    void operator()(const char* name, const T (&a)[N]) {
        for (const T& e : a) {
            (*this)(name, e);
        }
    }
};

/// Compares two records field by field; floating-point values by their
/// bits, so a NaN equals itself and 0.0 differs from -0.0.
struct FieldsEqual {
    bool equal = true;

    template <class T>
    void operator()(const char*, const T& a, const T& b) {
        equal = equal && Same(a, b);
    }

private:
    template <class T>
    static bool Same(const T& a, const T& b) {
        return a == b;
    }
    static bool Same(const float& a, const float& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool Same(const double& a, const double& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool Same(const VECTOR3& a, const VECTOR3& b) {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
    }
    template <class T, std::size_t N>
    static bool Same(const T (&a)[N], const T (&b)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            if (!Same(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace tarnhull
