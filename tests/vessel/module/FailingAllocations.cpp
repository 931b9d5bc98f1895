#include "FailingAllocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// The tests run on one thread; a plain value suffices.
std::size_t failingFrom = SIZE_MAX;

bool Fails(std::size_t size) {
    return size >= failingFrom;
}

void* Allocate(std::size_t size) {
    void* block = Fails(size) ? nullptr : std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

}  // namespace

namespace module_test {

void FailAllocationsFrom(std::size_t size) {
    failingFrom = size;
}

bool ModuleAllocationsCanFail() {
#if defined(_WIN32)
    return false;
#else
    // Through pointers, as a library calls them: a tool that redirects the
    // functions is seen, which calls the compiler inlined would not show.
    void* (*volatile allocate)(std::size_t) = &::operator new;
    void (*volatile release)(void*) noexcept = &::operator delete;
    FailAllocationsFrom(1);
    bool failed = false;
    try {
        release(allocate(16));
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    FailAllocationsFrom(SIZE_MAX);
    return failed;
#endif
}

}  // namespace module_test

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Fails(size) ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Fails(size) ? nullptr : std::malloc(size == 0 ? 1 : size);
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
