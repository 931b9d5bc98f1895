// Judging a script's expectations at the end of a run: as many timeline
// entries as expectations, on 100 vessels, each expectation naming a part of
// one entry (and half of them its vessel), plus saved-line expectations on
// a scenario of 1000 ships. Checking must stay linear in entries plus
// expectations. Counters: check_s per judgement, ns per expectation.

#include "Expectations.h"
#include "Timeline.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kVessels = 100;
constexpr int kShips = 1000;

std::string VesselName(int i) {
    return "Ship" + std::to_string(i % kVessels);
}

/// A final scenario of kShips ships, each with two lines of its own.
std::string FinalScenario() {
    std::string text = "BEGIN_SHIPS\n";
    for (int i = 0; i < kShips; ++i) {
        text += "Ship" + std::to_string(i) + ":Plain\n  STATUS Orbiting Earth\n  MARK " + std::to_string(i) + "\nEND\n";
    }
    return text + "END_SHIPS\n";
}

void BM_CheckExpectations(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    runner::Timeline timeline(nullptr);
    std::vector<runner::Expectation> expectations;
    expectations.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double time = 0.01 * i;
        timeline.Add(time, VesselName(i), "released Payload" + std::to_string(i) + " from slot 3 at 1.00 m/s");
        runner::Expectation e;
        if (i % 10 == 9) {
            e.kind = runner::ExpectKind::SavedLine;
            e.text = "MARK " + std::to_string(i % kShips);
            e.vessel = i % 20 == 19 ? "Ship" + std::to_string(i % kShips) : std::string();
        } else {
            e.kind = runner::ExpectKind::Event;
            e.text = "released Payload" + std::to_string(i) + " from";
            e.vessel = i % 2 == 0 ? VesselName(i) : std::string();
            e.time = time + 1.0;
        }
        expectations.push_back(e);
    }
    const std::string finalScenario = FinalScenario();
    const runner::SavedScenarios saved;
    double seconds = 0.0;
    while (state.KeepRunning()) {
        runner::Expectations judge(expectations);
        std::string why;
        const Clock::time_point start = Clock::now();
        const int unmet = judge.FirstUnmet(timeline, finalScenario, saved, why);
        const Clock::time_point end = Clock::now();
        if (unmet >= 0) {
            state.SkipWithError(("expectation unmet: " + why).c_str());
        }
        const double took = std::chrono::duration<double>(end - start).count();
        seconds += took;
        state.SetIterationTime(took);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["check_s"] = benchmark::Counter(seconds / runs);
    state.counters["ns_per_expectation"] = benchmark::Counter(seconds * 1e9 / runs / count);
}

}  // namespace

BENCHMARK(BM_CheckExpectations)->Arg(10000)->Arg(300000)->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kMillisecond);
