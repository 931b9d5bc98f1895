// A script's expectations decide the exit code; unreadable input is told
// with its place.
#include "RunnerFixture.h"

#include <ostream>

namespace runner_test {
namespace {

class RunnerExpectationsTest : public RunnerFixture {
protected:
    // The base has to come first: it makes the run folder with the subfolders into which the next
    // two calls write.
    void SetUp() override {
        RunnerFixture::SetUp();
        WriteClasses();
        WriteText("carrier.scn", CarrierScenario());
    }
};

constexpr const char* kJettison =
    "duration = 8.0\nstep = 0.5\n"
    "[[event]]\nat = 1.0\nvessel = \"Hauler\"\nkey = \"Alt+J\"\n"
    "[[event]]\nat = 8.0\nsave = \"late.scn\"\n";

struct ExpectCase {
    const char* name;
    // The keys of one expect table without its header, which the test puts in front.
    const char* expectation;
    // 0 when the expectation is met, 1 when it is not.
    int exitCode;
    const char* told;  ///< part of the message of an unmet one
};

// By name: GoogleTest would otherwise print the case's bytes, padding
// included, which valgrind reports as uninitialised.
void PrintTo(const ExpectCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from GoogleTest's Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ExpectationCases : public RunnerExpectationsTest, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(ExpectationCases, DecideTheExitCode) {
    WriteText("run.toml", std::string(kJettison) + "\n[[expect]]\n" + GetParam().expectation);
    const RunResult result = Run("carrier.scn --script run.toml");
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    if (GetParam().exitCode == 1) {
        // The expectation table starts on line 11 of the script.
        EXPECT_NE(result.err.find("run.toml:11:1: unmet expectation: "), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(GetParam().told), std::string::npos) << result.err;
    } else {
        // A met expectation leaves stderr empty altogether, so the told text of such a case is not
        // looked at.
        EXPECT_EQ(result.err, "");
    }
}

// Probe-B leaves after t=6.0 and by 6.5, so two cases bracket it. At t=2.0 one of three payloads
// has gone, hence 2. At t=0.5, before the key at 1.0, all three are attached: 8000 + 3 * (350 +
// 100) = 9350, and 350 away from 9000 is more than the tolerance of 300. IN_JETTISON is 1 1 on
// Hauler and 0 0 on Relay, so the vessel decides which line counts. Texts that end in a line break
// also pin down the end of the message.
INSTANTIATE_TEST_SUITE_P(
    Runner, ExpectationCases,
    ::testing::Values(
        ExpectCase{"EventInTime", "event = \"released Probe-B\"\nvessel = \"Hauler\"\nby = 6.5\n", 0, ""},
        ExpectCase{"EventTooLate", "event = \"released Probe-B\"\nby = 6.0\n", 1, "\"released Probe-B\" by t=6.00"},
        ExpectCase{"EventOnOtherVessel", "event = \"released\"\nvessel = \"Relay\"\nby = 8.0\n", 1, "on Relay"},
        ExpectCase{"ValueWithin", "value = \"payloads\"\nvessel = \"Hauler\"\nat = 2.0\nequals = 2\n", 0, ""},
        ExpectCase{"ValueOff", "value = \"emptymass\"\nvessel = \"Hauler\"\nat = 0.5\nequals = 9000\n"
                               "tolerance = 300\n", 1, "it is 9350"},
        ExpectCase{"SavedLineOfVessel", "saved = \"IN_JETTISON 1 1\"\nvessel = \"Hauler\"\nfile = \"late.scn\"\n",
                   0, ""},
        ExpectCase{"SavedLineOfOtherVessel", "saved = \"IN_JETTISON 1 1\"\nvessel = \"Relay\"\n", 1,
                   ": no such line; Relay has \"IN_JETTISON 0 0\"\n"},
        ExpectCase{"SavedLineWithKeyNowhere", "saved = \"ANIM_0 2 1\"\nvessel = \"Relay\"\n", 1,
                   ": no such line; Relay has no ANIM_0 line\n"},
        ExpectCase{"SavedLineWithOtherValue", "saved = \"ANIM_0 2 1\"\nvessel = \"Hauler\"\n", 1,
                   ": no such line; Hauler has \"ANIM_0 -2 0.0000\"\n"},
        ExpectCase{"SavedLineWithOtherValues", "saved = \"PL_DESCRIPTION Relay\"\nvessel = \"Hauler\"\n"
                                               "file = \"late.scn\"\n", 1,
                   ": no such line; Hauler has \"PL_DESCRIPTION Probe-A 0.000 0.000 4.000 0.0000 0.0000 1.0000 "
                   "0.0000 1.0000 0.0000 0\"\n"},
        ExpectCase{"SavedLineAnywhere", "saved = \"ANIM_0 2 1\"\n", 1,
                   ": no such line; the file has \"ANIM_0 -2 0.0000\"\n"},
        ExpectCase{"SavedLineOfMissingVessel", "saved = \"ANIM_0 2 1\"\nvessel = \"Nobody\"\n", 1,
                   ": there is no vessel Nobody in it\n"},
        ExpectCase{"SavedLineOfFileNeverSaved", "saved = \"J_MARKER 0\"\nfile = \"other.scn\"\n", 1,
                   "saved no other.scn"}),
    [](const ::testing::TestParamInfo<ExpectCase>& info) { return std::string(info.param.name); });

TEST_F(RunnerExpectationsTest, FirstUnmetInScriptOrderIsNamed) {
    WriteText("run.toml", std::string(kJettison) +
                              "[[expect]]\nevent = \"jettison start\"\nby = 1.0\n"
                              "[[expect]]\nevent = \"jettison end\"\nby = 8.0\n"
                              "[[expect]]\nevent = \"no such thing\"\nby = 8.0\n");
    const RunResult result = Run("carrier.scn --script run.toml");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("run.toml:13:1: unmet expectation: \"jettison end\""), std::string::npos)
        << result.err;
    // The third expectation is unmet as well, but only the first unmet one may be told.
    EXPECT_EQ(result.err.find("no such thing"), std::string::npos) << result.err;
}

struct BadInputCase {
    const char* name;
    // The complete script, so places count from its own first line.
    const char* script;
    const char* told;
};

void PrintTo(const BadInputCase& c, std::ostream* out) {
    *out << c.name;
}

class BadScripts : public RunnerExpectationsTest, public ::testing::WithParamInterface<BadInputCase> {};

// Code 2 stands for input that cannot be used, against 1 for a run that missed an expectation. The
// empty stdout shows that the script is refused before a timeline is told.
TEST_P(BadScripts, EndWithCodeTwoAndThePlace) {
    WriteText("run.toml", GetParam().script);
    const RunResult result = Run("carrier.scn --script run.toml");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().told), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Runner, BadScripts,
    ::testing::Values(
        BadInputCase{"NotToml", "duration = 1.0\nstep = = 2\n", "run.toml:2:"},
        BadInputCase{"UnknownKey", "duration = 1.0\n[[event]]\nat = 0.5\nvessel = \"Hauler\"\nkey = \"Alt+J\"\n"
                                   "colour = 3\n", "run.toml:6:10: unknown key \"colour\" in event"},
        BadInputCase{"UnknownKeyName", "[[event]]\nat = 0.5\nvessel = \"Hauler\"\nkey = \"Alt+Q9\"\n",
                     "run.toml:4:7: unknown key \"Q9\""},
        BadInputCase{"TwoActions", "[[event]]\nat = 0.5\nvessel = \"Hauler\"\nkey = \"J\"\nsave = \"x.scn\"\n",
                     "run.toml:1:1: event: has both key and save"},
        BadInputCase{"LevelOutOfRange", "[[event]]\nat = 0.5\nvessel = \"Relay\"\nthruster = 0\nlevel = 2\n",
                     "run.toml:5:9: level must lie in 0..1"},
        BadInputCase{"EventAfterTheEnd", "duration = 1.0\n[[event]]\nat = 3.0\nsave = \"x.scn\"\n",
                     "run.toml:2:1: the event at t=3.00 lies after the end of the run"},
        BadInputCase{"EndlessDuration", "duration = inf\n", "the duration must be a finite number"},
        BadInputCase{"EndlessStep", "step = inf\n", "the step length must be a finite number of seconds above 0"},
        BadInputCase{"TooManySteps", "duration = 1e9\nstep = 1e-12\n", "the run would take 1e+21 steps"}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

// The message carries both the place of the event's table and the time of the event. Unlike in
// BadScripts, stdout is not compared here.
TEST_F(RunnerExpectationsTest, EventOnMissingVesselEndsWithCodeTwo) {
    WriteText("run.toml", "duration = 1.0\n[[event]]\nat = 0.5\nvessel = \"Nobody\"\nkey = \"J\"\n");
    const RunResult result = Run("carrier.scn --script run.toml");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("run.toml:2:1: there is no vessel \"Nobody\" at t=0.50"), std::string::npos)
        << result.err;
}

struct BadScenarioCase {
    const char* name;
    const char* scenario;  ///< written as bad.scn; null: no file
    const char* told;      ///< the whole message
};

void PrintTo(const BadScenarioCase& c, std::ostream* out) {
    *out << c.name;
}

class BadScenarios : public RunnerExpectationsTest, public ::testing::WithParamInterface<BadScenarioCase> {};

// The host's message names the file; the runner does not name it again.
TEST_P(BadScenarios, EndWithCodeTwoNamingTheFileOnce) {
    // With null nothing is written, and since each test has a folder of its own, no bad.scn of
    // another case can be there.
    if (GetParam().scenario != nullptr) {
        WriteText("bad.scn", GetParam().scenario);
    }
    const RunResult result = Run("bad.scn --duration 1");
    EXPECT_EQ(result.exitCode, 2);
    // Compared as a whole and not searched, so a second mention of the file name would fail.
    EXPECT_EQ(result.err, GetParam().told);
    EXPECT_EQ(result.out, "");
}

// A ship block without END is told at the line of its header, 2, and not at the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Runner, BadScenarios,
    ::testing::Values(
        BadScenarioCase{"NoEnd", "BEGIN_SHIPS\nHauler:HxTestCarrier\n  STATUS Orbiting Earth\n",
                        "holdrix-run: bad.scn:2: ship \"Hauler:HxTestCarrier\" without END\n"},
        BadScenarioCase{"NoFile", nullptr, "holdrix-run: cannot open bad.scn\n"}),
    [](const ::testing::TestParamInfo<BadScenarioCase>& info) { return std::string(info.param.name); });

// Run puts "--root ." in front of the arguments, so the last call consists of options only and
// names no scenario.
TEST_F(RunnerExpectationsTest, UsageProblemsEndWithCodeTwo) {
    EXPECT_EQ(Run("carrier.scn --duration").exitCode, 2);
    EXPECT_EQ(Run("carrier.scn --values mass").exitCode, 2);
    const RunResult noScenario = Run("--duration 1");
    EXPECT_EQ(noScenario.exitCode, 2);
    EXPECT_NE(noScenario.err.find("no scenario"), std::string::npos) << noScenario.err;
}

}  // namespace
}  // namespace runner_test
