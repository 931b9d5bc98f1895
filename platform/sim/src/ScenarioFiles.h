// The file handles of scenario reading and writing, and the simulator's own
// vessel lines (STATUS, RPOS, RVEL, AROT, VROT, PRPLEVEL, THLEVEL and, for the
// plain built-in class, EMPTY_MASS, SIZE, PMI, CS). AROT is written in
// degrees (the angles of VesselStatus.h), VROT in degrees per second.
#pragma once

#include "HostObjects.h"

#include <string>
#include <vector>

namespace sim {

/// The handle a vessel's save callback writes through.
struct ScenarioWriter {
    std::string text;
};

/// The handle a vessel's load callback reads its block through.
struct ScenarioReader {
    const std::vector<std::string>* lines = nullptr;
    std::size_t next = 0;
    std::size_t end = 0;
    std::string current;  ///< the writable line handed out last
    /// The record being filled, and the lists that its lines name.
    VESSELSTATUS2* status = nullptr;
    std::vector<VESSELSTATUS2::FuelSpec> fuel;
    std::vector<VESSELSTATUS2::ThrusterSpec> thrusters;
};

/// The writer or reader that is open, or null (only one of each at a time).
ScenarioWriter* ActiveWriter(FileHandle scn);
ScenarioReader* ActiveReader(FileHandle scn);
/// The reader that is open, or null.
ScenarioReader* OpenedReader();
void OpenWriter(ScenarioWriter* writer);
void OpenReader(ScenarioReader* reader);

/// A number as the simulator writes it ("%.10g").
std::string FormatNumber(double value);
/// Three numbers, blank-separated.
std::string FormatVector(const VECTOR3& value);

/// Appends "  KEY VALUE".
void WriteItem(ScenarioWriter& writer, const char* item, const std::string& value);
/// The next line of the block, leading blanks removed; false at its end.
bool NextLine(ScenarioReader& reader, char*& line);

void WriteDefaultState(const HostVesselCore* core, ScenarioWriter& writer);
/// Takes one of the simulator's own lines into `status` (or, for class
/// parameters, into the vessel); unknown keys change nothing.
void ParseDefaultLine(HostVesselCore* core, const char* line, VESSELSTATUS2* status);

}  // namespace sim
