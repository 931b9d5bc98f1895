/*
 * Decides when a run's carrier is drawn and writes each picture to an SVG file. Check must succeed
 * first, since it settles which vessel Take draws. TakeDue, TakeAtSave and TakeFinal each choose a
 * file name and pass it to Take; without an SVG path they do nothing and succeed.
 */
#include "CarrierPictures.h"

#include "CarrierPicture.h"
#include "HeadlessHost.h"
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace runner {
namespace {

/// Pictures due at `time` or earlier are taken with the events due then;
/// the slack absorbs the rounding of summed step lengths.
constexpr double kDueSlack = 1e-9;

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the stream, so a failed last write still shows in the result.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

std::string PictureName(const std::string& svg, double time) {
    const std::string suffix = ".svg";
    // Both "out.svg" and "out" at 2.5 s give "out-t2.50.svg".
    const bool hasSuffix = svg.size() > suffix.size() && svg.compare(svg.size() - suffix.size(), suffix.size(), suffix) == 0;
    const std::string stem = hasSuffix ? svg.substr(0, svg.size() - suffix.size()) : svg;
    return stem + Format("-t%.2f", time) + suffix;
}

CarrierPictures::CarrierPictures(const RunConfig& config, VesselWatch& watch)
    : config(config), watch(watch), times(config.svgAt) {
    // TakeDue walks the times with a single index and relies on this order.
    std::sort(times.begin(), times.end());
}

bool CarrierPictures::Check(double duration, std::string& error) {
    if (config.svg.empty()) {
        return true;
    }
    for (double t : times) {
        if (!std::isfinite(t) || t < 0.0 || t > duration + kDueSlack) {
            error = Format("--svg-at %g lies outside the run (0 to %.2f s)", t, duration);
            return false;
        }
    }
    if (!config.carrier.empty()) {
        carrier = oapiGetVesselByName(config.carrier.c_str());
        if (carrier == nullptr) {
            error = "--carrier: there is no vessel " + config.carrier;
            return false;
        }
        return true;
    }
    // With no carrier named, the first watched vessel marked as one is pictured.
    for (const WatchedVessel& w : watch.Vessels()) {
        if (w.handle != nullptr && w.carrier) {
            carrier = w.handle;
            return true;
        }
    }
    error = "--svg: the scenario has no carrier";
    return false;
}

bool CarrierPictures::Take(const std::string& path, std::string& error) {
    // A name is written once in a run: times 1.001 and 1.004 share "-t1.00", and the first picture
    // stays.
    if (std::find(written.begin(), written.end(), path) != written.end()) {
        return true;
    }
    const std::string svg = CarrierPictureSvg(carrier);
    if (svg.empty()) {
        error = Format("--svg: the pictured vessel is gone at t=%.2f", headless::SimulationTime());
        return false;
    }
    if (!WriteText(path, svg)) {
        error = "cannot write " + path;
        return false;
    }
    written.push_back(path);
    watch.Tell("", "picture " + path);
    return true;
}

bool CarrierPictures::TakeDue(double time, std::string& error) {
    while (!config.svg.empty() && nextTime < times.size() && times[nextTime] <= time + kDueSlack) {
        // The name bears the time asked for, not the step's: 1.5 s with steps of 1 s is drawn at 2
        // s but named "-t1.50".
        if (!Take(PictureName(config.svg, times[nextTime]), error)) {
            return false;
        }
        ++nextTime;
    }
    return true;
}

bool CarrierPictures::TakeAtSave(double time, std::string& error) {
    return config.svg.empty() || Take(PictureName(config.svg, time), error);
}

bool CarrierPictures::TakeFinal(std::string& error) {
    return config.svg.empty() || Take(config.svg, error);
}

}  // namespace runner
