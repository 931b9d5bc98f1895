// A long run of one carrier with 100 payloads, in which one payload is
// released and attached again every 50 steps, as a user who keeps loading
// and unloading cargo would. Prints the simulator's attachment-point count
// and the heap in use after the first 1000 steps and at the end, and the
// steps per second. Nothing the library makes may pile up: both figures
// stay where they were after the first 1000 steps.
//
// Usage: holdrix_soak [steps]   (default 1000000)
// Exit code 1 when the point count grew.

#include "HeadlessHost.h"
#include "Holdrix.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kPayloads = 100;
constexpr long long kDefaultSteps = 1000000;
constexpr long long kReportAfter = 1000;
/// Steps from one release to the next; the payload returns halfway.
constexpr long long kCycleSteps = 50;
constexpr double kStepLength = 0.02;

/// The carrier's caps-reset callbacks, answered by the library itself.
class SoakCallbacks final : public HoldrixCallbacks {
public:
    VESSEL* carrier = nullptr;
    void DefineVehiclePMI() override { Holdrix::DefineVehiclePMI(carrier); }
    void DefineVehicleCS() override { Holdrix::DefineVehicleCS(carrier); }
};

/// Bytes of heap in use by the program; 0 where the C library cannot tell.
unsigned long long HeapInUse() {
#if defined(__GLIBC__)
    return static_cast<unsigned long long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

long long StepsFromArguments(int argc, char** argv) {
    if (argc < 2) {
        return kDefaultSteps;
    }
    char* end = nullptr;
    const long long steps = std::strtoll(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || steps < kReportAfter) {
        std::fprintf(stderr, "usage: holdrix_soak [steps >= %lld]\n", kReportAfter);
        std::exit(2);
    }
    return steps;
}

void Report(const char* when, long long step) {
    std::printf("%-10s step %10lld: attachment points %zu, heap in use %llu bytes\n", when, step,
                headless::AttachmentPointCount(), HeapInUse());
}

}  // namespace

int main(int argc, char** argv) {
    const long long steps = StepsFromArguments(argc, argv);
    // The first line also gives stdout its buffer before the heap is measured.
    std::printf("holdrix_soak: %d payloads, one released and attached again every %lld steps, "
                "%lld steps\n",
                kPayloads, kCycleSteps, steps);

    headless::Reset();
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Carrier";
    vesselSpec.emptyMass = 20000.0;
    vesselSpec.globalPos = VECTOR3{7.0e6, 0.0, 0.0};
    SoakCallbacks callbacks;
    callbacks.carrier = oapiGetVesselInterface(headless::CreateVessel(vesselSpec));
    VESSEL* carrier = callbacks.carrier;
    Holdrix::init_hx(carrier, &callbacks, 2, 2);
    Holdrix::SetMaximumPayloadsNumber(carrier, kPayloads);
    ObjectHandle payloads[kPayloads] = {};
    for (int i = 0; i < kPayloads; ++i) {
        vesselSpec.name = "Payload" + std::to_string(i);
        vesselSpec.emptyMass = 100.0;
        payloads[i] = headless::CreateVessel(vesselSpec);
        Holdrix::SetSlotAttachmentParams(carrier, i, VECTOR3{0.5 * i, 2.0, 0.0},
                                         VECTOR3{0.0, 1.0, 0.0}, VECTOR3{0.0, 0.0, 1.0});
        if (!Holdrix::AttachPayloadToSlot(carrier, payloads[i], i)) {
            std::fprintf(stderr, "payload %d was not attached\n", i);
            return 2;
        }
    }

    std::size_t pointsAfterFirst = 0;
    double simulationTime = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (long long step = 1; step <= steps; ++step) {
        const long long cycle = step / kCycleSteps;
        const int slot = static_cast<int>(cycle % kPayloads);
        if (step % kCycleSteps == 0) {
            Holdrix::DetachPayloadByIndex(carrier, slot);
        } else if (step % kCycleSteps == kCycleSteps / 2 && cycle > 0) {
            Holdrix::AttachPayloadToSlot(carrier, payloads[slot], slot);
        }
        simulationTime += kStepLength;
        Holdrix::clbkPreStep(carrier, simulationTime, kStepLength, 51544.5);
        headless::Step(kStepLength);
        Holdrix::clbkPostStep(carrier, simulationTime, kStepLength, 51544.5);
        if (step == kReportAfter) {
            pointsAfterFirst = headless::AttachmentPointCount();
            Report("first", step);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report("end", steps);
    std::printf("payloads held at the end: %d of %d\n", Holdrix::GetPayloadsNumber(carrier),
                kPayloads);
    std::printf("%.0f steps per second (%lld steps in %.1f s)\n",
                static_cast<double>(steps) / seconds, steps, seconds);
    const bool flat = headless::AttachmentPointCount() == pointsAfterFirst;

    Holdrix::delete_hx(carrier);
    headless::Reset();
    return flat ? 0 : 1;
}
