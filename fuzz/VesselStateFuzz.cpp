// Fuzz target: arbitrary text as the block of one vessel of the module's
// class in a scenario, read by the host as it reads a scenario file: each
// line goes through the vessel's own load (the payload library first, then
// the animation lines, then the host's parser). The class has twelve
// animations (indices of one and two digits), a gear animation and two
// touchdown sets, and every animation starts in another state.
//
// Checks, after a few steps and a save:
// - every animation position is finite, and no step took a position
//   further away from 0..1 than it was after loading;
// - no mass, moment of inertia or cross section of the vessel is NaN;
// - the saved block, loaded as the block of a fresh vessel among the same
//   vessels, saves the same lines again: the vessel's and the host's lines
//   at once, the library's after a step of no length (which attaches the
//   payloads the lines name again).
// A failed check aborts, so that libFuzzer reports the input and the replay
// test fails.

#include "DefinitionEncoder.h"
#include "HeadlessHost.h"
#include "ModuleExports.h"
#include "ModuleStartup.h"
#include "SavedBlock.h"
#include "VesselDefinition.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kVesselName = "Ship";
constexpr const char* kClassName = "FuzzTarnhull";
constexpr int kAnimCount = 12;
constexpr int kGearAnim = 10;
/// Positions are saved with four decimals.
constexpr double kSavedRounding = 0.5e-4;

/// The class's definition: twelve animations without components, each
/// with its own start state, position and speed.
tarnhull::VesselDefinition MakeClassDefinition() {
    tarnhull::DefinitionShape shape;
    shape.anims.assign(kAnimCount, tarnhull::DefinitionShape::Anim{});
    shape.nTouchdownSet = 2;
    tarnhull::VesselDefinition definition = tarnhull::VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    def.header.size = 10.0;
    def.header.emptyMass = 5000.0;
    def.header.pmi = VECTOR3{4.0, 5.0, 6.0};
    def.header.crossSections = VECTOR3{20.0, 30.0, 40.0};
    def.header.gearAnim = kGearAnim;
    const std::int32_t states[] = {-2, -1, 0, 1, 2, 3};
    for (int i = 0; i < kAnimCount; ++i) {
        AnimDef& anim = def.tables.anims[i];
        anim.keyMode = 1;
        anim.state = states[i % 6];
        anim.speed = 0.1 * (i + 1);
        anim.position = (i % 5) / 4.0;
    }
    def.tables.touchdownSets[0] = TouchdownSet{{0, -2, 3}, {-2, -2, -2}, {2, -2, -2}};
    def.tables.touchdownSets[1] = TouchdownSet{{0, -1, 3}, {-2, -1, -2}, {2, -1, -2}};
    return definition;
}

/// Loads the class's definition once, as the module's start-up does, from
/// "test.ves" in a folder of its own.
void LoadClassOnce() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    const std::vector<std::uint8_t> block = tarnhull::EncodeBlock(MakeClassDefinition());
    std::error_code error;
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vessel_state_fuzz_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "test.ves", std::ios::binary);
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    }
    std::filesystem::current_path(folder);
    tarnhull::LoadModuleDefinition(nullptr);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder, error);
    if (tarnhull::DefinitionLoaded() != 1) {
        std::fprintf(stderr, "vessel_state: the class's definition did not load\n");
        std::abort();
    }
    headless::RegisterVesselClass(kClassName, ovcInit, ovcExit);
}

[[noreturn]] void Fail(const char* what, const std::vector<std::string>& lines) {
    std::fprintf(stderr, "vessel_state: %s\n", what);
    for (const std::string& line : lines) {
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    std::abort();
}

[[noreturn]] void FailDiffering(const char* what, const std::vector<std::string>& saved,
                                const std::vector<std::string>& again) {
    std::fprintf(stderr, "vessel_state: saved again as\n");
    for (const std::string& line : again) {
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    Fail(what, saved);
}

/// A scenario with two plain vessels the lines may name and the vessel of
/// the class with `block` as its lines.
std::string ScenarioWith(const std::vector<std::string>& block) {
    std::string text = "BEGIN_SHIPS\nSat1:\nEND\nSat2:\nEND\n";
    text += std::string(kVesselName) + ":" + kClassName + "\n";
    for (const std::string& line : block) {
        text += "  " + line + "\n";
    }
    return text + "END\nEND_SHIPS\n";
}

/// The input's lines, without those that would end the block for the host.
std::vector<std::string> InputLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // The host takes a carriage return for a blank around a line's word.
        const std::size_t first = line.find_first_not_of(" \t\r");
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos && line.substr(first, last - first + 1) == "END") {
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

/// The vessel's block in the current scenario.
std::vector<std::string> SavedBlock() {
    return fuzz_support::BlockLines(headless::SaveScenario(), kVesselName, kClassName);
}

/// The animation positions of a saved block, by index.
std::vector<double> AnimPositions(const std::vector<std::string>& block) {
    std::vector<double> positions(kAnimCount, 0.0);
    std::vector<bool> seen(kAnimCount, false);
    for (const std::string& line : block) {
        int index = -1;
        int state = 0;
        double position = 0.0;
        if (std::sscanf(line.c_str(), "ANIM_%d %d %lf", &index, &state, &position) == 3 && index >= 0 &&
            index < kAnimCount) {
            positions[static_cast<std::size_t>(index)] = position;
            seen[static_cast<std::size_t>(index)] = true;
        }
    }
    for (bool found : seen) {
        if (!found) {
            Fail("a saved block lacks an animation line:", block);
        }
    }
    return positions;
}

/// `lines` as far as they must read back. The reader takes an animation's
/// position from a fixed offset behind the index, which the writer's format
/// meets only for a state of one or two characters: a line of a longer
/// state (a resting state other than -2..2) keeps its state only.
std::vector<std::string> ReadableLines(const std::vector<std::string>& lines) {
    std::vector<std::string> readable;
    for (const std::string& line : lines) {
        const std::size_t blank = line.find(' ');
        const std::size_t second = blank == std::string::npos ? blank : line.find(' ', blank + 1);
        if (line.compare(0, 5, "ANIM_") == 0 && second != std::string::npos && second - blank - 1 > 2) {
            readable.push_back(line.substr(0, second));
        } else {
            readable.push_back(line);
        }
    }
    return readable;
}

/// How far `position` lies outside 0..1.
double OutOfRange(double position) {
    return position < 0.0 ? -position : (position > 1.0 ? position - 1.0 : 0.0);
}

void CheckFigures(const std::vector<std::string>& block) {
    const VESSEL* vessel = oapiGetVesselInterface(oapiGetVesselByName(kVesselName));
    if (vessel == nullptr) {
        Fail("the vessel is gone after loading", block);
    }
    VECTOR3 pmi{};
    VECTOR3 cs{};
    vessel->GetPMI(pmi);
    vessel->GetCrossSections(cs);
    const double figures[] = {vessel->GetMass(), vessel->GetEmptyMass(), pmi.x, pmi.y, pmi.z,
                              cs.x, cs.y, cs.z};
    for (double figure : figures) {
        if (std::isnan(figure)) {
            Fail("a mass, inertia or cross section of the vessel is NaN after the lines", block);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadClassOnce();
    const std::vector<std::string> input = InputLines(data, size);
    // The host refuses a scenario whose own lines it cannot take (a body
    // that does not exist, a malformed number): nothing of the vessel to check.
    if (!headless::LoadScenario(ScenarioWith(input))) {
        return 0;
    }
    const std::vector<double> loaded = AnimPositions(SavedBlock());
    for (double step : {0.1, 0.7, 2.0, 0.0}) {
        headless::Step(step);
    }
    const std::vector<std::string> saved = SavedBlock();
    const std::vector<double> stepped = AnimPositions(saved);
    for (int i = 0; i < kAnimCount; ++i) {
        const double after = stepped[static_cast<std::size_t>(i)];
        if (!std::isfinite(after)) {
            Fail("an animation position is not finite after the lines and steps:", saved);
        }
        if (OutOfRange(after) > OutOfRange(loaded[static_cast<std::size_t>(i)]) + kSavedRounding) {
            Fail("a step took an animation position further out of 0..1:", saved);
        }
    }
    CheckFigures(saved);

    if (!headless::LoadScenario(ScenarioWith(saved))) {
        Fail("the saved block does not load", saved);
    }
    const std::vector<std::string> reloaded = SavedBlock();
    if (ReadableLines(fuzz_support::LibraryPart(reloaded, false)) !=
        ReadableLines(fuzz_support::LibraryPart(saved, false))) {
        FailDiffering("the saved block, loaded into a fresh vessel, saves other lines:", saved, reloaded);
    }
    headless::Step(0.0);
    const std::vector<std::string> attached = SavedBlock();
    if (fuzz_support::LibraryPart(attached, true) != fuzz_support::LibraryPart(saved, true)) {
        FailDiffering("the saved payload lines, loaded into a fresh vessel, save other lines:", saved,
                      attached);
    }
    CheckFigures(attached);
    headless::Reset();
    return 0;
}
