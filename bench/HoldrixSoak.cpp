// A long run of a carrier whose payloads never rest, for a plain carrier and
// for a crewed carrier of the vessel module. Every 1000 steps each payload's
// slot is moved and turned, the payload is released and attached again and
// the slot put back; one payload is deleted by the simulator while attached
// and a new vessel of its name attached in its place; a jettison with no
// interval releases them all at once; then all payloads are deleted while
// attached, made anew and attached again. Each 1000 steps end in the same
// state, so nothing the library or the host makes may pile up:
// - the attachment points the host holds at the end equal those after the
//   first 1000 steps, and the heap in use is no higher (but for kHeapNoise);
// - whenever no payload is left, the carrier's empty mass is its own again
//   (within 1e-9 relative), the crewed carrier's with its crew member.
// Prints both figures, the steps per second and the largest relative
// empty-mass drift seen.
//
// Usage: holdrix_soak [steps]   (default 1000000, a multiple of 1000)
// Exit code 1 when a figure is off, 2 on a usage or set-up error.

#include "HeadlessHost.h"
#include "Holdrix.h"
#include "SoakCarriers.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#if defined(__GLIBC__)
#include <climits>
#include <malloc.h>
#include <unistd.h>
#endif

namespace {

constexpr int kPayloads = 20;
constexpr long long kDefaultSteps = 1000000;
/// The run repeats itself every kPeriod steps.
constexpr long long kPeriod = 1000;
constexpr double kStepLength = 0.02;
constexpr double kMassTolerance = 1e-9;
/// Bytes the heap in use may lie above its figure after the first period
/// without a leak: the crew kit starts its periodic search at a random
/// phase, and the heap it holds differs by a few hundred bytes with it. A
/// leak of one small block per period exceeds it within a run of 1e6 steps.
constexpr unsigned long long kHeapNoise = 1024;

/// Offsets within a period: each payload's own moves, 20 steps apart.
constexpr long long kFirstSlotWork = 20;
constexpr long long kSlotWorkSpacing = 20;
constexpr long long kDeleteOne = 500;
constexpr long long kReplaceOne = 503;
constexpr long long kJettisonAll = 600;
constexpr long long kAttachAllAfterJettison = 610;
constexpr long long kDeleteAll = 700;
constexpr long long kReplaceAll = 705;

/// Bytes of heap in use by the program; 0 where the C library cannot tell.
unsigned long long HeapInUse() {
#if defined(__GLIBC__)
    return static_cast<unsigned long long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

#if defined(__GLIBC__)
/// glibc counts the chunks it keeps in its per-thread caches and fast bins
/// as in use, so the heap figure rises by a few KB as those caches fill with
/// sizes the run has freed, with nothing held. glibc reads its tunables only
/// at start-up: the program starts itself again, once, with both turned off.
/// If that fails it runs on, and the figure includes the caches. Under
/// valgrind (whose allocator has no such caches) it does not restart: the
/// new program would run outside valgrind unless children are traced.
void RestartWithoutAllocatorCaches(char** argv) {
    constexpr const char* kRestarted = "HOLDRIX_SOAK_WITHOUT_ALLOCATOR_CACHES";
    const char* preload = std::getenv("LD_PRELOAD");
    if (std::getenv(kRestarted) != nullptr || (preload != nullptr && std::strstr(preload, "vgpreload") != nullptr)) {
        return;
    }
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return;
    }
    std::string tunables = "glibc.malloc.tcache_count=0:glibc.malloc.mxfast=0";
    if (const char* given = std::getenv("GLIBC_TUNABLES"); given != nullptr && *given != '\0') {
        tunables = std::string(given) + ":" + tunables;
    }
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0 || setenv(kRestarted, "1", 1) != 0) {
        return;
    }
    execv(self, argv);
}
#endif

long long StepsFromArguments(int argc, char** argv) {
    if (argc < 2) {
        return kDefaultSteps;
    }
    char* end = nullptr;
    const long long steps = std::strtoll(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || steps < kPeriod || steps % kPeriod != 0) {
        std::fprintf(stderr, "usage: holdrix_soak [steps, a multiple of %lld]\n", kPeriod);
        std::exit(2);
    }
    return steps;
}

/// A payload's mass: not a round number, so that sums round.
double PayloadMass(int i) { return 100.0 + 7.3 * i + 1.0 / 3.0; }

std::string PayloadName(int i) { return "Payload" + std::to_string(i); }

/// The slot's home point, and the one it is moved to for a while.
VECTOR3 HomePos(int i) { return VECTOR3{0.5 * i, 2.0, 0.0}; }
VECTOR3 MovedPos(int i) { return VECTOR3{0.5 * i, 2.5, -1.25}; }
constexpr VECTOR3 kSlotDir{0.0, 1.0, 0.0};
constexpr VECTOR3 kSlotRot{0.0, 0.0, 1.0};

/// One carrier's run and what it found.
class SoakRun {
public:
    explicit SoakRun(soak::SoakCarrier& carrier) : carrier_(carrier), vessel_(carrier.Vessel()) {}

    /// Runs `steps` steps; false when a figure is off.
    bool Run(long long steps) {
        if (!Setup()) {
            return false;
        }
        std::size_t pointsAfterFirst = 0;
        unsigned long long heapAfterFirst = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long long step = 1; step <= steps; ++step) {
            Act(step % kPeriod);
            simulationTime_ += kStepLength;
            carrier_.Step(simulationTime_, kStepLength);
            CheckEmptyMass(step);
            if (step == kPeriod) {
                pointsAfterFirst = headless::AttachmentPointCount();
                heapAfterFirst = HeapInUse();
                Report("first", step);
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Report("end", steps);
        std::printf("  payloads held at the end: %d of %d; checks with no payload: %lld\n",
                    Holdrix::GetPayloadsNumber(vessel_), kPayloads, emptyChecks_);
        std::printf("  %.0f steps per second (%lld steps in %.1f s)\n", static_cast<double>(steps) / seconds,
                    steps, seconds);
        std::printf("  largest relative empty-mass drift with no payload: %.3g (own empty mass %.6f kg)\n",
                    largestDrift_, carrier_.OwnEmptyMass());
        bool ok = !failed_;
        if (headless::AttachmentPointCount() != pointsAfterFirst) {
            std::printf("  FAIL: attachment points went from %zu to %zu\n", pointsAfterFirst,
                        headless::AttachmentPointCount());
            ok = false;
        }
        if (HeapInUse() > heapAfterFirst + kHeapNoise) {
            std::printf("  FAIL: heap in use went from %llu to %llu bytes\n", heapAfterFirst, HeapInUse());
            ok = false;
        }
        if (largestDrift_ > kMassTolerance) {
            std::printf("  FAIL: empty-mass drift beyond %g\n", kMassTolerance);
            ok = false;
        }
        if (emptyChecks_ == 0) {
            std::printf("  FAIL: no step without payloads\n");
            ok = false;
        }
        return ok;
    }

private:
    bool Setup() {
        Holdrix::SetMaximumPayloadsNumber(vessel_, kPayloads);
        for (int i = 0; i < kPayloads; ++i) {
            Holdrix::SetSlotAttachmentParams(vessel_, i, HomePos(i), kSlotDir, kSlotRot);
            if (!MakeAndAttach(i)) {
                std::printf("  FAIL: payload %d was not attached\n", i);
                return false;
            }
        }
        return true;
    }

    /// A new payload vessel named for slot `i`, beside the carrier, attached there.
    bool MakeAndAttach(int i) {
        headless::VesselSpec vesselSpec;
        vesselSpec.name = PayloadName(i);
        vesselSpec.emptyMass = PayloadMass(i);
        vessel_->GetGlobalPos(vesselSpec.globalPos);
        vessel_->GetGlobalVel(vesselSpec.globalVel);
        payloads_[i] = headless::CreateVessel(vesselSpec);
        return Attach(i);
    }

    bool Attach(int i) {
        if (Holdrix::AttachPayloadToSlot(vessel_, payloads_[i], i)) {
            return true;
        }
        std::printf("  FAIL: payload %d was not attached\n", i);
        failed_ = true;
        return false;
    }

    void Delete(int i) {
        if (!headless::DeleteVessel(payloads_[i])) {
            std::printf("  FAIL: payload %d could not be deleted\n", i);
            failed_ = true;
        }
        payloads_[i] = nullptr;
    }

    /// What happens before the step at `offset` within the period.
    void Act(long long offset) {
        const long long slotWorkEnd = kFirstSlotWork + kSlotWorkSpacing * kPayloads;
        if (offset >= kFirstSlotWork && offset < slotWorkEnd) {
            const int i = static_cast<int>((offset - kFirstSlotWork) / kSlotWorkSpacing);
            switch ((offset - kFirstSlotWork) % kSlotWorkSpacing) {
            case 0:
                Holdrix::SetSlotAttachmentParams(vessel_, i, MovedPos(i), kSlotDir, kSlotRot);
                break;
            case 2:
                Holdrix::SetSlotRotationAngles(vessel_, i, 0.3, -0.2, 0.5 + 0.01 * i);
                break;
            case 4:
                Holdrix::DetachPayloadByIndex(vessel_, i);
                break;
            case 6:
                Attach(i);
                break;
            case 8:
                Holdrix::SetSlotAttachmentParams(vessel_, i, HomePos(i), kSlotDir, kSlotRot);
                break;
            case 10:
                Holdrix::SetSlotRotationAngles(vessel_, i, 0.0, 0.0, 0.0);
                break;
            default:
                break;
            }
            return;
        }
        const int one = static_cast<int>(cycle_ % kPayloads);
        switch (offset) {
        case kDeleteOne:
            Delete(one);
            break;
        case kReplaceOne:
            MakeAndAttach(one);
            break;
        case kJettisonAll:
            Holdrix::SetDetachInterval(vessel_, 0.0);
            Holdrix::BeginDetachPayloads(vessel_);
            break;
        case kAttachAllAfterJettison:
            for (int i = 0; i < kPayloads; ++i) {
                Attach(i);
            }
            break;
        case kDeleteAll:
            for (int i = 0; i < kPayloads; ++i) {
                Delete(i);
            }
            break;
        case kReplaceAll:
            for (int i = 0; i < kPayloads; ++i) {
                MakeAndAttach(i);
            }
            ++cycle_;
            break;
        default:
            break;
        }
    }

    /// With no payload left the carrier weighs what it weighs alone, and
    /// the steps right after the jettison and the deletion have none left.
    void CheckEmptyMass(long long step) {
        const long long offset = step % kPeriod;
        const bool noneExpected = (offset > kJettisonAll && offset < kAttachAllAfterJettison) ||
                                  (offset > kDeleteAll && offset < kReplaceAll);
        const bool none = Holdrix::GetPayloadsNumber(vessel_) == 0;
        if (noneExpected && !none) {
            std::printf("  FAIL: step %lld: %d payloads left where none should be\n", step,
                        Holdrix::GetPayloadsNumber(vessel_));
            failed_ = true;
        }
        if (!none) {
            return;
        }
        ++emptyChecks_;
        const double own = carrier_.OwnEmptyMass();
        const double drift = std::fabs(vessel_->GetEmptyMass() - own) / own;
        if (drift > largestDrift_) {
            largestDrift_ = drift;
        }
    }

    void Report(const char* when, long long step) const {
        std::printf("  %-6s step %8lld: attachment points %zu, heap in use %llu bytes\n", when, step,
                    headless::AttachmentPointCount(), HeapInUse());
    }

    soak::SoakCarrier& carrier_;
    VESSEL* vessel_;
    ObjectHandle payloads_[kPayloads] = {};
    double simulationTime_ = 0.0;
    long long cycle_ = 0;
    long long emptyChecks_ = 0;
    double largestDrift_ = 0.0;
    bool failed_ = false;
};

bool RunCarrier(soak::SoakCarrier& carrier, long long steps) {
    std::printf("%s:\n", carrier.Label());
    const bool ok = SoakRun(carrier).Run(steps);
    std::printf("  %s\n", ok ? "ok" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    RestartWithoutAllocatorCaches(argv);
#endif
    const long long steps = StepsFromArguments(argc, argv);
    // The first line also gives stdout its buffer before the heap is measured.
    std::printf("holdrix_soak: %d payloads moved, turned, released, deleted and attached again, "
                "%lld steps per carrier\n",
                kPayloads, steps);
    bool ok = true;
    try {
        ok = RunCarrier(*soak::MakePlainCarrier(20000.0), steps) && ok;
        constexpr double kDefinitionMass = 8765.4321;
        const std::unique_ptr<soak::SoakCarrier> crewed = soak::MakeCrewedModuleCarrier(kDefinitionMass);
        const double expectedOwn = kDefinitionMass + soak::kDefaultMemberMass;
        if (std::fabs(crewed->OwnEmptyMass() - expectedOwn) > kMassTolerance * expectedOwn) {
            std::printf("crewed module carrier: FAIL: own empty mass %.6f kg, expected %.6f kg "
                        "(definition and crew member)\n",
                        crewed->OwnEmptyMass(), expectedOwn);
            ok = false;
        }
        ok = RunCarrier(*crewed, steps) && ok;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holdrix_soak: %s\n", e.what());
        return 2;
    }
    return ok ? 0 : 1;
}
