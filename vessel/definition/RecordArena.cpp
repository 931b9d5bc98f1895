/*
 * Starts a new slab when the current one cannot hold a request, sized by what is still expected.
 */
#include "RecordArena.h"

#include <algorithm>
#include <new>

namespace tarnhull {

RecordArena::RecordArena(std::size_t expectedBytes) : expected_(expectedBytes) {}

void* RecordArena::ReserveInNewSlab(std::size_t bytes) {
    static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kAlign, "a slab starts at a multiple of kAlign");
    const std::size_t rounded = (bytes + (kAlign - 1)) & ~(kAlign - 1);
    // The sum wraps for sizes within 7 of the largest size_t.
    if (rounded < bytes) {
        throw std::bad_alloc();
    }
    const std::size_t slab = std::clamp(expected_, kMinSlabBytes, kMaxSlabBytes);
    const std::size_t size = rounded > slab ? rounded : slab;
    slabs_.push_back(std::unique_ptr<unsigned char[]>(new unsigned char[size]));
    unsigned char* place = slabs_.back().get();
    next_ = place + rounded;
    left_ = size - rounded;
    // Stops at 0 rather than wrapping: with small requests, 5000 expected gives one 5000-byte
    // slab, then 4096-byte ones.
    expected_ -= expected_ < size ? expected_ : size;
    return place;
}

}  // namespace tarnhull
