// Loading a definition of a few megabytes (thousands of animations and
// components) from its file, as the module does at start-up, beside the
// floor: reading the same file's bytes into memory. Each iteration times
// both, one after the other. Counters: raw_MBps and load_MBps (file bytes
// per second), rate_ratio = load rate / raw rate, and its floor 0.5; and
// cpu_rate_ratio, the same ratio of the processor time both took (user and
// system), which is not disturbed when other programs take the processor
// away, only when they share its caches (and then as much as the elapsed
// time: both figures move by a tenth or more from run to run on a busy
// machine).
//
// Beyond the floor's read of the block, a load decodes it in one pass as it
// reads it, half a megabyte at a time into a buffer it reuses, so that each
// piece is decoded while it is still in the cache: every count is checked
// against the bytes left, each record copied into place and checked while
// it is at hand. The components, most of the block here, cannot be read in
// place: 80 bytes on file, they are 96 in memory on a 64-bit host (88 on 32
// bits) with their memory-only pointers, so each is copied on its own, and
// that copy, bound by the writes to memory, is the largest part of a load
// after the read.
//
// The floor reads into one buffer that is allocated and written before the
// first iteration, so it is mapped already: it times the read alone, never
// the first touch of fresh pages (page faults), and it is the same on its
// own and among the other benchmarks of the program. The load side is kept
// from timing first touches too: with the C library's allocator the heap
// keeps the pages it is given back (no trimming, no separate mappings for
// large blocks), so each load reuses the pages the one before it freed, as
// a program does once its heap has grown. Without that, every load's
// megabytes of fresh pages dominate its time (a run alone: load at about
// 0.08 of the floor) and the figure depends on what ran before it.

#include "DefinitionEncoder.h"
#include "DefinitionFile.h"
#include "VesselDefinition.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFloorRatio = 0.5;
constexpr int kAnimations = 4000;
constexpr int kGroupListsPerAnim = 2;
constexpr std::uint32_t kGroupsPerList = 6;
constexpr int kComponentsPerAnim = 10;

/// A definition of about 3.7 MB: the animations dominate, as in a large
/// vessel class, with some of every other record.
tarnhull::VesselDefinition MakeLargeDefinition() {
    tarnhull::DefinitionShape shape;
    shape.nPropellant = 4;
    shape.nThruster = 200;
    shape.nExhaust = 200;
    shape.nMesh = 50;
    shape.anims.assign(kAnimations, {kGroupListsPerAnim, kComponentsPerAnim});
    shape.groupListSizes.assign(kAnimations * kGroupListsPerAnim, kGroupsPerList);
    shape.vcMfdCounts.assign(8, 3);
    shape.nTouchdownSet = 2;
    shape.nBeacon = 20;
    shape.nDock = 4;
    shape.nCrew = 1;
    shape.nAero = 20;
    tarnhull::VesselDefinition d = tarnhull::VesselDefinition::Allocate(shape);
    VesselDef& def = d.Def();
    def.header.nThrusterGroup = 20;
    for (int i = 0; i < shape.nThruster; ++i) {
        ThrusterDef& t = def.tables.thrusters[i];
        t.maxThrust = 1e4 + i;
        t.propellant = i % shape.nPropellant;
        for (std::int32_t& g : t.groups) {
            g = tarnhull::kNoGroup;
        }
        t.groups[0] = i % 20;
    }
    for (int i = 0; i < kAnimations; ++i) {
        AnimDef& a = def.tables.anims[i];
        a.speed = 0.5;
        a.state = -2;
        for (int k = 0; k < kGroupListsPerAnim; ++k) {
            for (std::uint32_t j = 1; j <= kGroupsPerList; ++j) {
                a.groupLists[k][j] = static_cast<std::uint32_t>(i) + j;
            }
        }
        for (int c = 0; c < kComponentsPerAnim; ++c) {
            AnimComponentDef& x = a.components[c];
            x.mesh = static_cast<std::uint32_t>(c % shape.nMesh);
            x.kind = c % 3;
            x.groupList = c % kGroupListsPerAnim;
            x.ref = VECTOR3{1.0 * c, 2.0, 3.0};
            x.vec = VECTOR3{0.0, 1.0, 0.0};
            x.angle = 0.5f;
            x.state1 = 1.0;
        }
    }
    return d;
}

/// The definition's file, written once, removed when the program ends.
struct DefinitionFile {
    std::string path = "definition_load_bench.ves";

    DefinitionFile() {
        const std::vector<std::uint8_t> block = tarnhull::EncodeBlock(MakeLargeDefinition());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(block.data(), 1, block.size(), file) != block.size()) {
            std::perror(path.c_str());
        }
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    ~DefinitionFile() { std::remove(path.c_str()); }
    DefinitionFile(const DefinitionFile&) = delete;
    DefinitionFile& operator=(const DefinitionFile&) = delete;
};

/// The size of the file at `path`, 0 when it cannot be opened.
std::size_t FileSize(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::fclose(file);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

/// The floor: the whole file read into `bytes`, a buffer of its size that
/// is mapped already.
std::size_t ReadFileBytes(const char* path, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
    return read;
}

/// Keeps freed heap pages mapped for the rest of the program (glibc).
void KeepFreedPagesMapped() {
#if defined(__GLIBC__)
    // The largest threshold for separate mappings that every target takes.
    constexpr int kMapAbove = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
#endif
}

void BM_DefinitionLoad(benchmark::State& state) {
    KeepFreedPagesMapped();
    static const DefinitionFile definition;
    const std::string& path = definition.path;
    // Written through once here: every page is mapped before the first read.
    std::vector<std::uint8_t> floorBuffer(FileSize(path.c_str()), std::uint8_t{0xA5});
    double rawSeconds = 0.0;
    double loadSeconds = 0.0;
    std::clock_t rawCpu = 0;
    std::clock_t loadCpu = 0;
    std::size_t fileBytes = 0;
    bool loaded = true;
    while (state.KeepRunning()) {
        const std::clock_t rawCpuStart = std::clock();
        const Clock::time_point rawStart = Clock::now();
        fileBytes = ReadFileBytes(path.c_str(), floorBuffer);
        const Clock::time_point loadStart = Clock::now();
        const std::clock_t loadCpuStart = std::clock();
        const tarnhull::DecodeOutcome out = tarnhull::LoadDefinitionFile(path.c_str());
        const Clock::time_point loadEnd = Clock::now();
        const std::clock_t loadCpuEnd = std::clock();
        rawCpu += loadCpuStart - rawCpuStart;
        loadCpu += loadCpuEnd - loadCpuStart;
        loaded = loaded && out.Loaded();
        benchmark::DoNotOptimize(out.definition.Def().tables.anims);

        const double load = std::chrono::duration<double>(loadEnd - loadStart).count();
        rawSeconds += std::chrono::duration<double>(loadStart - rawStart).count();
        loadSeconds += load;
        state.SetIterationTime(load);
    }
    if (!loaded) {
        state.SkipWithError("the definition did not load");
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    const double megabytes = static_cast<double>(fileBytes) / 1e6;
    const double rawRate = megabytes * runs / rawSeconds;
    const double loadRate = megabytes * runs / loadSeconds;
    state.counters["file_MB"] = benchmark::Counter(megabytes);
    state.counters["raw_MBps"] = benchmark::Counter(rawRate);
    state.counters["load_MBps"] = benchmark::Counter(loadRate);
    state.counters["rate_ratio"] = benchmark::Counter(loadRate / rawRate);
    state.counters["rate_floor"] = benchmark::Counter(kFloorRatio);
    if (rawCpu > 0 && loadCpu > 0) {
        state.counters["cpu_rate_ratio"] =
            benchmark::Counter(static_cast<double>(rawCpu) / static_cast<double>(loadCpu));
    }
}

}  // namespace

BENCHMARK(BM_DefinitionLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
