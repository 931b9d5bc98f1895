// Storage for the host's records of one kind (objects, vessel cores,
// thrusters, propellant, attachment points) in large contiguous blocks.
// Records are placed one after another in the order they are made, so the
// records of vessels made one after another lie one after another, and the
// step's passes over all vessels walk each kind's memory forwards, which
// the hardware prefetcher follows, instead of jumping between allocations
// strewn over the heap. A freed place is taken again by the next record of
// its kind. A record never moves (its address is a handle), and the pool
// tells whether an address is one of its records in use without reading
// the address, so a stale or made-up handle is refused safely.
//
// Under AddressSanitizer or valgrind a free place is marked unaddressable,
// so that a read through a handle of a freed record is still reported.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SIM_RECORD_POOL_ASAN 1
#endif
#if defined(__has_include)
#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#define SIM_RECORD_POOL_VALGRIND 1
#endif
#endif

namespace sim {

/// Tells the memory checkers that a place holds no record now.
inline void MarkPlaceFree(void* place, std::size_t size) {
#if defined(SIM_RECORD_POOL_ASAN)
    ASAN_POISON_MEMORY_REGION(place, size);
#endif
#if defined(SIM_RECORD_POOL_VALGRIND)
    VALGRIND_MAKE_MEM_NOACCESS(place, size);
#endif
    (void)place;
    (void)size;
}

/// Tells the memory checkers that the link a free place holds (its first
/// `size` bytes, written before the place was marked free) is read now.
inline void OpenFreeLink(void* place, std::size_t size) {
#if defined(SIM_RECORD_POOL_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(place, size);
#endif
#if defined(SIM_RECORD_POOL_VALGRIND)
    VALGRIND_MAKE_MEM_DEFINED(place, size);
#endif
    (void)place;
    (void)size;
}

/// Tells the memory checkers that a place is about to hold a record: its
/// bytes are unset until the record is made there.
inline void MarkPlaceTaken(void* place, std::size_t size) {
#if defined(SIM_RECORD_POOL_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(place, size);
#endif
#if defined(SIM_RECORD_POOL_VALGRIND)
    VALGRIND_MAKE_MEM_UNDEFINED(place, size);
#endif
    (void)place;
    (void)size;
}

template <typename Record>
class RecordPool {
public:
    /// The pool of this kind of record. It is never destroyed: records in
    /// static storage (the universe) are freed after static pools would be.
    static RecordPool& Instance() {
        static RecordPool* const pool = new RecordPool;
        return *pool;
    }

    /// Room for one record; allocates only when every block is full.
    void* Take() {
        if (freePlaces == nullptr) {
            AddBlock();
        }
        FreePlace* place = freePlaces;
        OpenFreeLink(place, sizeof(FreePlace));
        freePlaces = place->next;
        MarkPlaceTaken(place, kRecordSize);
        SetInUse(place, true);
        return place;
    }

    /// Gives back the room of a record already destroyed.
    void Give(void* room) {
        if (room == nullptr) {
            return;
        }
        SetInUse(room, false);
        FreePlace* place = ::new (room) FreePlace{freePlaces};
        freePlaces = place;
        MarkPlaceFree(room, kRecordSize);
    }

    /// Whether `address` is the start of one of this pool's records in use.
    /// Reads only the pool's own tables.
    bool Holds(const void* address) const {
        const Block* block = BlockOf(address);
        if (block == nullptr) {
            return false;
        }
        const std::size_t offset = static_cast<std::size_t>(static_cast<const unsigned char*>(address) - block->begin);
        return offset % kRecordSize == 0 && block->inUse[offset / kRecordSize] != 0;
    }

private:
    struct FreePlace {
        FreePlace* next;
    };
    static constexpr std::size_t kRecordSize = sizeof(Record);
    static_assert(kRecordSize >= sizeof(FreePlace), "a free place holds the link to the next");
    static_assert(alignof(Record) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks come from plain operator new");
    /// Records in the first block; each further block holds as many as all
    /// before it, up to about kLargestBlockBytes.
    static constexpr std::size_t kFirstBlockRecords = 32;
    static constexpr std::size_t kLargestBlockBytes = std::size_t{2} << 20;

    struct Block {
        unsigned char* begin = nullptr;
        std::size_t count = 0;
        std::unique_ptr<unsigned char[]> inUse;  ///< one flag per place
    };

    RecordPool() = default;

    const Block* BlockOf(const void* address) const {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        // The last block that starts at or before the address.
        auto it = std::upper_bound(blocks.begin(), blocks.end(), at, [](std::uintptr_t a, const Block& b) {
            return a < reinterpret_cast<std::uintptr_t>(b.begin);
        });
        if (it == blocks.begin()) {
            return nullptr;
        }
        --it;
        const auto begin = reinterpret_cast<std::uintptr_t>(it->begin);
        return at - begin < it->count * kRecordSize ? &*it : nullptr;
    }

    void SetInUse(const void* room, bool inUse) {
        const Block* block = BlockOf(room);
        assert(block != nullptr);
        const std::size_t offset = static_cast<std::size_t>(static_cast<const unsigned char*>(room) - block->begin);
        block->inUse[offset / kRecordSize] = inUse ? 1 : 0;
    }

    void AddBlock() {
        const std::size_t largest = std::max<std::size_t>(kFirstBlockRecords, kLargestBlockBytes / kRecordSize);
        const std::size_t count = std::min(largest, std::max(kFirstBlockRecords, capacity));
        Block block;
        block.begin = static_cast<unsigned char*>(::operator new(count * kRecordSize));
        block.count = count;
        block.inUse.reset(new unsigned char[count]());
        capacity += count;
        // Chained back to front, so that places are taken in address order.
        for (std::size_t i = count; i-- > 0;) {
            unsigned char* room = block.begin + i * kRecordSize;
            freePlaces = ::new (room) FreePlace{freePlaces};
            MarkPlaceFree(room, kRecordSize);
        }
        const auto at = std::upper_bound(blocks.begin(), blocks.end(), block.begin,
                                         [](const unsigned char* a, const Block& b) {
                                             return reinterpret_cast<std::uintptr_t>(a) <
                                                    reinterpret_cast<std::uintptr_t>(b.begin);
                                         });
        blocks.insert(at, std::move(block));
    }

    std::vector<Block> blocks;  ///< by address
    FreePlace* freePlaces = nullptr;
    std::size_t capacity = 0;  ///< places in all blocks
};

/// Gives a record kind the pool's storage: `new` and `delete` of the
/// record (and std::make_unique, std::unique_ptr) go through its pool. The
/// record kind is declared final: the pool's places have its size, so a
/// larger kind derived from it could not be placed there.
template <typename Record>
struct PooledRecord {
    static void* operator new(std::size_t size) {
        assert(size == sizeof(Record));
        (void)size;
        return RecordPool<Record>::Instance().Take();
    }
    static void operator delete(void* room) { RecordPool<Record>::Instance().Give(room); }
};

}  // namespace sim
