// The module's vessel with 1000 animations, all in motion. The post-step is
// timed beside its floor, the bare SetAnimation calls it must make for those
// animations, interleaved in every iteration; its limit is 1.5 times the
// floor. Counters: post_step_ns and floor_ns per step, ratio = post-step /
// floor beside limit_ratio, and the heap allocations per post-step. A second
// benchmark runs every per-step callback of the vessel (pre-step, post-step,
// HUD drawing, the airfoil's coefficient function) and counts their heap
// allocations: none once the vessel is built.

#include "AllocationCounter.h"
#include "AnimatedVessel.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLimitRatio = 1.5;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_TarnhullPostStep1000Animations(benchmark::State& state) {
    bench::AnimatedVessel vessel;
    double stepSeconds = 0.0;
    double floorSeconds = 0.0;
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        bench::StartCountingAllocations();
        const Clock::time_point stepStart = Clock::now();
        vessel.RunPostStep();
        const Clock::time_point stepEnd = Clock::now();
        allocations += bench::StopCountingAllocations();
        vessel.RunFloor();
        const Clock::time_point floorEnd = Clock::now();

        const double step = Seconds(stepStart, stepEnd);
        stepSeconds += step;
        floorSeconds += Seconds(stepEnd, floorEnd);
        state.SetIterationTime(step);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["post_step_ns"] = benchmark::Counter(stepSeconds * 1e9 / steps);
    state.counters["floor_ns"] = benchmark::Counter(floorSeconds * 1e9 / steps);
    state.counters["ratio"] = benchmark::Counter(stepSeconds / floorSeconds);
    state.counters["limit_ratio"] = benchmark::Counter(kLimitRatio);
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / steps);
}

void BM_TarnhullStepCallbacksAllocations(benchmark::State& state) {
    bench::AnimatedVessel vessel;
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        bench::StartCountingAllocations();
        vessel.RunStepCallbacks();
        allocations += bench::StopCountingAllocations();
    }
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["limit_allocs_per_step"] = benchmark::Counter(0.0);
}

}  // namespace

BENCHMARK(BM_TarnhullPostStep1000Animations)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TarnhullStepCallbacksAllocations)->Unit(benchmark::kMicrosecond);
