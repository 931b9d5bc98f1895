#include "RunConfig.h"

#include "Timeline.h"

#include <cmath>

namespace runner {
namespace {

/// The folder part of a path, with its separator; empty for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool ResolveSettings(const RunConfig& config, const Script& script, RunSettings& settings, std::string& error) {
    settings = RunSettings{};
    if (!config.scenario.empty()) {
        settings.scenario = config.scenario;
    } else if (script.scenario) {
        const std::string& named = *script.scenario;
        settings.scenario = !named.empty() && named[0] == '/' ? named : FolderOf(config.script) + named;
    } else {
        error = "no scenario: give one on the command line or as scenario in the script";
        return false;
    }
    settings.duration = config.duration.value_or(script.duration.value_or(kDefaultDuration));
    settings.step = config.step.value_or(script.step.value_or(kDefaultStep));
    settings.gravity = config.gravity.value_or(script.gravity.value_or(true));
    if (!(settings.duration >= 0.0) || !std::isfinite(settings.duration)) {
        error = "the duration must be a finite number of seconds, not negative";
        return false;
    }
    if (!(settings.step > 0.0) || !std::isfinite(settings.step)) {
        error = "the step length must be a finite number of seconds above 0";
        return false;
    }
    // The step count is a whole number the loop counts up to: a run beyond
    // it would not end in this life, and a count beyond a long long would
    // come out as nonsense.
    if (settings.duration / settings.step > kMaxSteps) {
        error = Format("the run would take %.3g steps (duration / step): at most %.0f; lengthen the step",
                       settings.duration / settings.step, kMaxSteps);
        return false;
    }
    for (const ScriptEvent& event : script.events) {
        if (event.time > settings.duration + 1e-9) {
            error = event.place.Text() + Format(": the event at t=%.2f lies after the end of the run (t=%.2f)",
                                                event.time, settings.duration);
            return false;
        }
    }
    return true;
}

}  // namespace runner
