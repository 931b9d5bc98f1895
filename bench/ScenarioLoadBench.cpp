// Loading scenarios of many plain ships into the headless host: each new
// ship's name is looked up before it is created, and the next load's reset
// removes every ship again. Both must stay constant time per ship on
// average. Counters: load_s and reset_s per scenario, and for the scaling
// case the ratio of 100,000 ships to 10,000 beside limit_ratio (15: ten
// times the ships within one and a half times the cost per ship), both
// timed after one untimed load of the larger scenario.

#include "HeadlessHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLimitRatio = 15.0;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// A scenario of `count` plain ships, each with a status line.
std::string PlainShips(int count) {
    std::string text = "BEGIN_SHIPS\n";
    for (int i = 0; i < count; ++i) {
        text += "Ship" + std::to_string(i) + "\n  STATUS Orbiting Earth\nEND\n";
    }
    text += "END_SHIPS\n";
    return text;
}

struct LoadTimes {
    double load = 0.0;
    double reset = 0.0;
};

/// Loads `text` and resets the host again, timing each.
LoadTimes LoadAndReset(const std::string& text, benchmark::State& state) {
    const Clock::time_point start = Clock::now();
    std::string error;
    if (!headless::LoadScenario(text, &error)) {
        state.SkipWithError(error.c_str());
    }
    const Clock::time_point loaded = Clock::now();
    headless::Reset();
    const Clock::time_point reset = Clock::now();
    return LoadTimes{Seconds(start, loaded), Seconds(loaded, reset)};
}

void BM_LoadPlainShips(benchmark::State& state) {
    const std::string text = PlainShips(static_cast<int>(state.range(0)));
    headless::Reset();
    LoadTimes total;
    while (state.KeepRunning()) {
        const LoadTimes times = LoadAndReset(text, state);
        total.load += times.load;
        total.reset += times.reset;
        state.SetIterationTime(times.load + times.reset);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["load_s"] = benchmark::Counter(total.load / runs);
    state.counters["reset_s"] = benchmark::Counter(total.reset / runs);
}

void BM_LoadScaling10kTo100k(benchmark::State& state) {
    const std::string small = PlainShips(10000);
    const std::string large = PlainShips(100000);
    headless::Reset();
    // Both are timed on a heap that already held the large universe once, so
    // that neither pays for the first mapping of its memory.
    LoadAndReset(large, state);
    double smallSeconds = 0.0;
    double largeSeconds = 0.0;
    while (state.KeepRunning()) {
        const LoadTimes a = LoadAndReset(small, state);
        const LoadTimes b = LoadAndReset(large, state);
        smallSeconds += a.load + a.reset;
        largeSeconds += b.load + b.reset;
        state.SetIterationTime(a.load + a.reset + b.load + b.reset);
    }
    state.counters["small_s"] = benchmark::Counter(smallSeconds / static_cast<double>(state.iterations()));
    state.counters["large_s"] = benchmark::Counter(largeSeconds / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(largeSeconds / smallSeconds);
    state.counters["limit_ratio"] = benchmark::Counter(kLimitRatio);
}

}  // namespace

BENCHMARK(BM_LoadPlainShips)->Arg(10000)->Arg(30000)->Arg(100000)->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScaling10kTo100k)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
