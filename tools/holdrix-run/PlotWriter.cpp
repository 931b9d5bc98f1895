/*
 * Records the chosen values over a run in a fixed number of time buckets and draws them as an SVG
 * with one panel per value and one line per vessel. Start sizes the buckets and must come before
 * Add, which folds the current row into the bucket of its time by keeping the lowest and highest
 * value. Svg then groups the columns into panels, turns buckets back into points with Points, fits
 * a range, unit and ticks to each panel, and thins the lines before writing them. Memory depends
 * on the number of columns, not on the number of steps.
 */
#include "PlotWriter.h"

#include "LabelPlacer.h"
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runner {
namespace {

// Close to one bucket per pixel of the plot, which is 720 - 76 - 16 = 628 px wide. As each bucket
// keeps both extremes, a short spike survives however many steps fall into it.
constexpr std::size_t kBuckets = 600;
constexpr double kWidth = 720.0;
constexpr double kLeft = 76.0;    // room for the value ticks
constexpr double kRight = 16.0;
constexpr double kTop = 34.0;     // room for the panel's title and key
constexpr double kPlotHeight = 130.0;
constexpr double kBottom = 40.0;  // room for the time ticks and their label
constexpr double kPanelHeight = kTop + kPlotHeight + kBottom;

/// A value range narrower than this (absolute, and relative to the values)
/// is drawn as a flat line: what is left is the rounding of sums.
constexpr double kLeastSpan = 1e-6;
// The larger of the two limits applies: near zero it is 1e-6, while for values around 1e9 a span
// below 1 already counts as flat.
constexpr double kLeastRelativeSpan = 1e-9;
/// Points closer than this to the line through their neighbours are left
/// out of a drawn line, px.
constexpr double kStraightEnough = 0.2;

// Svg picks from these with a literal modulus of 8, which must change together with the number of
// colours. From the ninth vessel on the colours repeat.
constexpr const char* kColours[] = {"#1f5fbf", "#d0451b", "#2a9d3a", "#8e44ad", "#b8860b", "#17a2b8",
                                    "#c2185b", "#555555"};

/// A round tick step, 1, 2 or 5 times a power of ten, for about `count`
/// steps over `range`.
double TickStep(double range, int count) {
    // The range must be above zero, as its logarithm is taken. For a range of 500 and a count of
    // 8, raw is 62.5 and power 10; 10, 20 and 50 are too small, so the step is 100 and there are
    // fewer ticks than asked for. The small factor keeps a raw step that is round but for rounding
    // from being pushed up to the next one.
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power * 1.0000001) {
            return m * power;
        }
    }
    return 10.0 * power;
}

/// Decimals a tick label of `step` needs.
int DecimalsFor(double step) {
    // A step of 0.5 needs one decimal, 0.02 two and 20 none. The 1e-9 guards exact powers of ten:
    // if the logarithm of 0.001 came out just below -3, floor would give -4 and one decimal too
    // many.
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

/// The unit values are shown in, and the factor they are divided by.
struct ShownUnit {
    double factor;
    std::string name;
};

// Values below 1e4 keep their unit, as do values without one. 25000 kg gives one group of
// thousands and is shown as 25 t, 2.5e6 N gives two and is shown as 2.5 MN. The cap at 3 keeps the
// index inside both name tables.
ShownUnit UnitFor(const std::string& unit, double largest) {
    if (unit.empty() || largest < 1e4) {
        return {1.0, unit};
    }
    const int thousands = std::min(3, static_cast<int>(std::floor(std::log10(largest) / 3.0)));
    const double factor = std::pow(1000.0, thousands);
    if (unit == "kg") {
        static const char* const kMasses[] = {"kg", "t", "kt", "Mt"};
        return {factor, kMasses[thousands]};
    }
    static const char* const kPrefixes[] = {"", "k", "M", "G"};
    return {factor, kPrefixes[thousands] + unit};
}

/// The panel a column belongs to: its value's name, the state of an
/// animation shown with its position.
std::string PanelOf(const ValueColumn& column) {
    // "anim:X.pos" belongs to panel "anim:X"; any other value names its own panel, so the same
    // value of several vessels shares one.
    const std::string& v = column.value;
    if (v.rfind("anim:", 0) == 0 && v.size() > 4 && v.compare(v.size() - 4, 4, ".pos") == 0) {
        return v.substr(0, v.size() - 4);
    }
    return v;
}

// Leaves out the state columns of animations, which therefore get no line and no key entry.
bool Plotted(const ValueColumn& column) {
    const std::string& v = column.value;
    return !(v.rfind("anim:", 0) == 0 && v.size() > 6 && v.compare(v.size() - 6, 6, ".state") == 0);
}

using Pixels = std::vector<std::pair<double, double>>;

/// Distance of `p` from the line through `a` and `b`, px.
double OffLine(const std::pair<double, double>& p, const std::pair<double, double>& a,
               const std::pair<double, double>& b) {
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Without this a line whose two ends coincide would divide by zero; the distance to that
    // single point is used instead.
    if (length == 0.0) {
        return std::hypot(p.first - a.first, p.second - a.second);
    }
    // The cross product divided by the length: the point (5, 3) lies |10 * 3 - 0 * 5| / 10 = 3 px
    // off the line from (0, 0) to (10, 0).
    return std::fabs(dx * (p.second - a.second) - dy * (p.first - a.first)) / length;
}

/// Marks in `keep` the points of run[first..last] that a line through the
/// kept ones needs so that none of the others lies off it by more than
/// kStraightEnough (the Douglas-Peucker simplification).
void MarkNeeded(const Pixels& run, std::size_t first, std::size_t last, std::vector<bool>& keep) {
    // Spans still to be checked are kept on a list instead of recursing, so a long line cannot
    // exhaust the call stack. The caller has already marked both ends.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        double farthest = 0.0;
        std::size_t at = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double off = OffLine(run[i], run[from], run[to]);
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        // The farthest point lies strictly between the ends, so both halves are shorter than the
        // span and the loop ends. For (0, 0), (10, 5), (20, 0) the middle point is 5 px off and is
        // kept; at 0.1 px off it would be dropped.
        if (farthest > kStraightEnough) {
            keep[at] = true;
            spans.emplace_back(from, at);
            spans.emplace_back(at, to);
        }
    }
}

/// The points of a line in picture coordinates, split at its gaps, without
/// the points a straight line through the others already passes.
template <typename X, typename Y>
std::vector<Pixels> Straightened(const std::vector<std::pair<double, double>>& points, X x, Y y) {
    std::vector<Pixels> runs;
    Pixels run;
    // Closes the current run: its two ends are kept in any case, so thinning shortens neither the
    // line nor its gaps. An empty run is ignored, which makes a gap at the start or end harmless.
    auto finish = [&]() {
        if (run.empty()) {
            return;
        }
        std::vector<bool> keep(run.size(), false);
        keep.front() = true;
        keep.back() = true;
        MarkNeeded(run, 0, run.size() - 1, keep);
        Pixels kept;
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (keep[i]) {
                kept.push_back(run[i]);
            }
        }
        runs.push_back(kept);
        run.clear();
    };
    for (const auto& point : points) {
        if (std::isnan(point.second)) {
            finish();
        } else {
            run.emplace_back(x(point.first), y(point.second));
        }
    }
    // The last run has no gap after it to close it.
    finish();
    return runs;
}

}  // namespace

void PlotWriter::Start(const ValueColumns& columns, double runDuration) {
    values = &columns;
    duration = runDuration;
    const Bucket empty{0.0, 0.0, 0.0, 0.0, false};
    // The buckets lie column by column, so bucket 5 of column 2 is at 2 * 600 + 5 = 1205. Add and
    // Points use the same formula. The columns are kept by pointer and must stay alive until Svg
    // has run.
    buckets.assign(columns.Columns().size() * kBuckets, empty);
}

std::size_t PlotWriter::BucketOf(double time) const {
    if (!(duration > 0.0)) {
        return 0;
    }
    // In a run of 100 s, time 50 falls into bucket 300. Time 100 would give 600, one past the end,
    // and is put into 599, as is any later time; times before 0 go into bucket 0.
    const double at = std::floor(time / duration * static_cast<double>(kBuckets));
    return at <= 0.0 ? 0 : std::min(kBuckets - 1, static_cast<std::size_t>(at));
}

void PlotWriter::Add(double time) {
    if (values == nullptr) {
        return;
    }
    const std::vector<double>& row = values->Row();
    const std::size_t b = BucketOf(time);
    for (std::size_t c = 0; c < row.size(); ++c) {
        const double v = row[c];
        // A NaN leaves its bucket untouched, so a bucket that sees nothing else stays unused and
        // becomes a gap.
        if (std::isnan(v)) {
            continue;
        }
        Bucket& bucket = buckets[c * kBuckets + b];
        // The first value is both extremes. Later ones replace an extreme only when strictly
        // beyond it, so the stored time is the first at which it was reached.
        if (!bucket.used) {
            bucket = Bucket{v, v, time, time, true};
            continue;
        }
        if (v < bucket.low) {
            bucket.low = v;
            bucket.lowTime = time;
        }
        if (v > bucket.high) {
            bucket.high = v;
            bucket.highTime = time;
        }
    }
}

std::vector<std::pair<double, double>> PlotWriter::Points(std::size_t column) const {
    std::vector<std::pair<double, double>> points;
    const double gap = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t b = 0; b < kBuckets; ++b) {
        const Bucket& bucket = buckets[column * kBuckets + b];
        if (!bucket.used) {
            // Adds one NaN point for a whole stretch of unused buckets and none before the first
            // value. Its time of 0 is never drawn, because Straightened drops NaN points and only
            // splits the line there.
            if (!points.empty() && !std::isnan(points.back().second)) {
                points.emplace_back(0.0, gap);
            }
            continue;
        }
        // The two extremes are emitted in the order they occurred, so the line never runs back in
        // time. When both have the same time, as with a single value, one point is enough.
        if (bucket.lowTime <= bucket.highTime) {
            points.emplace_back(bucket.lowTime, bucket.low);
            if (bucket.highTime != bucket.lowTime) {
                points.emplace_back(bucket.highTime, bucket.high);
            }
        } else {
            points.emplace_back(bucket.highTime, bucket.high);
            points.emplace_back(bucket.lowTime, bucket.low);
        }
    }
    return points;
}

std::string PlotWriter::Svg() const {
    // Panels in the order their values were named; one line per vessel.
    std::vector<std::string> panels;
    std::vector<std::vector<std::size_t>> members;
    // The conditional yields a temporary, a copy of the columns or an empty list, and the
    // reference keeps it alive to the end of the function. Without columns the picture is blank.
    const std::vector<ValueColumn>& columns = values != nullptr ? values->Columns() : std::vector<ValueColumn>();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!Plotted(columns[c])) {
            continue;
        }
        const std::string panel = PanelOf(columns[c]);
        const auto it = std::find(panels.begin(), panels.end(), panel);
        if (it == panels.end()) {
            panels.push_back(panel);
            members.push_back({c});
        } else {
            members[static_cast<std::size_t>(it - panels.begin())].push_back(c);
        }
    }
    // At least one panel's height, so that a picture without panels still has an area. Three
    // panels of 204 px give 612 px.
    const double height = std::max(1.0, static_cast<double>(panels.size())) * kPanelHeight;
    std::string svg = Format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                             "viewBox=\"0 0 %.0f %.0f\" font-family=\"sans-serif\" font-size=\"11\">\n"
                             "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
                             kWidth, height, kWidth, height);
    const double plotWidth = kWidth - kLeft - kRight;
    const double endTime = duration > 0.0 ? duration : 1.0;
    const double timeStep = TickStep(endTime, 8);
    const int timeDecimals = DecimalsFor(timeStep);
    for (std::size_t p = 0; p < panels.size(); ++p) {
        const double top = static_cast<double>(p) * kPanelHeight + kTop;
        const double bottom = top + kPlotHeight;
        std::vector<std::vector<std::pair<double, double>>> lines;
        // Starts from an inverted infinite range that any value narrows. If low is still infinite
        // after the loop, no vessel had a value in this panel.
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (std::size_t c : members[p]) {
            lines.push_back(Points(c));
            for (const auto& point : lines.back()) {
                if (!std::isnan(point.second)) {
                    low = std::min(low, point.second);
                    high = std::max(high, point.second);
                }
            }
        }
        const ValueColumn& first = columns[members[p].front()];
        const bool isAnimation = panels[p].rfind("anim:", 0) == 0;
        // Animations always show at least 0 to 1 and get no margin, so their panels can be
        // compared; a position outside widens the range.
        if (isAnimation) {
            low = std::min(0.0, std::isfinite(low) ? low : 0.0);
            high = std::max(1.0, std::isfinite(high) ? high : 1.0);
        } else if (!std::isfinite(low)) {
            low = 0.0;
            // A flat line needs an artificial range, since the scale below divides by its width. A
            // constant 1000 is drawn within 900 to 1100 and a constant 0 within -1 to 1, in both
            // cases at mid-height.
            high = 1.0;
        } else if (high - low < std::max(kLeastSpan, kLeastRelativeSpan * std::max(std::fabs(low), std::fabs(high)))) {
            // Flat, or flat but for the rounding of sums: drawn as flat.
            low = (low + high) / 2;
            high = low;
            const double pad = std::fabs(low) >= kLeastSpan ? std::fabs(low) * 0.1 : 1.0;
            low -= pad;
            high += pad;
        } else {
            // A margin of 5% on each side keeps the line off the frame: 0 to 100 becomes -5 to
            // 105.
            const double pad = (high - low) * 0.05;
            low -= pad;
            high += pad;
        }
        // One unit serves the whole panel, taken from its first column and chosen from the range
        // with its margin. Masses from 0 to 9800 kg reach 10290 with it and are therefore shown in
        // t.
        const ShownUnit unit = UnitFor(first.unit, std::max(std::fabs(low), std::fabs(high)));
        const double shownLow = low / unit.factor;
        const double shownHigh = high / unit.factor;
        const double valueStep = TickStep(shownHigh - shownLow, 6);
        const int valueDecimals = DecimalsFor(valueStep);
        auto x = [&](double t) { return kLeft + t / endTime * plotWidth; };
        // Takes values in their original unit and scales them itself. SVG counts y downwards,
        // hence the subtraction from bottom: with a range of -5 to 105, the value 50 lies at 55 /
        // 110, 65 px above the bottom edge.
        auto y = [&](double v) { return bottom - (v / unit.factor - shownLow) / (shownHigh - shownLow) * kPlotHeight; };

        const std::string title = isAnimation ? panels[p] + " position (0 to 1)"
                                  : unit.name.empty() ? panels[p]
                                                      : panels[p] + " (" + unit.name + ")";
        svg += Format("<g class=\"panel\">\n<text class=\"title\" x=\"%.1f\" y=\"%.1f\" font-size=\"12\" "
                      "font-weight=\"bold\">%s</text>\n",
                      kLeft, top - 14, EscapeXml(title).c_str());
        // The key: one entry per vessel, to the right of the title.
        double keyX = kLeft + 12.0 + 7.0 * static_cast<double>(title.size()) + 16.0;
        // lines was filled in the order of members[p], so index l gives the same colour to a key
        // entry and to its line further down.
        for (std::size_t l = 0; l < members[p].size(); ++l) {
            const std::string& name = columns[members[p][l]].vessel;
            svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"2\"/>"
                          "<text class=\"key\" x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                          keyX, top - 18, keyX + 16, top - 18, kColours[l % 8], keyX + 20, top - 14,
                          EscapeXml(name).c_str());
            keyX += 30.0 + 6.5 * static_cast<double>(name.size());
        }
        svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"#888\"/>\n",
                      kLeft, top, plotWidth, kPlotHeight);
        // Value ticks with grid lines.
        const long long firstTick = std::llround(std::ceil(shownLow / valueStep - 1e-9));
        const long long lastTick = std::llround(std::floor(shownHigh / valueStep + 1e-9));
        // For -5 to 105 the step is 20, and ticks 0 to 5 give 0 to 100. Multiplying a whole number
        // by the step avoids the error that repeated adding would build up, and the 1e-9 above
        // keeps a tick that lies exactly on an edge.
        for (long long tick = firstTick; tick <= lastTick; ++tick) {
            const double v = static_cast<double>(tick) * valueStep;
            // v is in the shown unit while y expects the original one, so the factor is multiplied
            // back in.
            const double at = y(v * unit.factor);
            const double shown = tick == 0 ? 0.0 : v;
            svg += Format("<line class=\"ytick\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>"
                          "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%.*f</text>\n",
                          kLeft, at, kLeft + plotWidth, at, kLeft - 5, at + 4, valueDecimals, shown);
        }
        // Time ticks.
        const long long timeTicks = std::llround(std::floor(endTime / timeStep + 1e-9));
        // A run of 12.5 s has a step of 2, so ticks stand at 0 to 12 and the end itself gets no
        // label.
        for (long long tick = 0; tick <= timeTicks; ++tick) {
            const double t = static_cast<double>(tick) * timeStep;
            svg += Format("<line class=\"xtick\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#888\"/>"
                          "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%.*f</text>\n",
                          x(t), bottom, x(t), bottom + 4, x(t), bottom + 16, timeDecimals, t);
        }
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">t (s)</text>\n", kLeft + plotWidth / 2,
                      bottom + 30);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            std::string path;
            for (const auto& run : Straightened(lines[l], x, y)) {
                for (std::size_t i = 0; i < run.size(); ++i) {
                    // Each run begins with a move, so one path element holds the whole line and
                    // its gaps stay open.
                    path += Format("%s%.1f,%.1f ", i == 0 ? "M" : "L", run[i].first, run[i].second);
                }
            }
            // A vessel that never had a value gets no path, but its key entry stays.
            if (!path.empty()) {
                svg += Format("<path class=\"series\" d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\"/>\n",
                              path.c_str(), kColours[l % 8]);
            }
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace runner
