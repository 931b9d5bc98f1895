// Every way to the heap counts once: operator new, and where the C library
// allows its replacement, malloc, calloc and realloc, also when the C
// library itself allocates.
#include "AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string.h>

namespace {

// Called through volatile pointers, so that the compiler can neither see
// nor remove the allocations.
void* (*volatile mallocCall)(std::size_t) = &std::malloc;
void* (*volatile callocCall)(std::size_t, std::size_t) = &std::calloc;
void* (*volatile reallocCall)(void*, std::size_t) = &std::realloc;
char* (*volatile strdupCall)(const char*) = &::strdup;
void* (*volatile newCall)(std::size_t) = &::operator new;

struct AllocationCase {
    const char* name;
    bool cLibrary;  ///< counted only where malloc is replaced
    void (*allocate)();
};

void PrintTo(const AllocationCase& c, std::ostream* out) {
    *out << c.name;
}

/// valgrind puts its own allocator in place of every one, the counter's too.
bool UnderValgrind() {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "vgpreload") != nullptr;
}

class AllocationCounterTest : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(AllocationCounterTest, CountsEachAllocationOnce) {
    if (UnderValgrind()) {
        GTEST_SKIP() << "valgrind replaces the counter's allocation functions";
    }
    if (GetParam().cLibrary && !bench::CountsCAllocations()) {
        GTEST_SKIP() << "the C library's allocator is not replaced on this target";
    }
    bench::StartCountingAllocations();
    GetParam().allocate();
    EXPECT_EQ(bench::StopCountingAllocations(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Bench, AllocationCounterTest,
    ::testing::Values(
        AllocationCase{"OperatorNew", false, [] { ::operator delete(newCall(24)); }},
        AllocationCase{"Malloc", true, [] { std::free(mallocCall(24)); }},
        AllocationCase{"Calloc", true, [] { std::free(callocCall(3, 8)); }},
        AllocationCase{"Realloc", true,
                       [] {
                           // Counting starts with the block already there.
                           bench::StopCountingAllocations();
                           void* block = mallocCall(8);
                           bench::StartCountingAllocations();
                           std::free(reallocCall(block, 4096));
                       }},
        AllocationCase{"InsideTheCLibrary", true, [] { std::free(strdupCall("payload")); }}),
    [](const ::testing::TestParamInfo<AllocationCase>& info) { return std::string(info.param.name); });

TEST(AllocationCounter, StopsCounting) {
    bench::StartCountingAllocations();
    bench::StopCountingAllocations();
    const std::unique_ptr<int> block(new int(7));
    EXPECT_EQ(bench::StopCountingAllocations(), 0u);
}

}  // namespace
