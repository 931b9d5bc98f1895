// The CSV of a run: one row per step, the simulation time and the chosen
// values of each chosen vessel. A value is a name of VesselValues.h or one
// of the groups pos, vel (global frame, three columns each), force and
// moment (vessel frame, three columns each: the forces given with AddForce
// in the step plus the thrust of the vessel's own thrusters, and their
// moments about the vessel's centre).
#pragma once

#include "VesselValues.h"
#include "VesselWatch.h"

#include <cstdio>
#include <string>
#include <vector>

namespace runner {

class CsvWriter {
public:
    CsvWriter() = default;
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    /// Checks the value list ("mass,pos,vel,force,moment"); false with `error`.
    static bool CheckValues(const std::string& values, std::string& error);

    /// Opens `path` and writes the header for `vessels` (empty: every
    /// vessel the watch knows now); false with `error`.
    bool Open(const std::string& path, const std::string& values, const std::vector<std::string>& vessels,
              const VesselWatch& watch, std::string& error);
    /// One row for the step that ended at `time`. Allocates nothing.
    void WriteRow(double time, const VesselWatch& watch);
    /// False when writing failed.
    bool Close();

private:
    enum class Column { Value, Pos, Vel, Force, Moment };
    struct Item {
        Column column;
        ValueId value;
    };
    struct Chosen {
        ObjectHandle handle;
        std::string name;
    };

    std::FILE* file = nullptr;
    std::vector<Item> items;
    std::vector<Chosen> chosen;
    std::vector<VECTOR3> forces;
    std::vector<VECTOR3> moments;
    bool needsForces = false;
};

}  // namespace runner
