// The simulator's own vessel lines in scenario files.
#include "CallRecorder.h"
#include "ScenarioFiles.h"
#include "SurfaceFrames.h"
#include "VectorMath.h"
#include "VesselStatus.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sim {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

/// Whether `line` starts with the word `key` (any case) and, if so, where its value begins.
bool Key(const char* line, const char* key, const char*& value) {
    const std::size_t n = std::strlen(key);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != key[i]) {
            return false;
        }
    }
    if (line[n] != '\0' && std::isspace(static_cast<unsigned char>(line[n])) == 0) {
        return false;
    }
    value = line + n;
    while (*value != '\0' && std::isspace(static_cast<unsigned char>(*value)) != 0) {
        ++value;
    }
    return true;
}

/// Reads three numbers; false (and `v` unchanged) when fewer are there.
bool ReadVector(const char* text, VECTOR3& v) {
    VECTOR3 read{};
    if (std::sscanf(text, "%lf %lf %lf", &read.x, &read.y, &read.z) != 3) {
        return false;
    }
    v = read;
    return true;
}

/// Index:value pairs such as "0:1 2:0.5".
template <class LevelRecord>
void ReadLevels(const char* text, std::vector<LevelRecord>& out) {
    const char* p = text;
    while (*p != '\0') {
        char* end = nullptr;
        const unsigned long index = std::strtoul(p, &end, 10);
        if (end == p || *end != ':') {
            return;
        }
        p = end + 1;
        const double level = std::strtod(p, &end);
        if (end == p) {
            return;
        }
        out.push_back(LevelRecord{static_cast<std::uint32_t>(index), level});
        p = end;
        while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)) != 0) {
            ++p;
        }
    }
}

/// A landed record is placed by its surface point: the one below the
/// position the scenario gives.
void KeepSurfacePoint(VESSELSTATUS2& status) {
    const SurfaceCoordinates below = CoordinatesOf(Object(status.rbody), status.rpos);
    status.surf_lng = below.longitude;
    status.surf_lat = below.latitude;
}

}  // namespace

void WriteDefaultState(const HostVesselCore* core, ScenarioWriter& writer) {
    VESSELSTATUS2 status{};
    status.version = 2;
    FillStatus(core, status);
    const HostObject* body = Object(status.rbody);
    std::string where = core->status == 1 ? "Landed" : "Orbiting";
    if (body != nullptr) {
        where += " " + body->name;
    }
    WriteItem(writer, "STATUS", where);
    WriteItem(writer, "RPOS", FormatVector(status.rpos));
    WriteItem(writer, "RVEL", FormatVector(status.rvel));
    WriteItem(writer, "AROT", FormatVector(Scale(status.arot, 1.0 / kDegree)));
    WriteItem(writer, "VROT", FormatVector(Scale(status.vrot, 1.0 / kDegree)));
    if (!core->propellants.empty()) {
        std::string levels;
        for (std::size_t i = 0; i < core->propellants.size(); ++i) {
            const HostPropellant& p = *core->propellants[i];
            const double fraction = p.maxMass > 0.0 ? p.mass / p.maxMass : 0.0;
            levels += (i == 0 ? "" : " ") + std::to_string(i) + ":" + FormatNumber(fraction);
        }
        WriteItem(writer, "PRPLEVEL", levels);
    }
    std::string thrust;
    for (std::size_t i = 0; i < core->thrusters.size(); ++i) {
        if (core->thrusters[i]->level != 0.0) {
            thrust += (thrust.empty() ? "" : " ") + std::to_string(i) + ":" + FormatNumber(core->thrusters[i]->level);
        }
    }
    if (!thrust.empty()) {
        WriteItem(writer, "THLEVEL", thrust);
    }
    if (core->kind == ClassKind::Plain) {
        // The plain class has no class file: its parameters travel here.
        WriteItem(writer, "EMPTY_MASS", FormatNumber(core->emptyMass));
        WriteItem(writer, "SIZE", FormatNumber(core->size));
        WriteItem(writer, "PMI", FormatVector(core->pmi));
        WriteItem(writer, "CS", FormatVector(core->crossSections));
    }
}

void ParseDefaultLine(HostVesselCore* core, const char* line, VESSELSTATUS2* status) {
    if (line == nullptr) {
        return;
    }
    const char* value = nullptr;
    if (status != nullptr) {
        if (Key(line, "STATUS", value)) {
            char word[32] = "";
            char bodyName[256] = "";
            std::sscanf(value, "%31s %255s", word, bodyName);
            status->status = std::toupper(static_cast<unsigned char>(word[0])) == 'L' ? 1 : 0;
            status->rbody = FindBody(bodyName);
            KeepSurfacePoint(*status);
            return;
        }
        VECTOR3 v{};
        if (Key(line, "RPOS", value)) {
            ReadVector(value, status->rpos);
            KeepSurfacePoint(*status);
        } else if (Key(line, "RVEL", value)) {
            ReadVector(value, status->rvel);
        } else if (Key(line, "AROT", value)) {
            if (ReadVector(value, v)) {
                status->arot = Scale(v, kDegree);
            }
        } else if (Key(line, "VROT", value)) {
            if (ReadVector(value, v)) {
                status->vrot = Scale(v, kDegree);
            }
        } else if (Key(line, "PRPLEVEL", value) || Key(line, "THLEVEL", value)) {
            // The lists live in the reader of the load that owns this record.
            ScenarioReader* reader = OpenedReader();
            if (reader != nullptr && reader->status == status) {
                if (line[0] == 'P' || line[0] == 'p') {
                    reader->fuel.clear();
                    ReadLevels(value, reader->fuel);
                    status->fuel = reader->fuel.data();
                    status->nfuel = static_cast<std::uint32_t>(reader->fuel.size());
                    status->flag |= VS_FUELLIST;
                } else {
                    reader->thrusters.clear();
                    ReadLevels(value, reader->thrusters);
                    status->thruster = reader->thrusters.data();
                    status->nthruster = static_cast<std::uint32_t>(reader->thrusters.size());
                    status->flag |= VS_THRUSTLIST;
                }
            }
        }
    }
    if (core == nullptr) {
        return;
    }
    VECTOR3 v{};
    if (Key(line, "EMPTY_MASS", value)) {
        core->emptyMass = std::strtod(value, nullptr);
    } else if (Key(line, "SIZE", value)) {
        core->size = std::strtod(value, nullptr);
    } else if (Key(line, "PMI", value)) {
        if (ReadVector(value, v)) {
            core->pmi = v;
        }
    } else if (Key(line, "CS", value)) {
        if (ReadVector(value, v)) {
            core->crossSections = v;
        }
    }
}

}  // namespace sim

void VESSEL::ParseScenarioLineEx(char* line, void* status) const {
    sim::Record("ParseScenarioLineEx", sim::HandleOf(core), line);
    sim::ParseDefaultLine(core, line, static_cast<VESSELSTATUS2*>(status));
}

void VESSEL::SaveDefaultState(FileHandle scn) const {
    sim::Record("SaveDefaultState", sim::HandleOf(core));
    sim::ScenarioWriter* writer = sim::ActiveWriter(scn);
    if (core != nullptr && writer != nullptr) {
        sim::WriteDefaultState(core, *writer);
    }
}
