// The timeline a run prints: what the carrier and its payloads did, in order.
#include "RunnerFixture.h"

#include <string>
#include <vector>

namespace runner_test {
namespace {

class RunnerTimelineTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        WriteClasses();
        WriteText("carrier.scn", CarrierScenario());
    }
};

// Alt+J at 1 s; with the library's 5 s interval and 0.5 s steps the payloads
// leave highest slot first, the first in the step after the key.
TEST_F(RunnerTimelineTest, JettisonReleasesInOrderWithSpeedAndFocus) {
    WriteText("run.toml", "duration = 14.0\nstep = 0.5\n"
                          "[[event]]\nat = 1.0\nvessel = \"Hauler\"\nkey = \"Alt+J\"\n");
    const RunResult result = Run("carrier.scn --script run.toml");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> expected = {
        "t=0.00  Hauler  attached Probe-A in slot 0",
        "t=0.00  Hauler  attached Probe-B in slot 1",
        "t=0.00  Hauler  attached Relay in slot 3",
        "t=1.00  Hauler  key Alt+J (taken)",
        "t=1.00  Hauler  jettison start",
        "t=1.50  Hauler  released Relay from slot 3 at 1.00 m/s",
        "t=1.50  Relay  takes the focus from Hauler",
        "t=6.50  Hauler  released Probe-B from slot 1 at 1.00 m/s",
        "t=11.50  Hauler  released Probe-A from slot 0 at 1.00 m/s",
        "t=11.50  Hauler  jettison end",
    };
    std::vector<std::string> seen;
    for (const std::string& line : result.Lines()) {
        for (const char* what : {"attached", "key ", "jettison", "released", "focus from"}) {
            if (line.find(what) != std::string::npos) {
                seen.push_back(line);
                break;
            }
        }
    }
    EXPECT_EQ(seen, expected) << result.out;
}

// With the payload library's 256 entries taken by the vessels listed first,
// the carrier and its probes cannot register: the timeline names each, and
// the saved scenario still holds the carrier's payload lines as they were.
TEST_F(RunnerTimelineTest, NamesTheVesselsThePayloadLibraryCouldNotRegister) {
    std::string fillers;
    for (int i = 0; i < 256; ++i) {
        fillers += "Filler" + std::to_string(i) + ":HxTestProbe\n  STATUS Orbiting Earth\n  RPOS " +
                   std::to_string(8000000 + 100 * i) + ".0 0.0 0.0\nEND\n";
    }
    std::string scenario = CarrierScenario();
    scenario.insert(scenario.find("BEGIN_SHIPS\n") + 12, fillers);
    WriteText("crowded.scn", scenario);
    WriteText("run.toml", "duration = 0.5\nstep = 0.5\n");
    const RunResult result = Run("crowded.scn --script run.toml -o result.scn");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string told =
        "  not a carrier: the payload library holds 256 carriers already; its payload lines are saved as read";
    EXPECT_EQ(LinesWith(result.out, "not a carrier"),
              (std::vector<std::string>{"t=0.00  Hauler" + told, "t=0.00  Probe-A" + told, "t=0.00  Probe-B" + told,
                                        "t=0.00  Relay" + told}));
    EXPECT_TRUE(LinesWith(result.out, "attached").empty()) << result.out;
    const std::string saved = ReadText("result.scn");
    EXPECT_EQ(LinesWith(saved, "PL_DESCRIPTION").size(), 3u) << saved;
    EXPECT_EQ(LinesWith(saved, "PL_DESCRIPTION Relay 0.000 2.500 0.000").size(), 1u) << saved;
}

// The carrier's animation runs 0..1 in 2 s on key K; steps of 0.5 s. The
// simulator sees a key's effect at the end of the next step: the position
// first moves then, and an end is reached one step before the rest.
TEST_F(RunnerTimelineTest, AnimationsStartReverseAndComeToRestWithTheirState) {
    WriteText("run.toml", "duration = 7.0\nstep = 0.5\n"
                          "[[event]]\nat = 1.0\nvessel = \"Hauler\"\nkey = \"K\"\n"
                          "[[event]]\nat = 2.0\nvessel = \"Hauler\"\nkey = \"K\"\n"
                          "[[event]]\nat = 4.0\nvessel = \"Hauler\"\nkey = \"K\"\n");
    const RunResult result = Run("carrier.scn --script run.toml -o final.scn");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> expected = {
        "t=1.00  Hauler  key K (passed on)",
        "t=1.50  Hauler  anim 0 starts toward 1 from 0.00 (state 1)",
        "t=2.00  Hauler  key K (passed on)",
        "t=2.50  Hauler  anim 0 reverses toward 0 at 0.50 (state -1)",
        "t=3.50  Hauler  anim 0 at rest at 0.00 (state -2)",
        "t=4.00  Hauler  key K (passed on)",
        "t=4.50  Hauler  anim 0 starts toward 1 from 0.00 (state 1)",
        "t=6.50  Hauler  anim 0 at rest at 1.00 (state 2)",
    };
    std::vector<std::string> seen;
    for (const std::string& line : result.Lines()) {
        if (line.find("anim ") != std::string::npos || line.find("key ") != std::string::npos) {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, expected) << result.out;
    // The state told is the one the vessel saves.
    EXPECT_EQ(LinesWith(ReadText("final.scn"), "ANIM_0"), (std::vector<std::string>{"  ANIM_0 2 1.0000"}));
}

TEST_F(RunnerTimelineTest, TellsMassChangesCapsResetsAndDebugLines) {
    WriteText("run.toml", "duration = 2.0\nstep = 0.5\n"
                          "[[event]]\nat = 0.5\nvessel = \"Hauler\"\nkey = \"Alt+J\"\n");
    const RunResult result = Run("carrier.scn --script run.toml");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Three probes of 350 kg with 100 kg of propellant each join the 8000 kg
    // hull; the first to leave takes its 450 kg away again.
    EXPECT_EQ(LinesWith(result.out, "empty mass"),
              (std::vector<std::string>{"t=0.00  Hauler  empty mass 9350.00 kg",
                                        "t=1.00  Hauler  empty mass 8900.00 kg"}));
    EXPECT_EQ(LinesWith(result.out, "caps reset").size(), 2u) << result.out;
    // The crew add-on is not installed: the vessel's step writes its message
    // to the debug line every step; the timeline tells it once.
    const auto debug = LinesWith(result.out, "debug:");
    ASSERT_EQ(debug.size(), 1u) << result.out;
    EXPECT_EQ(debug[0].rfind("t=0.50  Hauler  debug: This addon require UMMU addon", 0), 0u) << debug[0];
}

TEST_F(RunnerTimelineTest, EditorPageReleasesToParkingOrbitAndAttachesByName) {
    if (!WindowsCanBeShown()) {
        GTEST_SKIP() << "the editor page is a dialog, and no window can be made here (wine without a display); "
                        "runner_editor_tests runs this test on a virtual display";
    }
    WriteText("run.toml", "duration = 2.0\nstep = 0.5\n"
                          "[[event]]\nat = 0.5\nvessel = \"Hauler\"\neditor = \"release\"\nslot = 1\n"
                          "[[event]]\nat = 1.0\nvessel = \"Hauler\"\neditor = \"attach\"\nslot = 2\n"
                          "payload = \"Probe-B\"\n");
    const RunResult result = Run("carrier.scn --script run.toml -o final.scn");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(LinesWith(result.out, "editor:"),
              (std::vector<std::string>{"t=0.50  Hauler  editor: slot 1 <- none",
                                        "t=1.00  Hauler  editor: slot 2 <- Probe-B"}));
    EXPECT_EQ(LinesWith(result.out, "Probe-B in slot 2"),
              (std::vector<std::string>{"t=1.00  Hauler  attached Probe-B in slot 2"}));
    // The parking orbit is no separation push.
    EXPECT_EQ(LinesWith(result.out, "released Probe-B"),
              (std::vector<std::string>{"t=0.50  Hauler  released Probe-B from slot 1 at 0.00 m/s"}));
}

TEST_F(RunnerTimelineTest, ThrusterAndFocusEventsAreCarriedOutAndTold) {
    WriteText("run.toml", "duration = 1.0\nstep = 0.5\n"
                          "[[event]]\nat = 0.5\nvessel = \"Relay\"\nthruster = 0\nlevel = 1.0\n"
                          "[[event]]\nat = 0.5\nvessel = \"Probe-A\"\nfocus = true\n");
    const RunResult result = Run("carrier.scn --script run.toml --csv run.csv --values force --vessels Relay");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(LinesWith(result.out, "t=0.50  Relay  thruster 0 at 1.00").size(), 1u) << result.out;
    EXPECT_EQ(LinesWith(result.out, "t=0.50  Probe-A  takes the focus from Hauler").size(), 1u) << result.out;
    const auto rows = LinesWith(ReadText("run.csv"), "1.000000,");
    ASSERT_EQ(rows.size(), 1u) << ReadText("run.csv");
    EXPECT_EQ(rows[0], "1.000000,0,0,500");
}

}  // namespace
}  // namespace runner_test
