// Warnings for a class that the module loads but that flies wrong: told
// with file, line and column as problems are, marked "warning:"; check and
// build succeed with them, and --strict makes them problems (exit 1,
// nothing written).

#include "ToolRun.h"

#include <cstdio>
#include <string>

namespace tool_test {

namespace {

/// A header that flies: each case adds to it or leaves out a part.
const std::string kFlying = "size = 1.0\nemptyMass = 100.0\npmi = [1.0, 1.0, 1.0]\n";
/// A tank for the thrusters (lines 4 and 5 after kFlying).
const std::string kTank = kFlying + "[[propellant]]\nmaxMass = 10.0\n";
/// A thruster that flies, from line 6 on; its groups line is line 10.
const std::string kThruster = kTank + "[[thruster]]\nmaxThrust = 100.0\nisp = 3000.0\ndir = [0.0, 0.0, 1.0]\n";

// The test joins place and message twice, once with "warning: " between them and once without, so
// neither field may hold the mark itself.
struct WarningCase {
    const char* name;
    // The whole definition. It may have one flaw only, since the test asks for a count of exactly
    // one warning.
    std::string text;
    /// The place and message, as check tells it after "warning: ".
    const char* place;
    // Searched for as a part of stderr, so output that follows it is not pinned down.
    const char* message;
};

const WarningCase kWarnings[] = {
    {"size left out", "emptyMass = 100.0\npmi = [1.0, 1.0, 1.0]\n", "def.toml:1:1",
     "header: size is left out, so it is 0.0: give the vessel's mean radius in metres, above 0"},
    {"size zero", "size = 0.0\nemptyMass = 100.0\npmi = [1.0, 1.0, 1.0]\n", "def.toml:1:8",
     "header: size is 0.0: give the vessel's mean radius in metres, above 0"},
    {"emptyMass left out", "size = 1.0\npmi = [1.0, 1.0, 1.0]\n", "def.toml:1:1",
     "header: emptyMass is left out, so it is 0.0: give the vessel's empty mass in kilograms, above 0"},
    {"emptyMass negative", "size = 1.0\nemptyMass = -5.0\npmi = [1.0, 1.0, 1.0]\n", "def.toml:2:13",
     "header: emptyMass is -5.0: give the vessel's empty mass in kilograms, above 0"},
    {"pmi left out", "size = 1.0\nemptyMass = 100.0\n", "def.toml:1:1",
     "header: pmi is left out, so it is [0, 0, 0]: the vessel does not turn under thrust; give its principal "
     "moments of inertia per unit mass, in m², above 0"},
    {"pmi with a zero", "size = 1.0\nemptyMass = 100.0\npmi = [1.0, 0.0, 1.0]\n", "def.toml:3:13",
     "header: pmi[1] is 0.0: the vessel does not turn about y as it should; moments of inertia per unit mass "
     "are above 0"},
    {"animation without components", kFlying + "[[anim]]\nkey = \"G\"\n", "def.toml:4:1",
     "animation 0: has no components: it moves nothing; give each moving part an [[anim.component]]"},
    {"component over an empty group list",
     kFlying + "[[mesh]]\n[[anim]]\ngroupLists = [[1], []]\n[[anim.component]]\ngroupList = 1\n", "def.toml:6:20",
     "animation 0, group list 1: holds no mesh groups: component 0 moves nothing"},
    {"thruster without thrust", kTank + "[[thruster]]\nisp = 3000.0\n", "def.toml:6:1",
     "thruster 0: maxThrust is left out, so it is 0.0: the thruster gives no thrust; give its vacuum thrust in "
     "newtons, above 0"},
    {"thruster with zero isp", kTank + "[[thruster]]\nmaxThrust = 100.0\nisp = 0\n", "def.toml:8:7",
     "thruster 0: isp is 0.0: give the thruster's vacuum specific impulse in m/s, above 0"},
    {"one of a pair of attitude groups empty", kThruster + "groups = [\"main\", \"pitchup\"]\n", "def.toml:10:19",
     "thruster group 4 (pitchdown) has no thrusters, but pitchup has: the vessel is pushed or turned one way only"},
    {"user groups below a named one", kThruster + "groups = [17]\n", "def.toml:10:11",
     "thruster groups 15 to 16 have no thrusters: no thruster's groups names them, they are made because group 17 "
     "is named; number user groups from 15 on"},
    {"user group made by nThrusterGroup", "nThrusterGroup = 16\n" + kFlying, "def.toml:1:18",
     "thruster group 15 has no thrusters: no thruster's groups names it, nThrusterGroup = 16 makes it; number "
     "user groups from 15 on"},
    {"rotation angle in degrees",
     kFlying + "[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n[[anim.component]]\nvec = [1.0, 0.0, 0.0]\nangle = 90\n",
     "def.toml:9:9",
     "animation 0, component 0: angle is 90.0 radians, more than a full turn (2π): the records take radians; "
     "write degrees with their unit, such as \"90 deg\""},
    {"rotation angle beyond a turn with its unit",
     kFlying + "[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n[[anim.component]]\nangle = \"-400 deg\"\n", "def.toml:8:9",
     "animation 0, component 0: angle is -6.981317 radians, more than a full turn (2π)"},
    {"crew orientation in degrees", kFlying + "[[crew]]\nevaRot = [0.0, 0.0, 180.0]\n", "def.toml:5:21",
     "crew record 0: evaRot[2] is 180.0 radians, more than a full turn (2π)"},
};

class Warnings : public ToolFixture {};

// Runs each text four ways: check, check --strict, build --strict and build. The first and the
// last must succeed and tell the warning, the two between must end with exit code 1. The checks
// are EXPECTs and not ASSERTs, so the loop goes on to the next case after a failure, and the trace
// names the case that failed.
TEST_F(Warnings, EachWarningIsToldAtItsPlaceAndOnlyStrictRefusesIt) {
    for (const WarningCase& c : kWarnings) {
        SCOPED_TRACE(c.name);
        WriteText("def.toml", c.text);
        // Neither text can be found in place of the other: here the message follows the place
        // directly, so it does not occur in a line that has "warning: " in between.
        const std::string problem = std::string(c.place) + ": " + c.message;
        const std::string warning = std::string(c.place) + ": warning: " + c.message;

        const ToolResult check = Run({"check", "def.toml"});
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_NE(check.err.find(warning), std::string::npos) << check.err;
        EXPECT_NE(check.out.find("accepted, a block of"), std::string::npos) << check.out;
        // A count of one shows that the text trips no second rule; a new case whose flaw also
        // upsets another value would fail here.
        EXPECT_NE(check.out.find("with 1 warning(s)"), std::string::npos) << check.out << check.err;

        const ToolResult strict = Run({"check", "--strict", "def.toml"});
        EXPECT_EQ(strict.exitCode, 1) << strict.err;
        EXPECT_NE(strict.err.find(problem), std::string::npos) << strict.err;
        // Under --strict the mark must be gone from stderr altogether, not only from the line
        // searched for above.
        EXPECT_EQ(strict.err.find("warning: "), std::string::npos) << strict.err;
        EXPECT_NE(strict.err.find("def.toml: 1 problem(s), warnings that --strict refuses; nothing was written"),
                  std::string::npos)
            << strict.err;

        // The plain build that ends each pass leaves a test.ves behind. Unless it is removed, the
        // check after the refused build would read the file of the case before and fail.
        std::remove(PathOf("test.ves").c_str());
        // The option stands after the file names here and before them in the check above, so both
        // positions have to work.
        const ToolResult refused = Run({"build", "def.toml", "-o", "test.ves", "--strict"});
        EXPECT_EQ(refused.exitCode, 1) << refused.err;
        EXPECT_TRUE(ReadBytes("test.ves").empty());
        // The same text and output name without the option: this shows that the refusal came from
        // --strict and not from the definition.
        const ToolResult built = Run({"build", "def.toml", "-o", "test.ves"});
        EXPECT_EQ(built.exitCode, 0) << built.err;
        EXPECT_NE(built.err.find(warning), std::string::npos) << built.err;
        EXPECT_FALSE(ReadBytes("test.ves").empty());
    }
}

// The counterpart of the table: values near the limits that must stay silent. The angle -6.28 is
// just short of a full turn, 2π = 6.2832, where "-400 deg" above comes to -6.98 and is told. The
// attitude pair is split over two thrusters, pitchup on the first and pitchdown on the second, so
// groups have to be judged over the whole class and not thruster by thruster.
TEST_F(Warnings, AClassThatFliesHasNoneAndAStrictCheckPasses) {
    // main alone, hover alone and both halves of a pair: nothing to warn of.
    WriteText("def.toml", kThruster + "groups = [\"main\", \"pitchup\"]\n" +
                              "[[thruster]]\nmaxThrust = 10.0\nisp = 300.0\ngroups = [\"pitchdown\", \"hover\"]\n" +
                              "[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n[[anim.component]]\nangle = -6.28\n" +
                              "[[crew]]\nevaRot = [0.0, 3.14, -1.57]\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", "--strict", "def.toml"}, std::vector<std::string>{"check", "def.toml"}}) {
        // This is "--strict" in the first pass and "def.toml" in the second, enough to tell the
        // two apart in a failure.
        SCOPED_TRACE(args[1]);
        const ToolResult check = Run(args);
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_TRUE(check.err.empty()) << check.err;
        // The word must be missing from stdout altogether, so a count of 0 may not be told either.
        EXPECT_EQ(check.out.find("warning"), std::string::npos) << check.out;
    }
}

// The check does not stop at the first warning. The text leaves out size, emptyMass, pmi and the
// thruster's maxThrust, each of which has its own case above, and the total must be 5 both with
// and without --strict.
TEST_F(Warnings, EveryWarningOfOneTextIsToldAndCounted) {
    WriteText("def.toml", "[[propellant]]\n[[thruster]]\n");
    const ToolResult check = Run({"check", "def.toml"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    // The block size is part of the text searched for, so a change in the encoded length of the
    // records fails here even when the warnings stay the same.
    EXPECT_NE(check.out.find("def.toml: accepted, a block of 976 bytes, with 5 warning(s)"), std::string::npos)
        << check.out;
    const ToolResult strict = Run({"check", "--strict", "def.toml"});
    EXPECT_EQ(strict.exitCode, 1) << strict.err;
    EXPECT_NE(strict.err.find("def.toml: 5 problem(s), warnings that --strict refuses"), std::string::npos)
        << strict.err;
}

}  // namespace

}  // namespace tool_test
