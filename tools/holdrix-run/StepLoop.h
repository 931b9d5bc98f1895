// The runner's step loop, and the whole run around it.
#pragma once

#include "CsvWriter.h"
#include "Expectations.h"
#include "PlotWriter.h"
#include "RunConfig.h"
#include "VesselWatch.h"

#include <cstdio>

namespace runner {

/// Exit codes of a run.
constexpr int kAllHold = 0;
constexpr int kUnmet = 1;
constexpr int kUsageOrFile = 2;

/// One step of a run: the host's step, then the states the watch reads, the
/// values due, the recorded values (read once for the CSV row and the
/// plot). Allocates nothing when nothing happens. Null parts are left out.
class StepLoop {
public:
    StepLoop(VesselWatch& watch, Expectations* expectations, ValueColumns* values, CsvWriter* csv,
             PlotWriter* plot)
        : watch(watch), expectations(expectations), values(values), csv(csv), plot(plot) {}

    void RunStep(double stepLength);

private:
    VesselWatch& watch;
    Expectations* expectations;
    ValueColumns* values;
    CsvWriter* csv;
    PlotWriter* plot;
};

/// Runs what `config` asks: the timeline on `out`, messages on `err`.
/// Returns kAllHold, kUnmet (the first unmet expectation named on `err`) or
/// kUsageOrFile.
int Run(const RunConfig& config, std::FILE* out, std::FILE* err);

}  // namespace runner
