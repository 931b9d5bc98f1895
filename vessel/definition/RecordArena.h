// Room for records that a reader places one table after another as it
// reaches them, when their number is known only then: it is handed out from
// a few large slabs, in order, and lives as long as the arena. A slab is
// never moved or grown, so every address handed out stays. Each new slab
// holds what is still expected, within a least and a largest size, so
// that an arena that gets about what it expected ends with little unused.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tarnhull {

class RecordArena {
public:
    /// An arena that expects about `expectedBytes` in all. A new slab holds
    /// what is still expected of them, at least kMinSlabBytes and at most
    /// kMaxSlabBytes, or what a single request needs when that is more.
    explicit RecordArena(std::size_t expectedBytes);

    static constexpr std::size_t kMinSlabBytes = 4096;
    static constexpr std::size_t kMaxSlabBytes = std::size_t{1} << 20;

    /// Every place handed out is a multiple of this, enough for any record.
    static constexpr std::size_t kAlign = 8;

    /// `bytes` unset bytes at a multiple of kAlign; null for 0 bytes. Throws
    /// std::bad_alloc when memory runs out.
    void* Reserve(std::size_t bytes) {
        // A reader places thousands of small tables: the common case stays
        // small enough to be inlined. Every size is rounded up to kAlign, so
        // the next place is always aligned.
        const std::size_t size = (bytes + (kAlign - 1)) & ~(kAlign - 1);
        if (bytes == 0 || size > left_ || size < bytes) {
            return bytes == 0 ? nullptr : ReserveInNewSlab(bytes);
        }
        void* place = next_;
        next_ += size;
        left_ -= size;
        return place;
    }

private:
    /// Starts a slab and reserves `bytes` at its start; the rest of the
    /// slab before it is left unused.
    void* ReserveInNewSlab(std::size_t bytes);

    /// What is still expected: the expected bytes less the slabs so far.
    std::size_t expected_;
    std::vector<std::unique_ptr<unsigned char[]>> slabs_;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
};

}  // namespace tarnhull
