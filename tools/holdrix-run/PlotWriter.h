// The plot of a run (--plot): the chosen values over time as an SVG
// picture, one panel per value (mass, altitude, pos.x, anim:0 ...), one line
// per chosen vessel, each panel with its axes, ticks, unit and a key to the
// vessels' colours. Large numbers are shown in a larger unit (km, t, kN),
// which the panel's title names. An animation's panel shows its position
// (0..1).
//
// The run is sampled into a fixed number of time buckets, keeping each
// bucket's lowest and highest value, so that a long run draws a picture of
// the same size and a short spike is not lost.
#pragma once

#include "ValueColumns.h"

#include <string>
#include <vector>

namespace runner {

class PlotWriter {
public:
    /// Samples `columns` (which must outlive the writer) over a run of
    /// `duration` simulated seconds.
    void Start(const ValueColumns& columns, double duration);
    /// The columns' row at `time`. Allocates nothing.
    void Add(double time);
    /// The picture as SVG text.
    std::string Svg() const;

private:
    struct Bucket {
        double low;
        double high;
        double lowTime;
        double highTime;
        bool used;
    };

    std::size_t BucketOf(double time) const;
    /// The points of column `column` in time order; NaN marks a gap.
    std::vector<std::pair<double, double>> Points(std::size_t column) const;

    const ValueColumns* values = nullptr;
    double duration = 0.0;
    std::vector<Bucket> buckets;  ///< column by column, kBuckets each
};

}  // namespace runner
