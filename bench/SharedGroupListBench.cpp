// A class whose one moving animation has 5000 components that all move the
// same group list of 20,000 mesh groups (a definition of about 480 KB). The
// host reads the arrays the module hands it, but a vessel's memory must
// stay within a small multiple of its definition's size and a step's cost
// within a small multiple of what the module passed. Counters:
// definition_bytes, vessel_bytes (heap in use for a second vessel of the
// class, measured around its creation) and their ratio; post_step_ns and
// realtime_x, the simulated seconds per wall-clock second at 60 steps per
// simulated second.

#include "BenchClassHeader.h"
#include "DefinitionEncoder.h"
#include "HeadlessHost.h"
#include "ModuleCopyFolder.h"
#include "VesselDefinition.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kClassName = "SharedGroupList";
constexpr int kComponents = 5000;
constexpr std::uint32_t kGroups = 20000;
constexpr double kStep = 1.0 / 60.0;

std::vector<std::uint8_t> SharedGroupListBlock() {
    tarnhull::DefinitionShape shape;
    shape.nMesh = 1;
    shape.anims.assign(1, {1, kComponents});
    shape.groupListSizes.assign(1, kGroups);
    tarnhull::VesselDefinition definition = tarnhull::VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    bench::SetBenchClassHeader(def);
    std::snprintf(def.tables.meshes[0].file, sizeof def.tables.meshes[0].file, "hull");
    AnimDef& anim = def.tables.anims[0];
    anim.state = 1;
    anim.speed = 1e-9;  // moving all the time, never arriving
    for (std::uint32_t g = 0; g < kGroups; ++g) {
        anim.groupLists[0][g + 1] = g;
    }
    for (int c = 0; c < kComponents; ++c) {
        AnimComponentDef& component = anim.components[c];
        component.kind = tarnhull::kComponentRotate;
        component.groupList = 0;
        component.vec = VECTOR3{0.0, 1.0, 0.0};
        component.angle = 1.0f;
        component.state1 = 1.0;
    }
    return tarnhull::EncodeBlock(definition);
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

ObjectHandle Create(const char* name) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = kClassName;
    const ObjectHandle vessel = headless::CreateVessel(vesselSpec);
    if (vessel == nullptr) {
        throw std::runtime_error("the module did not build the vessel");
    }
    return vessel;
}

void BM_SharedGroupListVessel(benchmark::State& state) {
    const std::vector<std::uint8_t> block = SharedGroupListBlock();
    bench::ModuleCopyFolder folder(kClassName, block);
    // The first vessel loads the module and its definition; the second one
    // shows what one more vessel of the class costs.
    Create("First");
    const std::size_t before = HeapInUse();
    auto* vessel = static_cast<VESSEL2*>(oapiGetVesselInterface(Create("Second")));
    const std::size_t vesselBytes = HeapInUse() - before;

    double simulationTime = 0.0;
    double seconds = 0.0;
    while (state.KeepRunning()) {
        simulationTime += kStep;
        const Clock::time_point start = Clock::now();
        vessel->clbkPostStep(simulationTime, kStep, 51544.5);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += took;
        state.SetIterationTime(took);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["definition_bytes"] = benchmark::Counter(static_cast<double>(block.size()));
    state.counters["vessel_bytes"] = benchmark::Counter(static_cast<double>(vesselBytes));
    state.counters["bytes_ratio"] =
        benchmark::Counter(static_cast<double>(vesselBytes) / static_cast<double>(block.size()));
    state.counters["post_step_ns"] = benchmark::Counter(seconds * 1e9 / steps);
    state.counters["realtime_x"] = benchmark::Counter(kStep * steps / seconds);
}

}  // namespace

BENCHMARK(BM_SharedGroupListVessel)->UseManualTime()->Unit(benchmark::kMicrosecond);
