// The pre-step pass of a carrier with 100 payloads, idle and with every
// payload firing one thruster. Each run times the pass and, interleaved with
// it, the floor: the bare simulator queries the pass makes for those slots
// and payloads. Counters: pass_ns and floor_ns per pass, ratio = pass /
// floor, and the heap allocations per pass. A second floor, all_calls_ns,
// adds the pass's remaining simulator calls (ratio_all_calls = pass / that
// floor), which separates the cost of the calls from the library's own work.

#include "AllocationCounter.h"
#include "LoadedCarrier.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void RunPreStepBenchmark(benchmark::State& state, bool firing) {
    bench::LoadedCarrier stack(firing);
    double passSeconds = 0.0;
    double floorSeconds = 0.0;
    double allCallsSeconds = 0.0;
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        bench::StartCountingAllocations();
        const Clock::time_point passStart = Clock::now();
        stack.RunPass();
        const Clock::time_point passEnd = Clock::now();
        allocations += bench::StopCountingAllocations();

        stack.RunFloor(firing);
        const Clock::time_point floorEnd = Clock::now();
        stack.RunAllCallsFloor(firing);
        const Clock::time_point allCallsEnd = Clock::now();

        const double pass = Seconds(passStart, passEnd);
        passSeconds += pass;
        floorSeconds += Seconds(passEnd, floorEnd);
        allCallsSeconds += Seconds(floorEnd, allCallsEnd);
        state.SetIterationTime(pass);
        // Outside both timed regions: the simulator takes the given forces.
        if (firing) {
            bench::LoadedCarrier::ClearForces();
        }
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["pass_ns"] = benchmark::Counter(passSeconds * 1e9 / passes);
    state.counters["floor_ns"] = benchmark::Counter(floorSeconds * 1e9 / passes);
    state.counters["ratio"] = benchmark::Counter(passSeconds / floorSeconds);
    state.counters["all_calls_ns"] = benchmark::Counter(allCallsSeconds * 1e9 / passes);
    state.counters["ratio_all_calls"] = benchmark::Counter(passSeconds / allCallsSeconds);
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(allocations) / passes);
}

void BM_PreStepIdlePayloads(benchmark::State& state) {
    RunPreStepBenchmark(state, false);
}

void BM_PreStepFiringPayloads(benchmark::State& state) {
    RunPreStepBenchmark(state, true);
}

}  // namespace

BENCHMARK(BM_PreStepIdlePayloads)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreStepFiringPayloads)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
