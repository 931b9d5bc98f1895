// The simulator's own vessel lines in scenario files: read into the status
// record of a load (refusing what cannot be taken) and written back.
#include "BodyPlaces.h"
#include "CallRecorder.h"
#include "FlightState.h"
#include "LandedState.h"
#include "ScenarioFiles.h"
#include "ScenarioJoins.h"
#include "ScenarioNumbers.h"
#include "ScenarioPlacement.h"
#include "ScenarioSavedPose.h"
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

constexpr double kSpeedOfLight = 299792458.0;  ///< m/s
/// No vessel of the solar system lies farther from its body (some 10,000
/// light years). Beyond about 1e23 m rounding alone decides which body's
/// surface is closest, and with it the body the vessel is saved against.
constexpr double kFarthestPlace = 1e20;  ///< m

/// Reads `count` numbers of a line's value; refuses a non-finite one. False
/// when the line gives nothing to take (missing numbers are passed over).
bool ReadLineNumbers(const char* key, const char* text, double* out, int count) {
    switch (ReadNumbers(text, out, count)) {
        case NumberRead::Ok:
            return true;
        case NumberRead::NotFinite:
            if (ScenarioReader* reader = OpenedReader()) {
                Refuse(*reader, std::string(key) + " holds a number that is not finite");
            }
            return false;
        case NumberRead::Missing:
            break;
    }
    return false;
}

/// Reads three numbers; false (and `v` unchanged) when fewer are there.
bool ReadVector(const char* key, const char* text, VECTOR3& v) {
    double read[3];
    if (!ReadLineNumbers(key, text, read, 3)) {
        return false;
    }
    v = VECTOR3{read[0], read[1], read[2]};
    return true;
}

/// Index:value pairs such as "0:1 2:0.5"; false when a level is not finite.
template <class LevelRecord>
bool ReadLevels(const char* text, std::vector<LevelRecord>& out) {
    const char* p = text;
    while (*p != '\0') {
        char* end = nullptr;
        const unsigned long index = std::strtoul(p, &end, 10);
        if (end == p || *end != ':') {
            return true;
        }
        p = end + 1;
        double level = 0.0;
        switch (ReadNumbers(p, &level, 1)) {
            case NumberRead::NotFinite:
                return false;
            case NumberRead::Missing:
                return true;
            case NumberRead::Ok:
                break;
        }
        out.push_back(LevelRecord{static_cast<std::uint32_t>(index), level});
        while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)) != 0) {
            ++p;
        }
    }
    return true;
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
    // A carried vessel is written in flight: its place comes from its carrier.
    const bool carried = core->parentLink != nullptr && core->parentLink->peer != nullptr;
    LandedPlace place;
    const bool landed = core->status == 1 && body != nullptr && !carried && LandedPlaceOf(core, place);
    if (body != nullptr) {
        WriteItem(writer, "STATUS", (landed ? "Landed " : "Orbiting ") + body->name);
    }
    if (landed) {
        // A landed vessel stands upright at its place (its base's pad, as
        // read) and heading.
        if (!core->landedBase.empty()) {
            WriteItem(writer, "BASE", core->landedBase);
        } else {
            WriteItem(writer, "POS", FormatNumber(SurfaceAngle(place.longitude / kDegree, true, -180.0)) + " " +
                                         FormatNumber(SurfaceAngle(place.latitude / kDegree, false)));
        }
        WriteItem(writer, "HEADING", FormatNumber(SurfaceAngle(place.heading / kDegree, true)));
        if (!core->landedArotLine.empty()) {
            writer.text += core->landedArotLine + "\n";
        }
    } else {
        if (carried) {
            // Taken from the parent's lines, so that loading them again finds the same child.
            const SavedPose pose = CarriedPoseAsSaved(core);
            status.rpos = Sub(pose.pos, body != nullptr ? body->pos : VECTOR3{0, 0, 0});
            status.rvel = Sub(pose.vel, body != nullptr ? body->vel : VECTOR3{0, 0, 0});
            status.arot = AnglesFromRotation(pose.rotation);
            status.vrot = pose.angularVel;
        } else if (core->ridesWith != nullptr) {
            // At its carrier's place as that carrier's lines give it, where a load puts it again.
            const SavedPose pose = CarriedPoseAsSaved(core->ridesWith);
            status.rpos = Sub(pose.pos, body != nullptr ? body->pos : VECTOR3{0, 0, 0});
            status.rvel = Sub(pose.vel, body != nullptr ? body->vel : VECTOR3{0, 0, 0});
        }
        WriteItem(writer, "RPOS", FormatVector(status.rpos));
        WriteItem(writer, "RVEL", FormatVector(status.rvel));
        WriteItem(writer, "AROT", FormatVector(Scale(status.arot, 1.0 / kDegree)));
        WriteItem(writer, "VROT", FormatVector(Scale(status.vrot, 1.0 / kDegree)));
    }
    WriteJoins(core, writer);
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
    const char* value = nullptr;
    for (const std::string& line : core->keptScenarioLines) {
        // A join made since the load replaces the one that found no points.
        const std::size_t first = line.find_first_not_of(" \t");
        if (core->parentLink != nullptr && first != std::string::npos &&
            Key(line.c_str() + first, "ATTACHED", value)) {
            continue;
        }
        writer.text += line + "\n";
    }
}

bool ParseDefaultLine(HostVesselCore* core, const char* line, VESSELSTATUS2* status) {
    if (line == nullptr) {
        return false;
    }
    const char* value = nullptr;
    // The reader of the scenario load that fills this very record, if any.
    ScenarioReader* reader = OpenedReader();
    ScenarioReader* load = reader != nullptr && reader->load != nullptr && status != nullptr &&
                                   reader->status == status ? reader : nullptr;
    if (status != nullptr) {
        double n[7] = {};
        if (Key(line, "STATUS", value)) {
            char word[32] = "";
            char bodyName[256] = "";
            std::sscanf(value, "%31s %255s", word, bodyName);
            HostObject* body = PlacedBody(bodyName);
            if (body == nullptr && load != nullptr) {
                Refuse(*load, bodyName[0] != '\0' ? "no body \"" + std::string(bodyName) + "\" in this universe"
                                                  : std::string("STATUS names no body"));
                return true;
            }
            status->status = std::toupper(static_cast<unsigned char>(word[0])) == 'L' ? 1 : 0;
            status->rbody = body;
            KeepSurfacePoint(*status);
            return true;
        }
        VECTOR3 v{};
        if (Key(line, "RPOS", value)) {
            if (ReadVector("RPOS", value, status->rpos)) {
                if (Length(status->rpos) > kFarthestPlace) {
                    if (ScenarioReader* reader = OpenedReader()) {
                        Refuse(*reader, "RPOS lies farther than 1e20 m from its body");
                    }
                }
                KeepSurfacePoint(*status);
            }
            return true;
        }
        if (Key(line, "RVEL", value)) {
            // Faster than light is no velocity of a vessel, and a few steps
            // at speeds near the largest double would run its place out of
            // the numbers, into a file that does not load.
            if (ReadVector("RVEL", value, status->rvel) && Length(status->rvel) > kSpeedOfLight) {
                if (ScenarioReader* reader = OpenedReader()) {
                    Refuse(*reader, "RVEL is faster than light");
                }
            }
            return true;
        }
        if (Key(line, "AROT", value) || Key(line, "VROT", value)) {
            const bool arot = line[0] == 'A' || line[0] == 'a';
            if (ReadVector(arot ? "AROT" : "VROT", value, v)) {
                (arot ? status->arot : status->vrot) = Scale(v, kDegree);
                if (arot && load != nullptr) {
                    // A landed vessel stands upright; its line travels as read.
                    load->ship.arotLine = AsRead(load, line);
                }
            }
            return true;
        }
        if (Key(line, "ELEMENTS", value)) {
            const HostObject* body = Object(status->rbody);
            std::string reason;
            if (!ReadLineNumbers("ELEMENTS", value, n, 7)) {
                return true;
            }
            if (body == nullptr) {
                reason = "ELEMENTS without a reference body";
            } else if (StateFromElements(n, kGravitationalConstant * body->mass, World().mjd, status->rpos,
                                         status->rvel, reason)) {
                if (Length(status->rvel) <= kSpeedOfLight && Length(status->rpos) <= kFarthestPlace) {
                    KeepSurfacePoint(*status);
                    return true;
                }
                reason = Length(status->rvel) > kSpeedOfLight ? "ELEMENTS give a velocity faster than light"
                                                              : "ELEMENTS give a place farther than 1e20 m from the body";
            }
            if (load != nullptr) {
                Refuse(*load, reason);
            }
            return true;
        }
        if (Key(line, "POS", value)) {
            if (ReadLineNumbers("POS", value, n, 2)) {
                status->surf_lng = n[0] * kDegree;
                status->surf_lat = n[1] * kDegree;
                if (load != nullptr) {
                    load->ship.hasSurfacePoint = true;
                }
            }
            return true;
        }
        if (Key(line, "HEADING", value)) {
            if (ReadLineNumbers("HEADING", value, n, 1)) {
                status->surf_hdg = n[0] * kDegree;
            }
            return true;
        }
        if (Key(line, "PRPLEVEL", value) || Key(line, "THLEVEL", value)) {
            const bool fuel = line[0] == 'P' || line[0] == 'p';
            if (load == nullptr) {
                // The lists live in the reader of the load that owns this record.
                return true;
            }
            bool finite = true;
            if (fuel) {
                load->fuel.clear();
                finite = ReadLevels(value, load->fuel);
                status->fuel = load->fuel.data();
                status->nfuel = static_cast<std::uint32_t>(load->fuel.size());
                status->flag |= VS_FUELLIST;
                load->ship.levelsLine = AsRead(load, line);
            } else {
                load->thrusters.clear();
                finite = ReadLevels(value, load->thrusters);
                status->thruster = load->thrusters.data();
                status->nthruster = static_cast<std::uint32_t>(load->thrusters.size());
                status->flag |= VS_THRUSTLIST;
                load->ship.thrustLine = AsRead(load, line);
            }
            if (!finite) {
                Refuse(*load, std::string(fuel ? "PRPLEVEL" : "THLEVEL") + " holds a level that is not finite");
            }
            return true;
        }
        if (Key(line, "ATTACHED", value) || Key(line, "DOCKINFO", value)) {
            const bool dock = line[0] == 'D' || line[0] == 'd';
            std::vector<JoinPair> pairs;
            if (load == nullptr) {
                return true;
            }
            if (!ReadJoinPairs(value, dock, pairs)) {
                Refuse(*load, dock ? "DOCKINFO is not \"port:port,vessel ...\""
                                   : "ATTACHED is not \"point:point,parent\"");
            } else {
                const std::string read = AsRead(load, line);
                load->load->joins.push_back(PendingJoin{load->vessel, line, read.substr(0, read.find(line))});
            }
            return true;
        }
        if (Key(line, "BASE", value)) {
            // Taken once every line is read (ScenarioBases.h).
            if (load != nullptr) {
                std::string base = value;
                base.erase(base.find_last_not_of(" \t\r") + 1);
                load->ship.base = base;
                load->ship.baseLine = AsRead(load, line);
                load->ship.baseLineNumber = load->next;
            }
            return true;
        }
    }
    if (core == nullptr) {
        return false;
    }
    VECTOR3 v{};
    double n = 0.0;
    if (Key(line, "EMPTY_MASS", value) || Key(line, "SIZE", value)) {
        const bool mass = line[0] == 'E' || line[0] == 'e';
        if (ReadLineNumbers(mass ? "EMPTY_MASS" : "SIZE", value, &n, 1)) {
            (mass ? core->emptyMass : core->size) = n;
        }
        return true;
    }
    if (Key(line, "PMI", value) || Key(line, "CS", value)) {
        const bool pmi = line[0] == 'P' || line[0] == 'p';
        if (ReadVector(pmi ? "PMI" : "CS", value, v)) {
            (pmi ? core->pmi : core->crossSections) = v;
        }
        return true;
    }
    return false;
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
