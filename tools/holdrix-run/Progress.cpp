/*
 * Shows how far a run has got by rewriting a single stderr line, with counted calls and elapsed
 * time deciding when Update draws, and a flag telling Finish whether there is anything to wipe.
 */
#include "Progress.h"

#include <unistd.h>

namespace runner {
namespace {

constexpr unsigned kStepsPerClockRead = 64;
constexpr double kQuietSeconds = 1.0;
constexpr double kRedrawSeconds = 0.25;

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

Progress::Progress(bool enabled, double total)
    : enabled(enabled), total(total), start(Clock::now()), lastShown(start) {}

Progress::~Progress() {
    Finish();
}

bool Progress::StderrIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

void Progress::Update(double time) {
    // The count comes before the clock read, so 63 of 64 calls cost only an increment.
    if (!enabled || ++calls % kStepsPerClockRead != 0) {
        return;
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = Seconds(now - start);
    if (elapsed < kQuietSeconds || Seconds(now - lastShown) < kRedrawSeconds) {
        return;
    }
    lastShown = now;
    shown = true;
    // A run of zero length reads as 100% instead of dividing by zero.
    const double percent = total > 0.0 ? 100.0 * time / total : 100.0;
    std::fprintf(stderr, "\rholdrix-run: t=%.1f of %.1f s (%3.0f%%), %.0fx real time ", time, total, percent,
                 time / elapsed);
    std::fflush(stderr);
}

void Progress::Finish() {
    // Clearing the flag makes the destructor's second call harmless.
    if (shown) {
        std::fprintf(stderr, "\r%72s\r", "");
        std::fflush(stderr);
        shown = false;
    }
}

}  // namespace runner
