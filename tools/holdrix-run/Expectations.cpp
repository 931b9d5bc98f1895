/*
 * Judges a script's expectations in two phases and reports the first one unmet. During the run
 * ReadDueValues walks the value expectations in time order and stores each verdict, since a value
 * can only be read at its moment. After the run FirstUnmet judges the other kinds from the
 * timeline and the saved scenarios, and fails the values whose time never came. Both phases share
 * the judged list, which runs parallel to the script's expectations, so verdicts are returned in
 * script order although values are read by time.
 */
#include "Expectations.h"

#include "ClassFallbacks.h"
#include "SavedLineIndex.h"
#include "SavedLines.h"
#include "TextMatcher.h"
#include "VesselValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <unordered_map>

namespace runner {
namespace {

/// Half a step of slack on times, so that "at 2.0" with 0.1 s steps means
/// the step that ends at 2.0 whatever the rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// An event "door open" on Probe-A at 12.5 reads: "door open" on Probe-A by t=12.50. The vessel
// part is left out when the expectation names none.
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

Expectations::Expectations(const std::vector<Expectation>& expectations)
    : expectations(expectations), judged(expectations.size()) {
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        if (expectations[i].kind == ExpectKind::Value) {
            valueOrder.push_back(i);
        }
    }
    // Indices are sorted, not the expectations, so script positions stay valid for judged. The
    // stable sort keeps script order among equal times.
    std::stable_sort(valueOrder.begin(), valueOrder.end(), [&](std::size_t a, std::size_t b) {
        return expectations[a].time < expectations[b].time;
    });
}

void Expectations::JudgeValue(std::size_t i) {
    const Expectation& e = expectations[i];
    Judged& j = judged[i];
    j.done = true;
    double value = 0.0;
    // The vessel is looked up by name at this moment, so one that has been deleted or not yet
    // created by then makes the expectation fail with its own reason.
    if (!ReadValue(oapiGetVesselByName(e.vessel.c_str()), ValueIdOf(e.value), value)) {
        j.why = "there is no vessel " + e.vessel + " then";
        return;
    }
    // The tolerance is inclusive, and a NaN value fails the comparison. With 10 +- 0.5 expected, a
    // value of 10.6 is off by 0.6 and is unmet, with "it is 10.6" as the reason.
    j.met = std::fabs(value - e.equals) <= e.tolerance;
    if (!j.met) {
        j.why = Format("it is %.6g", value);
    }
}

void Expectations::ReadDueValues(double time) {
    // Stops at the first value not yet due, which is enough because the order is by time;
    // nextValue only moves forward, so each value is judged once. With values due at 2.0 and 5.0,
    // a step ending at 1.9999999 judges the first, as 2.0 lies within the slack, and leaves the
    // second.
    while (nextValue < valueOrder.size() && expectations[valueOrder[nextValue]].time <= time + kTimeSlack) {
        JudgeValue(valueOrder[nextValue]);
        ++nextValue;
    }
}

namespace {

/// For every event expectation, the earliest time of a timeline entry that
/// holds its text (on its vessel, when it names one), found in one pass
/// over the timeline; infinity when no entry does.
std::vector<double> EarliestEntries(const std::vector<Expectation>& expectations, const Timeline& timeline) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    TextMatcher matcher;
    std::unordered_map<std::string, int> vesselIds;  // the vessels expectations name
    std::vector<int> textOf(expectations.size(), -1);
    std::vector<int> vesselOf(expectations.size(), -1);
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        const Expectation& e = expectations[i];
        if (e.kind != ExpectKind::Event) {
            continue;
        }
        textOf[i] = matcher.Add(e.text);
        if (!e.vessel.empty()) {
            vesselOf[i] = vesselIds.emplace(e.vessel, static_cast<int>(vesselIds.size())).first->second;
        }
    }
    matcher.Build();
    const auto texts = static_cast<std::size_t>(matcher.Count());
    // Per text: the earliest entry on any vessel, and on each vessel that
    // an expectation of that text names.
    std::vector<double> anyVessel(texts, kNever);
    std::unordered_map<std::uint64_t, double> onVessel;
    // Packs the pair into one number, the text in the upper 32 bits: text 3 on vessel 1 gives 3 *
    // 2^32 + 1, so different pairs cannot collide.
    const auto key = [](int text, int vessel) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(text)) << 32) |
               static_cast<std::uint32_t>(vessel);
    };
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        if (vesselOf[i] >= 0) {
            // Every wanted pair is entered before the scan. The scan can then skip pairs nobody
            // asked for, and the at() lookup below finds its key even when no entry matched.
            onVessel.emplace(key(textOf[i], vesselOf[i]), kNever);
        }
    }
    for (const TimelineEntry& entry : timeline.Entries()) {
        const auto named = vesselIds.find(entry.vessel);
        // An entry on a vessel no expectation names gets -1 and counts only towards the earliest
        // time on any vessel.
        const int vessel = named != vesselIds.end() ? named->second : -1;
        matcher.Scan(entry.what, [&](int text) {
            double& any = anyVessel[static_cast<std::size_t>(text)];
            if (entry.time < any) {
                any = entry.time;
            }
            if (vessel >= 0) {
                const auto wanted = onVessel.find(key(text, vessel));
                if (wanted != onVessel.end() && entry.time < wanted->second) {
                    wanted->second = entry.time;
                }
            }
        });
    }
    std::vector<double> earliest(expectations.size(), kNever);
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        if (textOf[i] >= 0) {
            earliest[i] = vesselOf[i] < 0 ? anyVessel[static_cast<std::size_t>(textOf[i])]
                                          : onVessel.at(key(textOf[i], vesselOf[i]));
        }
    }
    return earliest;
}

}  // namespace

int Expectations::FirstUnmet(const Timeline& timeline, const std::string& finalScenario,
                             const SavedScenarios& saved, std::string& why) {
    // Each timeline and scenario is read once for all expectations.
    const std::vector<double> earliest = EarliestEntries(expectations, timeline);
    const auto& entries = timeline.Entries();
    const auto fallback = std::find_if(entries.begin(), entries.end(), [](const TimelineEntry& entry) {
        return entry.what.find(kFallbackMark) != std::string::npos;
    });
    // Keyed by the scenario's address, so each text is indexed once, on first use, however many
    // lines are expected in it. The strings must stay in place during the call.
    std::map<const std::string*, SavedLineIndex> lineIndexes;
    const auto holds = [&](const std::string& scenario, const Expectation& e) {
        auto it = lineIndexes.find(&scenario);
        if (it == lineIndexes.end()) {
            it = lineIndexes.emplace(&scenario, SavedLineIndex(scenario)).first;
        }
        return it->second.Holds(e.text, e.vessel);
    };
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        const Expectation& e = expectations[i];
        Judged& j = judged[i];
        switch (e.kind) {
        case ExpectKind::Value:
            // Not judged so far means that ReadDueValues was never called with a late enough time;
            // met is still false, so the expectation fails.
            if (!j.done) {
                j.done = true;
                j.why = "the run ended before that time";
            }
            break;
        case ExpectKind::Event:
            j.done = true;
            // Infinity stands for no entry at all and fails here whatever the finite time
            // expected.
            j.met = earliest[i] <= e.time + kTimeSlack;
            if (!j.met) {
                j.why = "no such entry in the timeline by then";
            }
            break;
        case ExpectKind::NoFallback:
            j.done = true;
            j.met = fallback == entries.end();
            if (!j.met) {
                j.why = fallback->vessel + ": " + fallback->what;
            }
            break;
        case ExpectKind::SavedLine: {
            j.done = true;
            const std::string* scenario = &finalScenario;
            if (!e.file.empty()) {
                const auto it = saved.find(e.file);
                if (it == saved.end()) {
                    j.why = "the script saved no " + e.file;
                    // Leaves the switch with met still false, so the missing file is reported
                    // below.
                    break;
                }
                scenario = &it->second;
            }
            j.met = holds(*scenario, e);
            if (!j.met) {
                j.why = MissingLineWhy(*scenario, e.text, e.vessel);
            }
            break;
        }
        }
        // The first failure ends the loop, and later expectations stay unjudged.
        if (!j.met) {
            why = j.why;
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace runner
