/*
 * Gives each test a folder with modules, class configurations and scenarios, runs the runner
 * program there through the shell and hands back its exit code and both outputs. SetUp makes the
 * folders that WriteClasses and WriteText fill, so it has to come first, and Run reads its results
 * from files in the same folder. The two test classes are copies of the built module with an
 * encoded definition appended. Other functions take output apart: they pick out lines that hold a
 * text and look for SVG tags that do not match.
 */
#include "RunnerFixture.h"

#include "DefinitionEncoder.h"
#include "VesselDefinition.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace runner_test {
namespace {

using tarnhull::DefinitionShape;
using tarnhull::VesselDefinition;

// A file that cannot be opened gives an empty vector and no error; WriteClasses catches that case
// by asserting that there are bytes.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SetCommonHeader(VesselDefHeader& h, double emptyMass) {
    h.size = 4.0;
    h.emptyMass = emptyMass;
    h.pmi = VECTOR3{2.0, 2.0, 1.0};
    h.crossSections = VECTOR3{10.0, 10.0, 6.0};
    h.rotDrag = VECTOR3{0.1, 0.1, 0.1};
    h.gearAnim = -1;
}

// The shape has to be complete before Allocate, which takes from it how many records each table
// gets. Only then do the animation and the crew record at index 0 exist to be filled.
VesselDefinition CarrierDefinition() {
    DefinitionShape shape;
    shape.anims.push_back(DefinitionShape::Anim{});
    shape.nCrew = 1;
    VesselDefinition definition = VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    SetCommonHeader(def.header, 8000.0);
    AnimDef& anim = def.tables.anims[0];
    anim.keyMode = 0;
    anim.key = 0x25;  // K
    // No test presses this animation's key, so the state is still the same when a scenario is
    // saved: the expectation cases look for "ANIM_0 -2 0.0000".
    anim.state = -2;
    anim.speed = 0.5;
    CrewDef& crew = def.tables.crew[0];
    crew.evaPos = VECTOR3{0.0, 0.0, -5.0};
    crew.airlockHalf = VECTOR3{1.0, 1.0, 1.0};
    crew.crewLimit = 4;
    return definition;
}

VesselDefinition ProbeDefinition() {
    DefinitionShape shape;
    shape.nPropellant = 1;
    shape.nThruster = 1;
    VesselDefinition definition = VesselDefinition::Allocate(shape);
    VesselDef& def = definition.Def();
    SetCommonHeader(def.header, 350.0);
    // With the empty mass of 350 this makes 450 for each probe. The expectation on the carrier's
    // mass of 9350 rests on it, so a change here changes that case.
    def.tables.propellant[0] = 100.0;
    ThrusterDef& thruster = def.tables.thrusters[0];
    thruster.pos = VECTOR3{0.0, 0.0, -1.0};
    thruster.dir = VECTOR3{0.0, 0.0, 1.0};
    thruster.maxThrust = 500.0;
    thruster.isp = 3000.0;
    thruster.propellant = 0;
    // Every slot is set, so the thruster is in no group, whatever the slots held after Allocate.
    for (std::int32_t& g : thruster.groups) {
        g = tarnhull::kNoGroup;
    }
    return definition;
}

// A missing file reads as an empty string, the same as a file without content.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The line breaks are not kept, and output that ends with one gives no empty last line.
std::vector<std::string> RunResult::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Gives whole lines in their order. No match gives an empty vector, which tests use to show that
// something was not told.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(part) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

void RunnerFixture::SetUp() {
    // Counts the tests of this process. Together with the process id it keeps the folders apart,
    // also between test programs that run at the same time.
    static int serial = 0;
    const std::string program(HOLDRIX_RUN_PROGRAM);
    // For a program /b/run the first test of process 4711 gets /b/runner-tests/4711-1/. If the
    // path has no slash, npos + 1 wraps to 0 and the folder is relative to the current one.
    folder = program.substr(0, program.find_last_of('/') + 1) + "runner-tests/" +
             std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++serial) + "/";
    // A failed test keeps its folder and process ids come round again. create_directories returns
    // true only when it makes something, so the asserts below would fail on a leftover folder.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::filesystem::create_directories(folder + "Modules"));
    ASSERT_TRUE(std::filesystem::create_directories(folder + "Config/Vessels"));
}

void RunnerFixture::TearDown() {
    if (!HasFailure()) {
        std::filesystem::remove_all(folder);
    }
}

void RunnerFixture::WriteClasses() const {
    const std::vector<std::uint8_t> module = ReadBytes(TARNHULL_MODULE_PATH);
    ASSERT_FALSE(module.empty()) << "the built module is missing: " << TARNHULL_MODULE_PATH;
    const std::pair<const char*, VesselDefinition> classes[] = {{"HxTestCarrier", CarrierDefinition()},
                                                                {"HxTestProbe", ProbeDefinition()}};
    for (const auto& [name, definition] : classes) {
        // A fresh copy for each class; otherwise the second file would carry the first class's
        // block as well.
        std::vector<std::uint8_t> file = module;
        const std::vector<std::uint8_t> block = tarnhull::EncodeBlock(definition);
        ASSERT_FALSE(block.empty());
        // Bytes at the end do not keep the module from loading, as the loader goes by the offsets
        // in the ELF headers.
        file.insert(file.end(), block.begin(), block.end());
        // The file, the class and the Module line of the configuration share one name, by which
        // the module is found.
        std::ofstream out(folder + "Modules/" + name + ".so", std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        ASSERT_TRUE(out.good());
        WriteText(std::string("Config/Vessels/") + name + ".cfg",
                  std::string("ClassName = ") + name + "\nModule = " + name + "\n");
    }
}

void RunnerFixture::WriteText(const std::string& name, const std::string& text) const {
    // Replaces what the file held before. Folders within the name are not made here, so they must
    // exist already, as Modules and Config/Vessels do after SetUp.
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << "cannot write " << folder + name;
}

std::string RunnerFixture::ReadText(const std::string& name) const {
    return Slurp(folder + name);
}

// The names in the PL_DESCRIPTION lines are those of the three probe ships further down and have
// to stay the same. The speed is that of a circular orbit 7000 km from the Earth's centre: the
// root of 3.986e14 / 7.0e6 is about 7546 m/s.
std::string RunnerFixture::CarrierScenario() {
    return "BEGIN_DESC\nA carrier with three probes.\nEND_DESC\n\n"
           "BEGIN_FOCUS\n  Ship Hauler\nEND_FOCUS\n\n"
           "BEGIN_SHIPS\n"
           "Hauler:HxTestCarrier\n"
           "  STATUS Orbiting Earth\n"
           "  RPOS 7000000.000000 0.000000 0.000000\n"
           "  RVEL 0.000000 0.000000 7546.053290\n"
           "  PL_DESCRIPTION Probe-A 0.000 0.000 4.000 0.0000 0.0000 1.0000 0.0000 1.0000 0.0000 0\n"
           "  PL_DESCRIPTION Probe-B 0.000 0.000 -4.000 0.0000 0.0000 -1.0000 0.0000 1.0000 0.0000 1\n"
           "  PL_DESCRIPTION Relay 0.000 2.500 0.000 0.0000 1.0000 0.0000 0.0000 0.0000 1.0000 3\n"
           "  IN_JETTISON 0 0\n"
           "  J_MARKER 0\n"
           "END\n"
           "Probe-A:HxTestProbe\n  STATUS Orbiting Earth\n  RPOS 7000100.0 0.0 0.0\n  RVEL 0.0 0.0 7546.05329\nEND\n"
           "Probe-B:HxTestProbe\n  STATUS Orbiting Earth\n  RPOS 7000200.0 0.0 0.0\n  RVEL 0.0 0.0 7546.05329\nEND\n"
           "Relay:HxTestProbe\n  STATUS Orbiting Earth\n  RPOS 7000300.0 0.0 0.0\n  RVEL 0.0 0.0 7546.05329\nEND\n"
           "END_SHIPS\n";
}

// Gives an empty string when the tags nest properly and otherwise the first problem. It is no full
// XML parser: it goes from each "<" to the next ">" and keeps the names of open elements on a
// stack.
std::string SvgProblem(const std::string& svg) {
    if (svg.rfind("<?xml", 0) != 0) {
        return "no XML declaration";
    }
    std::vector<std::string> open;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const std::size_t end = svg.find('>', at);
        if (end == std::string::npos) {
            return "a tag without its end";
        }
        const std::string tag = svg.substr(at + 1, end - at - 1);
        // The declaration and tags that close themselves never go on the stack, as no closing tag
        // follows them.
        if (tag.empty() || tag[0] == '?' || tag.back() == '/') {
            continue;
        }
        const bool closing = tag[0] == '/';
        // The search starts at 1 to pass the slash of a closing tag: both "g id=1" and "/g" give
        // "g". When neither a blank nor a slash follows, the length is near npos and substr stops
        // at the end of the tag.
        const std::string name = tag.substr(closing ? 1 : 0, tag.find_first_of(" /", 1) - (closing ? 1 : 0));
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes " + (open.empty() ? std::string("nothing") : open.back());
        } else {
            open.pop_back();
        }
    }
    // Names still on the stack were never closed; the innermost one is told.
    return open.empty() ? std::string() : "<" + open.back() + "> is never closed";
}

// The arguments go into the shell command as they stand, so blanks separate them. The change of
// folder comes first, which makes "--root ." and plain file names mean the test's own folder. Each
// run overwrites the output files of the one before.
RunResult RunnerFixture::Run(const std::string& arguments) const {
    const std::string command = "cd '" + folder + "' && '" + HOLDRIX_RUN_PROGRAM + "' --root . " + arguments +
                                " > run.out 2> run.err";
    const int status = std::system(command.c_str());
    RunResult result;
    // system gives a wait status and not the exit code: on Linux a code of 2 arrives as 512. The
    // -1 matches none of the codes that tests expect.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText("run.out");
    result.err = ReadText("run.err");
    return result;
}

}  // namespace runner_test
