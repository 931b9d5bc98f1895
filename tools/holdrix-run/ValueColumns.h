// The values a run records per step for the CSV and the plot: the --values
// list ("mass,pos,anim:0"), for each chosen vessel, as one column per
// number. A value is a name of VesselValues.h, one of the groups pos, vel
// (global frame, three columns each), force and moment (vessel frame, three
// columns each: the forces given with AddForce in the step plus the thrust
// of the vessel's own thrusters, and their moments about the vessel's
// centre), or anim:N (animation N as AnimationWatch sees it: two columns,
// its motion state and its position).
#pragma once

#include "VesselValues.h"
#include "VesselWatch.h"

#include <string>
#include <vector>

namespace runner {

/// One column: "<vessel>.<value>", e.g. "Hauler.pos.x", "Hauler.anim:0.pos".
struct ValueColumn {
    std::string vessel;
    std::string value;  ///< "mass", "pos.x", "anim:0.state", ...
    std::string unit;   ///< "kg", "m", "m/s", "N", "N m"; empty for counts, states and positions 0..1
};

class ValueColumns {
public:
    /// Checks the value list; false with `error`.
    static bool CheckValues(const std::string& values, std::string& error);

    /// The columns of `values` for `vessels` (empty: every vessel the watch
    /// knows now); false with `error`.
    bool Choose(const std::string& values, const std::vector<std::string>& vessels, const VesselWatch& watch,
                std::string& error);
    const std::vector<ValueColumn>& Columns() const { return columns; }

    /// Reads every column after a step into Row(); NaN where a vessel is
    /// gone or has no such animation. Allocates nothing (unless a vessel
    /// created during the run outgrows the force table).
    void Read(const VesselWatch& watch);
    const std::vector<double>& Row() const { return row; }

private:
    enum class Kind { Value, Pos, Vel, Force, Moment, Anim };
    struct Item {
        Kind kind;
        ValueId value;
        int animation;
    };
    struct Chosen {
        ObjectHandle handle;
        std::string name;
    };

    std::vector<Item> items;
    std::vector<Chosen> chosen;
    std::vector<ValueColumn> columns;
    std::vector<double> row;
    std::vector<VECTOR3> forces;
    std::vector<VECTOR3> moments;
    bool needsForces = false;
};

}  // namespace runner
