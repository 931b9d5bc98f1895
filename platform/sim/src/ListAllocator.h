// Room for the host's short per-vessel lists (thrusters, propellant,
// attachment points, animation states), taken from pools of fixed-size
// pieces (RecordPool.h) instead of the general heap. The lists of vessels
// made one after another then lie together, several to a cache line, and
// the step's passes over all vessels read them in address order. Lists
// longer than the largest piece come from the heap as usual.
#pragma once

#include "RecordPool.h"

#include <cstddef>
#include <new>
#include <vector>

namespace sim {

/// One piece of list room of `Bytes` bytes.
template <std::size_t Bytes>
struct ListPiece {
    alignas(16) unsigned char bytes[Bytes];
};

/// Room for `bytes` bytes of a list.
inline void* TakeListRoom(std::size_t bytes) {
    if (bytes <= 16) {
        return RecordPool<ListPiece<16>>::Instance().Take();
    }
    if (bytes <= 32) {
        return RecordPool<ListPiece<32>>::Instance().Take();
    }
    if (bytes <= 64) {
        return RecordPool<ListPiece<64>>::Instance().Take();
    }
    if (bytes <= 128) {
        return RecordPool<ListPiece<128>>::Instance().Take();
    }
    return ::operator new(bytes);
}

/// Gives back room that TakeListRoom(bytes) gave.
inline void GiveListRoom(void* room, std::size_t bytes) {
    if (bytes <= 16) {
        RecordPool<ListPiece<16>>::Instance().Give(room);
    } else if (bytes <= 32) {
        RecordPool<ListPiece<32>>::Instance().Give(room);
    } else if (bytes <= 64) {
        RecordPool<ListPiece<64>>::Instance().Give(room);
    } else if (bytes <= 128) {
        RecordPool<ListPiece<128>>::Instance().Give(room);
    } else {
        ::operator delete(room);
    }
}

/// A standard allocator over the list pools; all of them are equal.
template <typename T>
struct ListAllocator {
    using value_type = T;
    static_assert(alignof(T) <= 16, "list pieces are aligned to 16 bytes");

    ListAllocator() = default;
    template <typename U>
    ListAllocator(const ListAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeListRoom(count * sizeof(T))); }
    void deallocate(T* room, std::size_t count) { GiveListRoom(room, count * sizeof(T)); }
};

template <typename T, typename U>
bool operator==(const ListAllocator<T>& /*a*/, const ListAllocator<U>& /*b*/) {
    return true;
}

template <typename T, typename U>
bool operator!=(const ListAllocator<T>& /*a*/, const ListAllocator<U>& /*b*/) {
    return false;
}

/// A per-vessel list whose room comes from the list pools.
template <typename T>
using HostList = std::vector<T, ListAllocator<T>>;

}  // namespace sim
