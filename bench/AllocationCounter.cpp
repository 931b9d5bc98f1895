/*
 * Replaces the global operator new and delete, and under glibc without AddressSanitizer the C
 * allocation functions too, so that requests made between a start and a stop call add to one
 * atomic total. Where malloc is replaced, operator new leaves the counting to it, so a request is
 * counted once; elsewhere the operators count for themselves. Blocks still come from the
 * platform's allocator, and releasing them leaves the total unchanged.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(_WIN32)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define HOLDRIX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOLDRIX_UNDER_ASAN 1
#endif
#endif

// glibc lets a program replace its allocator by defining malloc, free,
// calloc and realloc (and the aligned ones it uses); its own entry points
// stay callable under their __libc_ names.
#if defined(__GLIBC__) && !defined(HOLDRIX_UNDER_ASAN)
#define HOLDRIX_COUNT_C_ALLOCATIONS 1
extern "C" {
// The replacements further down must call these entry points; calling malloc from inside the
// replaced malloc would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}
#endif

namespace {

// The flag and the total are shared by all threads. Relaxed order keeps each increment whole but
// orders no other memory, so allocations on other threads around a start or stop may land on
// either side of it.
std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

void Count() {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

void* Allocate(std::size_t size) {
#if !defined(HOLDRIX_COUNT_C_ALLOCATIONS)
    // malloc below counts itself where it is replaced.
    Count();
#endif
    // malloc(0) may return null, which the test below would take for a failure, so an empty
    // request asks for one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
#if !defined(HOLDRIX_COUNT_C_ALLOCATIONS)
    Count();
#endif
    const auto align = static_cast<std::size_t>(alignment);
#if defined(_WIN32)
    void* block = _aligned_malloc(size == 0 ? 1 : size, align);
#else
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With alignment 64, a size of 100 gives (100 + 63) / 64 * 64 = 128; a size of 0 rounds to 0,
    // and one whole alignment unit is requested instead.
    void* block = std::aligned_alloc(align, rounded == 0 ? align : rounded);
#endif
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

// Memory from _aligned_malloc must go back through _aligned_free, while aligned_alloc pairs with
// plain free.
void FreeAligned(void* block) {
#if defined(_WIN32)
    _aligned_free(block);
#else
    std::free(block);
#endif
}

}  // namespace

namespace bench {

void StartCountingAllocations() {
    allocations.store(0, std::memory_order_relaxed);
    counting.store(true, std::memory_order_relaxed);
}

std::size_t StopCountingAllocations() {
    // The flag goes down before the total is read, so allocations this thread makes afterwards do
    // not add to it.
    counting.store(false, std::memory_order_relaxed);
    return allocations.load(std::memory_order_relaxed);
}

bool CountsCAllocations() {
#if defined(HOLDRIX_COUNT_C_ALLOCATIONS)
    return true;
#else
    return false;
#endif
}

}  // namespace bench

#if defined(HOLDRIX_COUNT_C_ALLOCATIONS)
// The C library declares these noexcept in C++; the definitions must agree.
extern "C" {

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    Count();
    return __libc_realloc(block, size);
}

void free(void* block) noexcept {
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    // What glibc's own posix_memalign checks: a power of two, a multiple of
    // the pointer size.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0 || alignment == 0) {
        // With 8-byte pointers, 24 is refused because 24 & 23 is 16, and 4 because it is no
        // multiple of 8. Refused calls return before Count and are not counted.
        return 22;  // EINVAL
    }
    Count();
    void* allocated = __libc_memalign(alignment, size);
    if (allocated == nullptr) {
        return 12;  // ENOMEM
    }
    *block = allocated;
    return 0;
}

}  // extern "C"
#endif

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

// Allocate reports failure by throwing, which would end the program if it left a noexcept
// function, so it becomes a null result here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    FreeAligned(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
    FreeAligned(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(block);
}
