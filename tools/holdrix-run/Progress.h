// A progress line on standard error while a run takes longer than a
// second, when standard error is a terminal; nothing otherwise.
#pragma once

#include <chrono>
#include <cstdio>

namespace runner {

class Progress {
public:
    /// `enabled`: whether a line may be shown at all; `total`: simulated
    /// seconds of the whole run.
    Progress(bool enabled, double total);
    ~Progress();

    /// After a step that reached simulation time `time`. Reads the clock
    /// only every few steps; allocates nothing.
    void Update(double time);
    /// Clears the line, if one was shown.
    void Finish();

    /// Whether standard error is a terminal.
    static bool StderrIsTerminal();

private:
    using Clock = std::chrono::steady_clock;
    bool enabled;
    double total;
    Clock::time_point start;
    Clock::time_point lastShown;
    unsigned calls = 0;
    bool shown = false;
};

}  // namespace runner
