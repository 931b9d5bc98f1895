#include "Expectations.h"

#include "ClassFallbacks.h"
#include "SavedLines.h"
#include "VesselValues.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace runner {
namespace {

/// Half a step of slack on times, so that "at 2.0" with 0.1 s steps means
/// the step that ends at 2.0 whatever the rounding.
constexpr double kTimeSlack = 1e-6;

std::string Trim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return std::string();
    }
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

/// The name of the vessel a ship-list line opens ("Name:Class" or "Name").
std::string ShipName(const std::string& line) {
    const std::size_t colon = line.find(':');
    return colon == std::string::npos ? line : line.substr(0, colon);
}

}  // namespace

std::string Expectation::Describe() const {
    const std::string on = vessel.empty() ? std::string() : " on " + vessel;
    switch (kind) {
    case ExpectKind::Event:
        return Format("\"%s\"%s by t=%.2f", text.c_str(), on.c_str(), time);
    case ExpectKind::Value:
        return Format("%s of %s = %g +- %g at t=%.2f", value.c_str(), vessel.c_str(), equals, tolerance, time);
    case ExpectKind::SavedLine:
        return Format("line \"%s\"%s in %s", text.c_str(), (vessel.empty() ? "" : (" of " + vessel).c_str()),
                      file.empty() ? "the final scenario" : file.c_str());
    case ExpectKind::NoFallback:
        return "no vessel of the plain class in place of its own";
    }
    return std::string();
}

bool ScenarioHoldsLine(const std::string& scenario, const std::string& line, const std::string& vessel) {
    const std::string wanted = Trim(line);
    std::istringstream in(scenario);
    std::string text;
    bool inShips = false;
    bool inVessel = vessel.empty();
    bool blockOpen = false;  // within the ship list: a vessel's block is open
    while (std::getline(in, text)) {
        const std::string trimmed = Trim(text);
        if (!vessel.empty()) {
            if (trimmed == "BEGIN_SHIPS") {
                inShips = true;
                continue;
            }
            if (trimmed == "END_SHIPS") {
                inShips = false;
                inVessel = false;
                continue;
            }
            if (inShips && !blockOpen) {
                blockOpen = true;
                inVessel = ShipName(trimmed) == vessel;
                continue;
            }
            if (inShips && trimmed == "END") {
                blockOpen = false;
                inVessel = false;
                continue;
            }
        }
        if (inVessel && trimmed == wanted) {
            return true;
        }
    }
    return false;
}

Expectations::Expectations(const std::vector<Expectation>& expectations)
    : expectations(expectations), judged(expectations.size()) {
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        if (expectations[i].kind == ExpectKind::Value) {
            valueOrder.push_back(i);
        }
    }
    std::stable_sort(valueOrder.begin(), valueOrder.end(), [&](std::size_t a, std::size_t b) {
        return expectations[a].time < expectations[b].time;
    });
}

void Expectations::JudgeValue(std::size_t i) {
    const Expectation& e = expectations[i];
    Judged& j = judged[i];
    j.done = true;
    double value = 0.0;
    if (!ReadValue(oapiGetVesselByName(e.vessel.c_str()), ValueIdOf(e.value), value)) {
        j.why = "there is no vessel " + e.vessel + " then";
        return;
    }
    j.met = std::fabs(value - e.equals) <= e.tolerance;
    if (!j.met) {
        j.why = Format("it is %.6g", value);
    }
}

void Expectations::ReadDueValues(double time) {
    while (nextValue < valueOrder.size() && expectations[valueOrder[nextValue]].time <= time + kTimeSlack) {
        JudgeValue(valueOrder[nextValue]);
        ++nextValue;
    }
}

int Expectations::FirstUnmet(const Timeline& timeline, const std::string& finalScenario,
                             const SavedScenarios& saved, std::string& why) {
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        const Expectation& e = expectations[i];
        Judged& j = judged[i];
        switch (e.kind) {
        case ExpectKind::Value:
            if (!j.done) {
                j.done = true;
                j.why = "the run ended before that time";
            }
            break;
        case ExpectKind::Event: {
            j.done = true;
            const auto& entries = timeline.Entries();
            j.met = std::any_of(entries.begin(), entries.end(), [&](const TimelineEntry& entry) {
                return entry.time <= e.time + kTimeSlack && (e.vessel.empty() || entry.vessel == e.vessel) &&
                       entry.what.find(e.text) != std::string::npos;
            });
            if (!j.met) {
                j.why = "no such entry in the timeline by then";
            }
            break;
        }
        case ExpectKind::NoFallback: {
            j.done = true;
            const auto& entries = timeline.Entries();
            const auto fell = std::find_if(entries.begin(), entries.end(), [](const TimelineEntry& entry) {
                return entry.what.find(kFallbackMark) != std::string::npos;
            });
            j.met = fell == entries.end();
            if (!j.met) {
                j.why = fell->vessel + ": " + fell->what;
            }
            break;
        }
        case ExpectKind::SavedLine: {
            j.done = true;
            const std::string* scenario = &finalScenario;
            if (!e.file.empty()) {
                const auto it = saved.find(e.file);
                if (it == saved.end()) {
                    j.why = "the script saved no " + e.file;
                    break;
                }
                scenario = &it->second;
            }
            j.met = ScenarioHoldsLine(*scenario, e.text, e.vessel);
            if (!j.met) {
                j.why = MissingLineWhy(*scenario, e.text, e.vessel);
            }
            break;
        }
        }
        if (!j.met) {
            why = j.why;
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace runner
