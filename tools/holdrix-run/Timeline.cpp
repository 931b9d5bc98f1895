/*
 * Keeps the entries of a run in order and prints each one as it is added, building the line with
 * Format, which copes with any length.
 */
#include "Timeline.h"

#include <cstdarg>

namespace runner {

std::string Format(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        return std::string();
    }
    // Up to 1023 characters fit the buffer beside the terminator; longer texts are formatted again
    // below.
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The first pass used up the argument list, so it is started anew.
    va_start(args, format);
    std::vsnprintf(&text[0], text.size(), format, args);
    va_end(args);
    // Drops the extra character that held the terminator.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Timeline::Line(const TimelineEntry& entry) {
    // A time that rounds to -0.00 prints as 0.00.
    const double time = entry.time < 0.005 && entry.time > -0.005 ? 0.0 : entry.time;
    return Format("t=%.2f  %s  %s", time, entry.vessel.c_str(), entry.what.c_str());
}

void Timeline::Add(double time, const std::string& vessel, const std::string& what) {
    entries.push_back(TimelineEntry{time, vessel.empty() ? "-" : vessel, what});
    if (out != nullptr) {
        std::fprintf(out, "%s\n", Line(entries.back()).c_str());
    }
}

}  // namespace runner
