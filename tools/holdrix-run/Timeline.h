// The timeline of a run: one entry per thing that happened, in the order
// it happened, printed as it is added:
//   t=12.30  Hauler  released Probe-A from slot 2 at 0.50 m/s
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace runner {

struct TimelineEntry {
    double time;
    std::string vessel;  ///< the vessel it happened to, or "-" for the run itself
    std::string what;
};

class Timeline {
public:
    /// Entries are printed to `out` (null: kept only) as they come.
    explicit Timeline(std::FILE* out) : out(out) {}

    void Add(double time, const std::string& vessel, const std::string& what);
    const std::vector<TimelineEntry>& Entries() const { return entries; }

    /// The line of an entry, without its line end.
    static std::string Line(const TimelineEntry& entry);

private:
    std::FILE* out;
    std::vector<TimelineEntry> entries;
};

/// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace runner
