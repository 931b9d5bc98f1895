// holdrix-run: runs a scenario with the headless host and the real vessel
// modules, applies a script of timed events and reports what happened.
//
//   holdrix-run [SCENARIO] [--script FILE] [--root DIR] [--duration S]
//               [--step S] [-o FILE] [--csv FILE] [--plot FILE] [--values LIST]
//               [--svg FILE [--svg-at T]... [--carrier NAME]]
//
// Exit code 0: every expectation of the script holds; 1: one does not (it
// is named); 2: a usage or file problem.
#include "StepLoop.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    runner::RunConfig config;
    CLI::App app{"Runs a scenario headless with the real vessel modules and reports what happened."};
    app.add_option("scenario", config.scenario, "Scenario file (else the script's scenario)");
    app.add_option("-s,--script", config.script, "Script of timed events and expectations (TOML)")
        ->check(CLI::ExistingFile);
    app.add_option("-r,--root", config.root, "Folder with Config/Vessels/*.cfg and Modules/")
        ->check(CLI::ExistingDirectory);
    double duration = 0.0;
    double step = 0.0;
    auto* durationOption = app.add_option("-d,--duration", duration, "Simulated seconds to run");
    auto* stepOption = app.add_option("--step", step, "Step length in seconds (default 1/60)");
    bool noGravity = false;
    app.add_flag("--no-gravity", noGravity, "Run without the bodies' gravity");
    app.add_option("-o,--output", config.output, "Write the final scenario to FILE");
    auto* csvOption = app.add_option("--csv", config.csv, "Write chosen values per step to FILE");
    auto* plotOption = app.add_option("--plot", config.plot, "Draw the chosen values over time into FILE (SVG)");
    auto* valuesOption = app.add_option("--values", config.values,
                                        "Values of the CSV and the plot: mass, emptymass, propellant, pos, vel, "
                                        "force, moment, speed, radius, altitude, payloads, anim:N, pos.x ... "
                                        "(default mass,pos,vel)");
    auto* vesselsOption =
        app.add_option("--vessels", config.csvVessels, "Vessels of the CSV and the plot (default: all)")
            ->delimiter(',');
    auto* svgOption = app.add_option("--svg", config.svg, "Write a picture of a carrier to FILE");
    app.add_option("--svg-at", config.svgAt, "Also picture the carrier at T seconds (repeatable)")
        ->needs(svgOption)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--carrier", config.carrier, "The carrier pictured (default: the first)")->needs(svgOption);
    bool noProgress = false;
    app.add_flag("--no-progress", noProgress, "No progress line, even on a terminal");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : runner::kUsageOrFile;
    }
    if ((*valuesOption || *vesselsOption) && !*csvOption && !*plotOption) {
        std::fprintf(stderr, "holdrix-run: --values and --vessels need --csv or --plot\n");
        return runner::kUsageOrFile;
    }
    if (*durationOption) {
        config.duration = duration;
    }
    if (*stepOption) {
        config.step = step;
    }
    if (noGravity) {
        config.gravity = false;
    }
    config.progress = !noProgress;
    return runner::Run(config, stdout, stderr);
}
