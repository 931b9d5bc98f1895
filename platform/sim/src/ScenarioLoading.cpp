// Scenarios in the simulator's text form. Loading reads the sections (kept
// for saving, the environment's date taken), creates the ships of
// BEGIN_SHIPS through their classes' load callbacks, then makes the joins
// their lines name, runs every post-creation and hands over the focus.
// Saving writes the kept sections back with the focus and the ships, each
// ship through its save callback. Every refusal names file and line.
#include "CallRecorder.h"
#include "ScenarioBases.h"
#include "ScenarioFiles.h"
#include "ScenarioJoins.h"
#include "ScenarioPlacement.h"
#include "ScenarioSections.h"
#include "VesselCreation.h"
#include "VesselStatus.h"

#include <fstream>
#include <sstream>

namespace {

/// `text` without the blanks around it. A carriage return counts as one:
/// the line ends strip it anyway once it stands last, so a name or class
/// that kept one would load otherwise from the file it is saved to.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Line ends of either kind; a stray carriage return before one goes too.
        while (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

/// A ship of BEGIN_SHIPS: its header line and the lines [first, end) of its block.
struct ShipBlock {
    std::size_t header = 0;
    std::size_t first = 0;
    std::size_t end = 0;
};

struct Refusal {
    sim::ScenarioLoad& load;
    bool operator()(std::size_t index, const std::string& reason) const {
        if (load.error.empty()) {
            load.error = sim::WhereIs(load, index + 1) + reason;
        }
        return false;
    }
};

/// The landed vessel's orientation: upright at its heading.
void StandUpright(VESSELSTATUS2& status) {
    const HostObject* body = sim::Object(status.rbody);
    if (status.status == 1 && body != nullptr) {
        status.arot = sim::AnglesFromRotation(
            sim::LandedRotation(body, status.surf_lat, status.surf_lng, status.surf_hdg));
    }
}

/// Creates one ship from its header and block.
bool LoadShip(const std::vector<std::string>& lines, const ShipBlock& block, sim::ScenarioLoad& load,
              std::vector<HostObject*>& created) {
    const Refusal refuse{load};
    const std::string header = Trim(lines[block.header]);
    const std::size_t colon = header.find(':');
    headless::VesselSpec vesselSpec;
    vesselSpec.name = Trim(header.substr(0, colon));
    // A ship without a class is of the class of its name.
    vesselSpec.className = colon == std::string::npos ? vesselSpec.name : Trim(header.substr(colon + 1));
    // A carriage return is a blank here too: the join lines that name the
    // vessel end its name at one.
    if (vesselSpec.name.find_first_of(" \t\r") != std::string::npos) {
        return refuse(block.header, "ship name \"" + vesselSpec.name + "\" holds a blank");
    }
    HostObject* vessel = sim::BuildVessel(vesselSpec);
    if (vessel == nullptr) {
        return refuse(block.header, "cannot create ship \"" + vesselSpec.name + "\" (empty or taken name)");
    }
    created.push_back(vessel);
    HostVesselCore* core = vessel->vessel.get();

    VESSELSTATUS2 status{};
    status.version = 2;
    sim::FillStatus(core, status);
    sim::ScenarioReader reader;
    reader.lines = &lines;
    reader.next = block.first;
    reader.end = block.end;
    reader.status = &status;
    reader.load = &load;
    reader.vessel = vessel;
    sim::OpenReader(&reader);
    VESSEL2* callbacks = HostVesselAccess::Callbacks(core);
    if (callbacks != nullptr) {
        callbacks->clbkLoadStateEx(&reader, &status);
    } else {
        char* line = nullptr;
        while (sim::NextLine(reader, line)) {
            // A plain vessel keeps what the host does not model.
            if (!sim::ParseDefaultLine(core, line, &status) && !reader.current.empty()) {
                core->keptScenarioLines.push_back(sim::AsRead(&reader, line));
            }
        }
    }
    sim::OpenReader(nullptr);
    if (!load.error.empty()) {
        return false;
    }
    // The load callback may have deleted its own vessel.
    if (sim::Object(vessel) == nullptr) {
        return true;
    }
    const sim::ShipLines& read = reader.ship;
    const bool atBase = !read.base.empty() && status.status == 1 && !read.hasSurfacePoint;
    if (atBase && !sim::PlaceAtBase(reader, status)) {
        return false;
    }
    if (!read.base.empty() && !atBase) {
        // A base that does not place the vessel travels as read.
        core->keptScenarioLines.push_back(read.baseLine);
    }
    StandUpright(status);
    if (callbacks != nullptr) {
        callbacks->clbkSetStateEx(&status);
    } else {
        sim::ApplyStatus(core, status);
    }
    if (sim::Object(vessel) == nullptr) {
        return true;
    }
    if (core->status == 1) {
        core->landedBase = atBase ? read.base : std::string();
        core->landedArotLine = read.arotLine;
    }
    // Levels for tanks or thrusters the vessel does not have travel as read.
    if (core->propellants.empty() && !read.levelsLine.empty()) {
        core->keptScenarioLines.push_back(read.levelsLine);
    }
    if (core->thrusters.empty() && !read.thrustLine.empty()) {
        core->keptScenarioLines.push_back(read.thrustLine);
    }
    return true;
}

/// The place in the layout where the host writes its own section.
sim::ScenarioPiece PlacePiece(sim::ScenarioPiece::Kind kind) {
    sim::ScenarioPiece piece;
    piece.kind = kind;
    return piece;
}

/// Reads BEGIN_SHIPS from `i` (past its line) to END_SHIPS into `ships`.
bool ReadShips(const std::vector<std::string>& lines, std::size_t& i, std::vector<ShipBlock>& ships,
               const Refusal& refuse) {
    const std::size_t begin = i - 1;
    while (i < lines.size()) {
        const std::size_t header = i++;
        const std::string name = Trim(lines[header]);
        if (name == "END_SHIPS") {
            return true;
        }
        if (name.empty()) {
            continue;
        }
        ShipBlock block{header, i, i};
        while (i < lines.size() && Trim(lines[i]) != "END") {
            ++i;
        }
        if (i == lines.size()) {
            return refuse(header, "ship \"" + name + "\" without END");
        }
        block.end = i++;
        ships.push_back(block);
    }
    return refuse(begin, "BEGIN_SHIPS without END_SHIPS");
}

/// Reads the sections: ships into `ships`, the rest into the layout.
bool ReadSections(const std::vector<std::string>& lines, std::vector<ShipBlock>& ships, std::string& focusName,
                  const Refusal& refuse) {
    // The simulator and its modules see a line as a C string, up to a NUL.
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].find('\0') != std::string::npos) {
            return refuse(at, "the line holds a NUL byte");
        }
    }
    std::vector<sim::ScenarioPiece>& layout = sim::ScenarioLayout();
    Universe& u = sim::World();
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::size_t at = i++;
        const std::string line = Trim(lines[at]);
        sim::ScenarioPiece piece;
        piece.text = lines[at];
        if (line.compare(0, 6, "BEGIN_") != 0) {
            layout.push_back(piece);
            continue;
        }
        const std::string section = line.substr(6, line.find_first_of(" \t") - 6);
        if (section == "SHIPS") {
            layout.push_back(PlacePiece(sim::ScenarioPiece::Kind::Ships));
            if (!ReadShips(lines, i, ships, refuse)) {
                return false;
            }
            continue;
        }
        const std::string closing = "END_" + section;
        std::size_t end = i;
        while (end < lines.size() && Trim(lines[end]) != closing) {
            ++end;
        }
        if (end == lines.size()) {
            return refuse(at, line + " without " + closing);
        }
        if (section == "FOCUS") {
            layout.push_back(PlacePiece(sim::ScenarioPiece::Kind::Focus));
            for (; i < end; ++i) {
                const std::string item = Trim(lines[i]);
                if (item.compare(0, 5, "Ship ") == 0) {
                    focusName = Trim(item.substr(5));
                }
            }
            i = end + 1;
            continue;
        }
        // Other sections travel as read; the environment's date is taken.
        layout.push_back(piece);
        for (; i <= end; ++i) {
            sim::ScenarioPiece kept;
            kept.text = lines[i];
            double mjd = 0.0;
            bool finite = true;
            if (section == "ENVIRONMENT" && sim::ReadDateLine(lines[i], kept, mjd, finite)) {
                if (!finite) {
                    return refuse(i, "Date holds a number that is not finite");
                }
                u.mjd = mjd;
            }
            layout.push_back(kept);
        }
    }
    return true;
}

bool LoadLines(const std::vector<std::string>& lines, sim::ScenarioLoad& load) {
    const Refusal refuse{load};
    std::vector<ShipBlock> ships;
    std::string focusName;
    if (!ReadSections(lines, ships, focusName, refuse)) {
        return false;
    }
    std::vector<HostObject*> created;
    for (const ShipBlock& block : ships) {
        if (!LoadShip(lines, block, load, created)) {
            return false;
        }
    }
    sim::MakeJoins(load);
    for (HostObject* vessel : created) {
        sim::RunPostCreation(vessel);
    }
    HostObject* focus = sim::FindVessel(focusName.c_str());
    if (focus != nullptr && focus->vessel->enableFocus) {
        sim::MoveFocus(focus);
    }
    return true;
}

bool LoadText(const std::string& text, const std::string& label, std::string* error) {
    const bool recording = sim::World().recording;
    headless::Reset();
    sim::World().recording = recording;
    const std::vector<std::string> lines = SplitLines(text);
    sim::ScenarioLoad load;
    load.label = label;
    const bool loaded = LoadLines(lines, load);
    if (!loaded) {
        // A refused file loads nothing: the ships made before the line that
        // refused it go again (their interfaces with them).
        headless::Reset();
        sim::World().recording = recording;
        if (error != nullptr) {
            *error = load.error;
        }
    }
    return loaded;
}

}  // namespace

namespace headless {

bool LoadScenario(const std::string& text, std::string* error) {
    return LoadText(text, std::string(), error);
}

bool LoadScenarioFile(const char* path, std::string* error) {
    std::ifstream file(path != nullptr ? path : "");
    if (!file) {
        if (error != nullptr) {
            *error = std::string("cannot open ") + (path != nullptr ? path : "(null)");
        }
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path, error);
}

std::string SaveScenario() {
    Universe& u = sim::World();
    std::string focus;
    if (u.focus != nullptr) {
        focus = "BEGIN_FOCUS\n  Ship " + u.focus->name + "\nEND_FOCUS\n";
    }
    std::string ships = "BEGIN_SHIPS\n";
    // A save callback may create or delete vessels; the list is taken first.
    std::vector<HostObject*> vessels;
    for (const auto& v : u.vessels) {
        vessels.push_back(v.get());
    }
    for (HostObject* ship : vessels) {
        if (sim::Object(ship) == nullptr) {
            continue;
        }
        HostVesselCore* core = ship->vessel.get();
        sim::ScenarioWriter writer;
        sim::OpenWriter(&writer);
        if (VESSEL2* callbacks = HostVesselAccess::Callbacks(core)) {
            callbacks->clbkSaveState(&writer);
        } else {
            sim::WriteDefaultState(core, writer);
        }
        sim::OpenWriter(nullptr);
        ships += ship->name + ":" + core->className + "\n" + writer.text + "END\n";
    }
    ships += "END_SHIPS\n";
    return sim::WriteLayout(focus, ships);
}

bool SaveScenarioFile(const char* path) {
    if (path == nullptr) {
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file << SaveScenario();
    return static_cast<bool>(file);
}

}  // namespace headless
