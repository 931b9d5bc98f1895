/*
 * Carries out a whole run and turns its outcome into an exit code. Run reads the script, settles
 * the settings, loads the scenario, then alternates between applying due events and one RunStep,
 * and finally writes the outputs and tests the expectations. The watch reports into the timeline,
 * which the expectations are tested against at the end. Once the watch has started, the ways out
 * of Run stop it and reset the host, in that order; a new early return has to do the same.
 */
#include "StepLoop.h"

#include "CarrierPictures.h"
#include "HeadlessHost.h"
#include "Progress.h"
#include "ScriptActions.h"
#include "ScriptReader.h"

#include <cmath>
#include <fstream>

namespace runner {
namespace {

/// Events due at `time` or earlier are carried out before the step that
/// starts there; the slack absorbs the rounding of summed step lengths.
constexpr double kDueSlack = 1e-9;

// Returns the exit code as well, so that a caller can report and leave in one statement.
int Problem(std::FILE* err, const std::string& what) {
    std::fprintf(err, "holdrix-run: %s\n", what.c_str());
    return kUsageOrFile;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may reach the disk only on closing, so the stream is closed before its state
    // is tested; a full disk would otherwise go unseen.
    out.close();
    return static_cast<bool>(out);
}

std::string FocusName() {
    VESSEL* focus = oapiGetFocusInterface();
    return focus != nullptr ? focus->GetName() : "none";
}

}  // namespace

// The order matters: the watch takes in the new state first, because the values are read through
// it, and the values are read before the CSV row and the plot point that use them. The time is
// taken after the step, so it is the step's end.
void StepLoop::RunStep(double stepLength) {
    headless::Step(stepLength);
    watch.StepEnded();
    const double time = headless::SimulationTime();
    if (expectations != nullptr) {
        expectations->ReadDueValues(time);
    }
    if (values != nullptr) {
        values->Read(watch);
    }
    if (csv != nullptr) {
        csv->WriteRow(time);
    }
    if (plot != nullptr) {
        plot->Add(time);
    }
}

int Run(const RunConfig& config, std::FILE* out, std::FILE* err) {
    Script script;
    std::string error;
    // Without a script path the default Script stands, and the run is made from the configuration
    // alone.
    if (!config.script.empty() && !ReadScript(config.script, script, error)) {
        return Problem(err, error);
    }
    RunSettings settings;
    if (!ResolveSettings(config, script, settings, error)) {
        return Problem(err, error);
    }
    const bool recordsValues = !config.csv.empty() || !config.plot.empty();
    // Needs no vessels, so a misspelt value name is told before the scenario is loaded.
    if (recordsValues && !ValueColumns::CheckValues(config.values, error)) {
        return Problem(err, error);
    }

    headless::SetRootDirectory(config.root.c_str());
    if (!headless::LoadScenarioFile(settings.scenario.c_str(), &error)) {
        // The host's message names the file already.
        return Problem(err, error.find(settings.scenario) == std::string::npos ? settings.scenario + ": " + error
                                                                                : error);
    }
    headless::SetGravity(settings.gravity);

    Timeline timeline(out);
    VesselWatch watch(timeline);
    watch.Tell("", Format("scenario %s: %u vessels, focus %s, %.2f s in steps of %g s%s", settings.scenario.c_str(),
                          oapiGetVesselCount(), FocusName().c_str(), settings.duration, settings.step,
                          settings.gravity ? ", gravity on" : ""));
    watch.Start();

    ValueColumns values;
    CsvWriter csv;
    PlotWriter plot;
    CarrierPictures pictures(config, watch);
    // The order counts here too: Choose sets up the columns that the CSV file is opened with.
    // Parts that were not asked for are skipped by the short circuit.
    if ((recordsValues && !values.Choose(config.values, config.csvVessels, watch, error)) ||
        (!config.csv.empty() && !csv.Open(config.csv, values, error)) || !pictures.Check(settings.duration, error)) {
        watch.Stop();
        headless::Reset();
        return Problem(err, error);
    }
    // RunStep adds points only after a step, so the values at the start are read and added here.
    if (!config.plot.empty()) {
        plot.Start(values, settings.duration);
        values.Read(watch);
        plot.Add(headless::SimulationTime());
    }
    Expectations expectations(script.expectations);
    StepLoop loop(watch, &expectations, recordsValues ? &values : nullptr, config.csv.empty() ? nullptr : &csv,
                  config.plot.empty() ? nullptr : &plot);
    SavedScenarios saved;
    Progress progress(config.progress && Progress::StderrIsTerminal(), settings.duration);

    // Rounded, because the quotient may fall just short: 0.3 / 0.1 gives 2.9999999999999996, which
    // truncation would make 2 steps. A duration that is no multiple of the step is not met
    // exactly: 1.0 in steps of 0.3 makes 3 steps and ends at 0.9.
    const long long steps = std::llround(settings.duration / settings.step);
    std::size_t nextEvent = 0;
    // Applies the events due by `time`, then takes the pictures due; false leaves the reason in
    // `error`. `nextEvent` lives outside and only moves forward, so an event is applied once. With
    // a step of 0.1, an event at 0.25 is passed over at 0.2 and applied at 0.3.
    auto applyDue = [&](double time) {
        bool applied = false;
        while (nextEvent < script.events.size() && script.events[nextEvent].time <= time + kDueSlack) {
            const ScriptEvent& event = script.events[nextEvent];
            // The picture belonging to a save is taken right after it, before a later event can
            // change the scene.
            if (!ApplyEvent(event, watch, saved, error) ||
                (event.kind == ActionKind::Save && !pictures.TakeAtSave(event.time, error))) {
                return false;
            }
            applied = true;
            ++nextEvent;
        }
        // One check for the whole batch, before the next step starts.
        if (applied) {
            watch.CheckStates();
        }
        return pictures.TakeDue(time, error);
    };
    int result = kAllHold;
    for (long long i = 0; i < steps && result == kAllHold; ++i) {
        // The time the step starts at, counted rather than summed.
        if (!applyDue(static_cast<double>(i) * settings.step)) {
            result = kUsageOrFile;
            break;
        }
        loop.RunStep(settings.step);
        progress.Update(headless::SimulationTime());
    }
    // The loop ends with the start of the last step, 39.9 for 40 s in steps of 0.1, so events and
    // pictures at the very end need this call.
    if (result == kAllHold && !applyDue(settings.duration)) {
        result = kUsageOrFile;
    }
    progress.Finish();
    if (result != kAllHold) {
        watch.Stop();
        headless::Reset();
        return Problem(err, error);
    }
    watch.Tell("", Format("end of run, focus %s", FocusName().c_str()));

    // Taken while the scenario is still loaded; it serves both the output file and the
    // expectations on saved lines.
    const std::string finalScenario = headless::SaveScenario();
    if (!config.output.empty() && !WriteText(config.output, finalScenario)) {
        result = Problem(err, "cannot write " + config.output);
    }
    if (result == kAllHold && !pictures.TakeFinal(error)) {
        result = Problem(err, error);
    }
    if (!config.plot.empty() && result == kAllHold && !WriteText(config.plot, plot.Svg())) {
        result = Problem(err, "cannot write " + config.plot);
    }
    // Close stands first in the condition so that it runs even after an earlier failure. The first
    // failure is the one reported.
    if (!csv.Close() && result == kAllHold) {
        result = Problem(err, "cannot write " + config.csv);
    }
    if (result == kAllHold) {
        std::string why;
        // The index refers to script.expectations, the list `expectations` was built from; a
        // negative one means that all hold.
        const int unmet = expectations.FirstUnmet(timeline, finalScenario, saved, why);
        if (unmet >= 0) {
            const Expectation& e = script.expectations[static_cast<std::size_t>(unmet)];
            std::fprintf(err, "holdrix-run: %s: unmet expectation: %s: %s\n", e.place.Text().c_str(),
                         e.Describe().c_str(), why.c_str());
            result = kUnmet;
        }
    }
    std::fflush(out);
    watch.Stop();
    headless::Reset();
    return result;
}

}  // namespace runner
