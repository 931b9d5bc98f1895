// The headless runner's step loop (host step, the watch's per-step reads)
// over universes of 10, 100, 1000 and 10,000 vessels: groups of one carrier holding
// four payloads, each payload with animations in motion and an engine
// firing, whose thrust the carrier takes as forces. The work per
// vessel-step must stay flat as the universe grows. Counters: ns per
// vessel-step, and simulated seconds per wall-clock second at 60 steps per
// simulated second.
//
// The payload library registers at most kHoldrixMaxCarriers (256) carriers,
// so beyond 1280 vessels the further carriers are plain vessels and their
// payloads are not attached: at 10,000 vessels 256 groups are carried and
// the other 8720 vessels fly free, each integrated under the bodies'
// gravity. The mix per vessel there is not that of the smaller universes.
// With that many vessels the step's data no longer fits the caches, so
// what the figure shows is mostly how many cache lines of each vessel the
// step reads (the host's records, the vessel's own object, the watch's
// entries), not how many instructions it runs.

#include "HeadlessHost.h"
#include "Holdrix.h"
#include "StepLoop.h"
#include "Timeline.h"
#include "VesselWatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kGroupSize = 5;
constexpr int kPayloadAnimations = 4;

/// A carrier class bound to the payload library.
class BenchCarrier final : public VesselWithHX<BenchCarrier, VESSEL2> {
public:
    BenchCarrier(ObjectHandle vessel, int flightModel) : VesselWithHX<BenchCarrier, VESSEL2>(vessel, flightModel) {}
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        SetEmptyMass(5000.0);
        Holdrix::VehicleEmptyMassWasChanged(this);
        Holdrix::SetVehiclePMI(this, VECTOR3{10.0, 10.0, 4.0});
        Holdrix::SetVehicleCS(this, VECTOR3{30.0, 30.0, 10.0}, VECTOR3{0.5, 0.5, 0.5});
        for (int slot = 0; slot < kGroupSize - 1; ++slot) {
            Holdrix::SetSlotAttachmentParams(this, slot, VECTOR3{0.0, 0.0, 3.0 + slot}, VECTOR3{0.0, 0.0, 1.0},
                                             VECTOR3{0.0, 1.0, 0.0});
        }
    }
};

/// A payload whose animations go back and forth for ever.
class AnimatedPayload final : public VESSEL2 {
public:
    AnimatedPayload(ObjectHandle vessel, int flightModel) : VESSEL2(vessel, flightModel) {}
    void clbkSetClassCaps(FileHandle /*cfg*/) override {
        SetEmptyMass(300.0);
        // A small engine that fires all the time: its thrust reaches the
        // carrier as forces every step.
        PropellantHandle tank = CreatePropellantResource(1.0e9);
        ThrusterHandle engine = CreateThruster(VECTOR3{0.0, 0.0, -1.0}, VECTOR3{0.0, 0.0, 1.0}, 10.0, tank, 1.0e9);
        SetThrusterLevel(engine, 1.0);
        for (int i = 0; i < kPayloadAnimations; ++i) {
            animations[i] = CreateAnimation(0.0);
        }
    }
    void clbkPostStep(double /*simt*/, double simdt, double /*mjd*/) override {
        for (int i = 0; i < kPayloadAnimations; ++i) {
            position[i] += direction[i] * simdt * 0.1 * (i + 1);
            if (position[i] > 1.0 || position[i] < 0.0) {
                direction[i] = -direction[i];
                position[i] = position[i] > 1.0 ? 1.0 : 0.0;
            }
            SetAnimation(animations[i], position[i]);
        }
    }

private:
    UINT animations[kPayloadAnimations] = {};
    double position[kPayloadAnimations] = {};
    double direction[kPayloadAnimations] = {1.0, 1.0, 1.0, 1.0};
};

template <typename T>
VESSEL* Create(ObjectHandle vessel, int flightModel) {
    return new T(vessel, flightModel);
}

template <typename T>
void Destroy(VESSEL* vessel) {
    delete static_cast<T*>(vessel);
}

/// A fresh universe of `vessels` vessels in groups, the payloads attached.
void BuildUniverse(int vessels) {
    headless::Reset();
    headless::RegisterVesselClass("BenchCarrier", Create<BenchCarrier>, Destroy<BenchCarrier>);
    headless::RegisterVesselClass("AnimatedPayload", Create<AnimatedPayload>, Destroy<AnimatedPayload>);
    for (int group = 0; group * kGroupSize < vessels; ++group) {
        headless::VesselSpec carrier;
        carrier.name = "Carrier-" + std::to_string(group);
        carrier.className = "BenchCarrier";
        carrier.globalPos = VECTOR3{7.0e6 + 100.0 * group, 0.0, 0.0};
        ObjectHandle carrierHandle = headless::CreateVessel(carrier);
        for (int p = 1; p < kGroupSize && group * kGroupSize + p < vessels; ++p) {
            headless::VesselSpec payload;
            payload.name = "Payload-" + std::to_string(group) + "-" + std::to_string(p);
            payload.className = "AnimatedPayload";
            payload.globalPos = VECTOR3{7.0e6 + 100.0 * group, 50.0 * p, 0.0};
            ObjectHandle payloadHandle = headless::CreateVessel(payload);
            Holdrix::AttachPayloadToSlot(oapiGetVesselInterface(carrierHandle), payloadHandle, p - 1);
        }
    }
    headless::SetGravity(true);
}

/// The universe of `vessels` vessels and the runner's loop over it, after
/// the first steps, which attach, reset caps and settle and are not timed.
class SettledLoop {
public:
    explicit SettledLoop(int vessels) : universe_(vessels) {
        watch_.Start();
        for (int i = 0; i < 10; ++i) {
            loop_.RunStep(kStep);
        }
    }
    ~SettledLoop() { watch_.Stop(); }
    SettledLoop(const SettledLoop&) = delete;
    SettledLoop& operator=(const SettledLoop&) = delete;

    void RunStep() { loop_.RunStep(kStep); }

private:
    /// Built first and reset last.
    struct Universe {
        explicit Universe(int vessels) { BuildUniverse(vessels); }
        ~Universe() { headless::Reset(); }
        Universe(const Universe&) = delete;
        Universe& operator=(const Universe&) = delete;
    };
    Universe universe_;
    runner::Timeline timeline_{nullptr};
    runner::VesselWatch watch_{timeline_};
    runner::StepLoop loop_{watch_, nullptr, nullptr, nullptr, nullptr};
};

void RunnerStep(benchmark::State& state) {
    const int vessels = static_cast<int>(state.range(0));
    SettledLoop loop(vessels);
    while (state.KeepRunning()) {
        loop.RunStep();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["vessel_step"] =
        benchmark::Counter(steps * vessels, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["sim_s_per_s"] = benchmark::Counter(steps * kStep, benchmark::Counter::kIsRate);
}

BENCHMARK(RunnerStep)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

/// Nanoseconds per vessel-step of `steps` steps of the runner's loop in a
/// fresh universe of `vessels` vessels, after the same untimed first steps
/// as RunnerStep.
double NanosecondsPerVesselStep(int vessels, int steps) {
    SettledLoop loop(vessels);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        loop.RunStep();
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / (static_cast<double>(steps) * vessels);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

/// The growth of the cost per vessel-step, 1000 and 10,000 vessels against
/// 10, in one run: the three universes are timed in turn, round after
/// round, so that a change in what else the machine runs (which moves these
/// figures by a fifth or more from minute to minute on a shared machine)
/// falls on all three alike. Counters: the medians over the rounds of each
/// universe's ns per vessel-step (ns_10, ns_1000, ns_10000) and of each
/// round's ratios (ratio_1000, ratio_10000).
void RunnerScaling(benchmark::State& state) {
    constexpr int kRounds = 7;
    // About a million vessel-steps per universe and round, and never fewer
    // than 50 steps.
    const auto stepsFor = [](int vessels) { return std::max(50, 1000000 / vessels); };
    std::vector<double> small;
    std::vector<double> thousand;
    std::vector<double> tenThousand;
    std::vector<double> ratioThousand;
    std::vector<double> ratioTenThousand;
    while (state.KeepRunning()) {
        for (int round = 0; round < kRounds; ++round) {
            const double a = NanosecondsPerVesselStep(10, stepsFor(10));
            const double b = NanosecondsPerVesselStep(1000, stepsFor(1000));
            const double c = NanosecondsPerVesselStep(10000, stepsFor(10000));
            small.push_back(a);
            thousand.push_back(b);
            tenThousand.push_back(c);
            ratioThousand.push_back(b / a);
            ratioTenThousand.push_back(c / a);
        }
    }
    state.counters["ns_10"] = Median(small);
    state.counters["ns_1000"] = Median(thousand);
    state.counters["ns_10000"] = Median(tenThousand);
    state.counters["ratio_1000"] = Median(ratioThousand);
    state.counters["ratio_10000"] = Median(ratioTenThousand);
}

BENCHMARK(RunnerScaling)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
