// The file handles of scenario reading and writing, and the simulator's own
// vessel lines (STATUS, RPOS, RVEL or ELEMENTS, landed POS or BASE and
// HEADING, AROT, VROT, PRPLEVEL, THLEVEL, ATTACHED, DOCKINFO and, for the
// plain built-in class, EMPTY_MASS, SIZE, PMI, CS). AROT is written in degrees (the angles
// of VesselStatus.h), VROT in degrees per second.
#pragma once

#include "HostObjects.h"

#include <string>
#include <vector>

namespace sim {

/// The handle a vessel's save callback writes through.
struct ScenarioWriter {
    std::string text;
};

/// A join line (ATTACHED or DOCKINFO) made once every ship exists.
struct PendingJoin {
    HostObject* vessel = nullptr;
    std::string line;    ///< as read, leading blanks removed
    std::string indent;  ///< the blanks it had in front
};

/// What one scenario load gathers over all its ships.
struct ScenarioLoad {
    std::string label;  ///< the file name, or empty for a text
    std::string error;  ///< the first refusal, "file:line: reason"
    std::vector<PendingJoin> joins;
};

/// What a ship's lines gave beyond the status record: a landed place
/// given by POS or by a base, and lines kept as read (with their blanks).
struct ShipLines {
    bool hasSurfacePoint = false;  ///< a POS line was read
    std::string base;        ///< the value of BASE ("name:pad"), empty: none
    std::string baseLine;    ///< BASE as read
    std::size_t baseLineNumber = 0;  ///< from 1
    std::string levelsLine;  ///< PRPLEVEL as read, for a vessel without tanks
    std::string thrustLine;  ///< THLEVEL as read, for a vessel without thrusters
    std::string arotLine;    ///< AROT as read, kept for a landed vessel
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
    ScenarioLoad* load = nullptr;  ///< null outside a scenario load
    HostObject* vessel = nullptr;  ///< the ship whose block this is
    ShipLines ship;
};

/// Notes the first refusal of a load at the line handed out last; false.
bool Refuse(ScenarioReader& reader, const std::string& reason);
/// Notes the first refusal of a load at `lineNumber` (from 1); false.
bool RefuseAt(ScenarioLoad& load, std::size_t lineNumber, const std::string& reason);
/// "file:line: " (or "line: " for a text) for a line number from 1.
std::string WhereIs(const ScenarioLoad& load, std::size_t lineNumber);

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
/// `line` with the blanks it was read with: the reader's line as the file
/// holds it when `line` is the one handed out last, else `line` indented
/// as the host writes lines.
std::string AsRead(const ScenarioReader* reader, const char* line);

void WriteDefaultState(const HostVesselCore* core, ScenarioWriter& writer);
/// Takes one of the simulator's own lines into `status` (or, for class
/// parameters, into the vessel); false for a key the host does not know,
/// which changes nothing. In a scenario load a line the host cannot take
/// (an unknown body, a number that is not finite, a broken join) is refused.
bool ParseDefaultLine(HostVesselCore* core, const char* line, VESSELSTATUS2* status);

}  // namespace sim
