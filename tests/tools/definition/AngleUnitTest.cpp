// Angles with their unit: "90 deg" and "1.5 rad" are taken where the
// records hold angles (a component's angle, a crew record's evaRot), plain
// numbers stay radians, anything else is refused with its place; dump writes
// plain radians, so its text rebuilds the same bytes.

#include "DefinitionFile.h"
#include "ToolRun.h"

#include <string>

namespace tool_test {

namespace {

// This is 3.14159265358979 / 180, the same shortened pi that the dump test expects for 180 deg.
// The evaRot values are compared as exact doubles, so a factor with more digits of pi would no
// longer match.
constexpr double kRadiansPerDegree = 0.017453292519943278;

/// A class with one rotation component (its angle on line 9) and a crew
/// record (its evaRot on line 11).
std::string WithAngles(const std::string& angle, const std::string& evaRot) {
    // The refusal cases quote places in this text, so a line added or a key renamed here shifts
    // them. "angle = " is 8 characters long, which puts its value at column 9; in "evaRot = [0, "
    // the second element starts at column 14.
    return "size = 1.0\nemptyMass = 100.0\npmi = [1.0, 1.0, 1.0]\n[[mesh]]\n[[anim]]\ngroupLists = [[0]]\n"
           "[[anim.component]]\nvec = [1.0, 0.0, 0.0]\nangle = " +
           angle + "\n[[crew]]\nevaRot = " + evaRot + "\n";
}

struct AcceptedAngle {
    const char* angle;
    const char* evaRot;
    float radians;      ///< the component's angle as the block holds it
    double evaRotY;     ///< the crew record's evaRot.y
};

// Besides the plain forms, the rows cover blanks around the text, a unit written without a blank
// before it ("-45deg"), a leading plus sign and an exponent (1.8e2 deg is 180 degrees). Expected
// component angles are computed as doubles and narrowed to float last.
const AcceptedAngle kAccepted[] = {
    {"\"90 deg\"", "[0, \"90 deg\", 0]", static_cast<float>(90 * kRadiansPerDegree), 90 * kRadiansPerDegree},
    {"\"1.5 rad\"", "[0, \"-1.5 rad\", 0]", 1.5f, -1.5},
    {"1.5708", "[0, 0.25, 0]", 1.5708f, 0.25},
    {"\"  -45deg \"", "[0, \"+30 deg\", 0]", static_cast<float>(-45 * kRadiansPerDegree), 30 * kRadiansPerDegree},
    {"\"1.8e2 deg\"", "[0, \"0 rad\", 0]", static_cast<float>(180 * kRadiansPerDegree), 0.0},
    {"2", "[0, -3, 0]", 2.0f, -3.0},
};

// An expected text that ends in a blank is only the first half of the message; the test appends
// kNoAngle to it.
struct RefusedAngle {
    std::string text;
    const char* expected;
};

const char* const kNoAngle = "is no angle: write a number of radians, or the number with its unit, such as "
                             "\"90 deg\" or \"1.5708 rad\"";

class AngleUnits : public ToolFixture {};

TEST_F(AngleUnits, AnglesTakeDegreesOrRadiansWithTheirUnitAndPlainNumbersAsRadians) {
    for (const AcceptedAngle& c : kAccepted) {
        SCOPED_TRACE(c.angle);
        WriteText("def.toml", WithAngles(c.angle, c.evaRot));
        const ToolResult build = Run({"build", "def.toml", "-o", "test.ves"});
        ASSERT_EQ(build.exitCode, 0) << build.err;
        EXPECT_TRUE(build.err.empty()) << build.err;
        const Bytes file = ReadBytes("test.ves");
        const tarnhull::DecodeOutcome loaded = tarnhull::LoadDefinitionBytes(file.data(), file.size());
        // The lines after this index into the loaded tables, so a block that failed to load must
        // end the test here.
        ASSERT_TRUE(loaded.Loaded());
        EXPECT_EQ(loaded.definition.Def().tables.anims[0].components[0].angle, c.radians);
        EXPECT_EQ(loaded.definition.Def().tables.crew[0].evaRot.y, c.evaRotY);
    }
}

TEST_F(AngleUnits, AnyOtherTextIsRefusedAtItsPlaceAndUnitsStayOnAngles) {
    // A quoted number needs a unit, and the unit is case-sensitive. The two large numbers fail
    // differently: 1e999 is beyond a double and counts as no angle, while 1e39 is a valid double
    // that does not fit the component's float, so it gets the range message.
    const RefusedAngle cases[] = {
        {WithAngles("\"90 degs\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"90 degs\" "},
        {WithAngles("\"90\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"90\" "},
        {WithAngles("\"deg\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"deg\" "},
        {WithAngles("\"90 DEG\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"90 DEG\" "},
        {WithAngles("\"90 grad\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"90 grad\" "},
        {WithAngles("\"ninety deg\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"ninety deg\" "},
        {WithAngles("\"1e999 deg\"", "[0, 0, 0]"), "def.toml:9:9: animation 0, component 0: angle \"1e999 deg\" "},
        {WithAngles("0", "[0, \"90 degrees\", 0]"), "def.toml:11:14: crew record 0: evaRot[1] \"90 degrees\" "},
        {WithAngles("\"1e39 rad\"", "[0, 0, 0]"),
         "def.toml:9:9: animation 0, component 0: angle is out of range for a float"},
        // Fields that are no angles take no unit.
        {"size = \"1 rad\"\n", "def.toml:1:8: header: size must be a number"},
        {"[[dock]]\nrot = [\"90 deg\", 0, 0]\n", "def.toml:2:8: dock 0: rot[0] must be a number"},
    };
    for (const RefusedAngle& c : cases) {
        SCOPED_TRACE(c.text);
        WriteText("def.toml", c.text);
        const ToolResult check = Run({"check", "def.toml"});
        EXPECT_EQ(check.exitCode, 1) << check.err;
        const std::string expected(c.expected);
        // For the "90 degs" row the text sought becomes: angle "90 degs" is no angle: write a
        // number of radians, and so on.
        const bool noAngle = expected.back() == ' ';
        EXPECT_NE(check.err.find(noAngle ? expected + kNoAngle : expected), std::string::npos) << check.err;
    }
}

TEST_F(AngleUnits, DumpWritesPlainRadiansThatRebuildTheSameBytes) {
    // One array mixes degrees, a plain number and radians, so the unit is read for each element on
    // its own.
    WriteText("def.toml", WithAngles("\"90 deg\"", "[\"180 deg\", 0, \"-0.5 rad\"]"));
    ASSERT_EQ(Run({"build", "def.toml", "-o", "test.ves"}).exitCode, 0);
    const ToolResult dump = Run({"dump", "test.ves"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The component's angle is a float and needs fewer digits than the double in evaRot. Both must
    // keep enough digits to read back as the same value, or the byte comparison at the end fails.
    EXPECT_NE(dump.out.find("angle = 1.5707964  # radians\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("evaRot = [3.14159265358979, 0.0, -0.5]  # radians\n"), std::string::npos) << dump.out;
    WriteText("dumped.toml", dump.out);
    ASSERT_EQ(Run({"build", "dumped.toml", "-o", "rebuilt.ves"}).exitCode, 0);
    EXPECT_EQ(ReadBytes("test.ves"), ReadBytes("rebuilt.ves"));
}

}  // namespace

}  // namespace tool_test
