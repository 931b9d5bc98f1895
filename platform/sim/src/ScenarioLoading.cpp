// Scenarios in the simulator's text form: loading creates the ships of
// BEGIN_SHIPS through their classes' load callbacks; saving writes them back
// through their save callbacks.
#include "CallRecorder.h"
#include "ScenarioFiles.h"
#include "VesselCreation.h"
#include "VesselStatus.h"

#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool Fail(std::string* error, const std::string& message) {
    if (error != nullptr) {
        *error = message;
    }
    return false;
}

/// Creates one ship from its header and the lines [first, end) of its block.
bool LoadShip(const std::string& header, const std::vector<std::string>& lines, std::size_t first,
              std::size_t end, std::vector<HostObject*>& created, std::string* error) {
    const std::size_t colon = header.find(':');
    headless::VesselSpec vesselSpec;
    vesselSpec.name = Trim(header.substr(0, colon));
    vesselSpec.className = colon == std::string::npos ? std::string() : Trim(header.substr(colon + 1));
    HostObject* vessel = sim::BuildVessel(vesselSpec);
    if (vessel == nullptr) {
        return Fail(error, "cannot create ship \"" + vesselSpec.name + "\" (empty or taken name)");
    }
    created.push_back(vessel);
    HostVesselCore* core = vessel->vessel.get();

    VESSELSTATUS2 status{};
    status.version = 2;
    sim::FillStatus(core, status);
    sim::ScenarioReader reader;
    reader.lines = &lines;
    reader.next = first;
    reader.end = end;
    reader.status = &status;
    sim::OpenReader(&reader);
    VESSEL2* callbacks = HostVesselAccess::Callbacks(core);
    if (callbacks != nullptr) {
        callbacks->clbkLoadStateEx(&reader, &status);
    } else {
        char* line = nullptr;
        while (sim::NextLine(reader, line)) {
            sim::ParseDefaultLine(core, line, &status);
        }
    }
    // The load callback may have deleted its own vessel.
    if (sim::Object(vessel) != nullptr) {
        if (callbacks != nullptr) {
            callbacks->clbkSetStateEx(&status);
        } else {
            sim::ApplyStatus(core, status);
        }
    }
    sim::OpenReader(nullptr);
    return true;
}

bool LoadLines(const std::vector<std::string>& lines, std::string* error) {
    std::vector<HostObject*> created;
    std::string focusName;
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string line = Trim(lines[i++]);
        if (line == "BEGIN_FOCUS") {
            for (; i < lines.size() && Trim(lines[i]) != "END_FOCUS"; ++i) {
                const std::string item = Trim(lines[i]);
                if (item.compare(0, 5, "Ship ") == 0) {
                    focusName = Trim(item.substr(5));
                }
            }
            if (i == lines.size()) {
                return Fail(error, "BEGIN_FOCUS without END_FOCUS");
            }
            ++i;
        } else if (line == "BEGIN_SHIPS") {
            bool closed = false;
            while (i < lines.size()) {
                const std::string header = Trim(lines[i++]);
                if (header == "END_SHIPS") {
                    closed = true;
                    break;
                }
                if (header.empty()) {
                    continue;
                }
                if (header.find(':') == std::string::npos) {
                    return Fail(error, "ship line without ':': " + header);
                }
                const std::size_t first = i;
                while (i < lines.size() && Trim(lines[i]) != "END") {
                    ++i;
                }
                if (i == lines.size()) {
                    return Fail(error, "ship \"" + header + "\" without END");
                }
                if (!LoadShip(header, lines, first, i, created, error)) {
                    return false;
                }
                ++i;
            }
            if (!closed) {
                return Fail(error, "BEGIN_SHIPS without END_SHIPS");
            }
        } else if (line.compare(0, 6, "BEGIN_") == 0) {
            // Sections of other parts of the simulator are skipped.
            const std::string closing = "END_" + line.substr(6);
            while (i < lines.size() && Trim(lines[i]) != closing) {
                ++i;
            }
            ++i;
        }
    }
    for (HostObject* vessel : created) {
        sim::RunPostCreation(vessel);
    }
    HostObject* focus = sim::FindVessel(focusName.c_str());
    if (focus != nullptr && focus->vessel->enableFocus) {
        sim::MoveFocus(focus);
    }
    return true;
}

}  // namespace

namespace headless {

bool LoadScenario(const std::string& text, std::string* error) {
    const bool recording = sim::World().recording;
    Reset();
    sim::World().recording = recording;
    const std::vector<std::string> lines = SplitLines(text);
    return LoadLines(lines, error);
}

bool LoadScenarioFile(const char* path, std::string* error) {
    std::ifstream file(path != nullptr ? path : "");
    if (!file) {
        return Fail(error, std::string("cannot open ") + (path != nullptr ? path : "(null)"));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadScenario(text.str(), error);
}

std::string SaveScenario() {
    Universe& u = sim::World();
    std::string out;
    if (u.focus != nullptr) {
        out += "BEGIN_FOCUS\n  Ship " + u.focus->name + "\nEND_FOCUS\n";
    }
    out += "BEGIN_SHIPS\n";
    // A save callback may create or delete vessels; the list is taken first.
    std::vector<HostObject*> ships;
    for (const auto& v : u.vessels) {
        ships.push_back(v.get());
    }
    for (HostObject* ship : ships) {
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
        out += ship->name + ":" + core->className + "\n" + writer.text + "END\n";
    }
    out += "END_SHIPS\n";
    return out;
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
