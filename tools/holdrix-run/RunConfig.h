// What a run is asked to do: the command line's options, and the settings
// that follow from them and the script together.
#pragma once

#include "Script.h"

#include <optional>
#include <string>
#include <vector>

namespace runner {

/// Step length when neither the command line nor the script gives one:
/// 60 steps per simulated second.
constexpr double kDefaultStep = 1.0 / 60.0;
/// Simulated seconds when neither gives a duration.
constexpr double kDefaultDuration = 10.0;
/// The most steps one run may take (a month of runs at a million steps/s).
constexpr double kMaxSteps = 1e12;

struct RunConfig {
    std::string scenario;            ///< empty: the script's
    std::string script;              ///< empty: none
    std::string root = ".";          ///< folder with Config/ and Modules/
    std::optional<double> duration;  ///< the command line's; wins over the script's
    std::optional<double> step;
    std::optional<bool> gravity;
    std::string output;              ///< final scenario; empty: not written
    std::string csv;                 ///< empty: none
    std::string values = "mass,pos,vel";  ///< of the CSV and the plot
    std::vector<std::string> csvVessels;  ///< empty: every vessel
    std::string svg;                 ///< empty: none
    std::vector<double> svgAt;       ///< times of further pictures (CarrierPictures.h)
    std::string plot;                ///< the plot of the values; empty: none
    std::string carrier;             ///< the carrier pictured; empty: the first carrier
    bool progress = true;            ///< a progress line when stderr is a terminal
};

/// The settings of one run.
struct RunSettings {
    std::string scenario;
    double duration = kDefaultDuration;
    double step = kDefaultStep;
    bool gravity = true;
};

/// Settings from the command line, then the script, then the defaults;
/// false with `error` when there is no scenario, a value is out of range or
/// an event lies after the end.
bool ResolveSettings(const RunConfig& config, const Script& script, RunSettings& settings, std::string& error);

}  // namespace runner
