// Vessels that cannot have their own class (no class configuration, or a
// module that does not load) and a test.ves that takes over every module's
// definition: told on the timeline and on stderr; a script can require that
// none fell back, and --strict makes a fallback an error.
#include "RunnerFixture.h"

namespace runner_test {
namespace {

class RunnerFallbackTest : public RunnerFixture {
protected:
    // One ship for each outcome. Lander1 names Skif, which has no configuration; Lander2 names
    // Lander, whose configuration is written here but whose module is not; Probe-A has a complete
    // class and must not fall back.
    void SetUp() override {
        RunnerFixture::SetUp();
        WriteClasses();
        // A misspelt class, and a class whose module is not there.
        WriteText("Config/Vessels/Lander.cfg", "ClassName = Lander\nModule = Skiff\n");
        WriteText("fallback.scn",
                  "BEGIN_SHIPS\n"
                  "Lander1:Skif\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n  RVEL 0 0 7546.05329\nEND\n"
                  "Lander2:Lander\n  STATUS Orbiting Earth\n  RPOS 7000100 0 0\n  RVEL 0 0 7546.05329\nEND\n"
                  "Probe-A:HxTestProbe\n  STATUS Orbiting Earth\n  RPOS 7000200 0 0\n  RVEL 0 0 7546.05329\nEND\n"
                  "END_SHIPS\n");
    }
};

// The form on the timeline, with two blanks after the ship's name. On stderr a colon and one blank
// stand there instead.
constexpr const char* kNoClass =
    "Lander1  class \"Skif\" falls back to the plain vessel: no class configuration Config/Vessels/Skif.cfg";
constexpr const char* kNoModule =
    "Lander2  class \"Lander\" falls back to the plain vessel: module Skiff (Modules/Skiff) does not load";

// Without --strict a fallback leaves the exit code at 0. Whole lists are compared, so each ship
// must be told once on each stream, in the scenario's order.
TEST_F(RunnerFallbackTest, EachFallbackIsToldOnTheTimelineAndOnStderr) {
    const RunResult result = Run("fallback.scn --duration 1");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(LinesWith(result.out, "falls back"),
              (std::vector<std::string>{std::string("t=0.00  ") + kNoClass, std::string("t=0.00  ") + kNoModule}));
    EXPECT_EQ(LinesWith(result.err, "falls back"),
              (std::vector<std::string>{"holdrix-run: Lander1: class \"Skif\" falls back to the plain vessel: no "
                                        "class configuration Config/Vessels/Skif.cfg",
                                        "holdrix-run: Lander2: class \"Lander\" falls back to the plain vessel: "
                                        "module Skiff (Modules/Skiff) does not load"}));
    EXPECT_EQ(LinesWith(result.out, "Probe-A  class"), std::vector<std::string>{});
}

TEST_F(RunnerFallbackTest, ScriptCanRequireThatNoVesselFellBack) {
    WriteText("run.toml", "duration = 1.0\n[[expect]]\nno_fallback = true\n");
    const RunResult fell = Run("fallback.scn --script run.toml");
    EXPECT_EQ(fell.exitCode, 1);
    // "Lander1" has seven characters, so the two blanks after it are at index 7 and 8. Replacing
    // them by a colon and a blank gives "Lander1: class ...", the form of the message. A ship name
    // of another length would need another index.
    EXPECT_NE(fell.err.find("run.toml:2:1: unmet expectation: no vessel of the plain class in place of its own: " +
                            std::string(kNoClass).replace(7, 2, ": ")),
              std::string::npos)
        << fell.err;
    // Bare has nothing after its colon: it asks for no class, so there is none to fall back from
    // and the expectation is met.
    WriteText("own.scn", "BEGIN_SHIPS\nProbe-A:HxTestProbe\n  STATUS Orbiting Earth\n  RPOS 7000200 0 0\nEND\n"
                         "Bare:\n  STATUS Orbiting Earth\n  RPOS 7000300 0 0\nEND\nEND_SHIPS\n");
    const RunResult own = Run("own.scn --script run.toml");
    EXPECT_EQ(own.exitCode, 0) << own.err;
    EXPECT_EQ(own.err, "");
}

// With --strict the fallbacks are counted and refused before the run, so the code is 2 as for
// unusable input.
TEST_F(RunnerFallbackTest, StrictMakesAFallbackAnError) {
    const RunResult result = Run("fallback.scn --duration 1 --strict");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("holdrix-run: --strict: 2 vessels are not of their own class"), std::string::npos)
        << result.err;
    EXPECT_EQ(LinesWith(result.out, "end of run"), std::vector<std::string>{}) << "no run";
    // The folder is new for each test, so the scenario has to be written here again.
    WriteText("own.scn", "BEGIN_SHIPS\nProbe-A:HxTestProbe\n  STATUS Orbiting Earth\n  RPOS 7000200 0 0\nEND\n"
                         "END_SHIPS\n");
    EXPECT_EQ(Run("own.scn --duration 1 --strict").exitCode, 0);
}

// The announcement depends on the presence of the file and not on its content: "not a block" is
// announced all the same.
TEST_F(RunnerFallbackTest, TestVesInTheRunFolderIsAnnounced) {
    const char* const told = "test.ves in the run folder takes over the definition of every vessel module";
    // The control: as long as there is no test.ves, nothing may be told of one.
    EXPECT_EQ(LinesWith(Run("fallback.scn --duration 1").out, "test.ves"), std::vector<std::string>{});
    WriteText("test.ves", "not a block");
    const RunResult result = Run("fallback.scn --duration 1");
    // The dash stands where other entries have their vessel, as this one belongs to none.
    EXPECT_EQ(LinesWith(result.out, "test.ves"), (std::vector<std::string>{std::string("t=0.00  -  ") + told}));
    EXPECT_EQ(LinesWith(result.err, "test.ves"), (std::vector<std::string>{std::string("holdrix-run: ") + told}));
}

}  // namespace
}  // namespace runner_test
