// Usage and file problems exit with 2 and say what to fix; dump and
// catalog read the files a user has.

#include "DefinitionEncoder.h"
#include "ToolRun.h"

namespace tool_test {

namespace {

// Runs the tool on bad command lines, unreadable files, a refused block and sound definitions, and
// checks exit code and wording. Messages and listings are searched for fragments, so the text
// around them may change freely. Exit code 2 marks a command line or file problem, 1 a block that
// was read but refused, and 0 goes with the catalog listings that the last two tests search.
struct UsageCase {
    // All arguments after the program name, subcommand included; an empty list runs the tool
    // without arguments.
    std::vector<std::string> args;
    const char* expected;  ///< what standard error must hold
};

class Usage : public ToolFixture {};

TEST_F(Usage, UsageAndFileProblemsExitWithTwoAndNameWhatToFix) {
    WriteBytes("plain.bin", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // A definition the tool can read, so the rows that use it fail because of their other
    // arguments alone.
    WriteText("good.toml", "size = 1.0\n");
    const UsageCase cases[] = {
        {{}, "subcommand"},
        {{"frobnicate"}, "subcommand"},
        {{"build", "good.toml"}, "--output"},
        {{"build", "good.toml", "-o", "out.ves", "--colour"}, "--colour"},
        {{"build", "missing.toml", "-o", "out.ves"}, "missing.toml: cannot read the definition file"},
        {{"build", "good.toml", "--module", "missing.so", "-o", "out.so"}, "missing.so: cannot read the module file"},
        {{"build", "good.toml", "-o", "no-such-folder/out.ves"}, "cannot write the output file"},
        {{"check"}, "definition"},
        {{"dump", "missing.ves"}, "missing.ves: cannot read the file"},
        {{"dump", "plain.bin"}, "plain.bin: holds no definition block at its end"},
        {{"catalog", "missing.ves"}, "missing.ves: cannot read the file"},
    };
    for (const UsageCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) {
            line += a + " ";
        }
        // The joined arguments tell the rows apart in a failure, as some rows expect the same
        // fragment.
        SCOPED_TRACE(line);
        const ToolResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
}

TEST_F(Usage, DumpOfABlockTheModuleRefusesExitsWithOneAndSaysWhy) {
    tarnhull::DefinitionShape shape;
    shape.nThruster = 1;  // names propellant 0 of none
    tarnhull::VesselDefinition definition = tarnhull::VesselDefinition::Allocate(shape);
    // The encoder writes the block although its thruster refers to nothing, so the refusal is left
    // to dump. With no propellants the range 0..nPropellant-1 is empty, and even 0 falls outside
    // it.
    WriteBytes("refused.ves", tarnhull::EncodeBlock(definition));
    const ToolResult dump = Run({"dump", "refused.ves"});
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_NE(dump.err.find("refused.ves: thruster 0: propellant is 0: must be in 0..nPropellant-1"),
              std::string::npos)
        << dump.err;
}

TEST_F(Usage, CatalogListsWhatScenariosAndKeysReferTo) {
    const ToolResult carrier = Run({"catalog", ExamplesFolder() + "HxCarrier.toml"});
    ASSERT_EQ(carrier.exitCode, 0) << carrier.err;
    EXPECT_NE(carrier.out.find("ANIM_0  key K (0x25), state -2 (at rest at 0), position 0.0000"), std::string::npos)
        << carrier.out;
    EXPECT_NE(carrier.out.find("mesh 0  host mesh index 0, file \"HxCarrier\""), std::string::npos) << carrier.out;
    EXPECT_NE(carrier.out.find("dock 0  at (0, 3.2, 10)"), std::string::npos) << carrier.out;
    EXPECT_NE(carrier.out.find("crew seats: 2"), std::string::npos) << carrier.out;

    // The carrier is listed from its definition text, the probe from a built block, so catalog is
    // tried on both kinds of input.
    ASSERT_EQ(Run({"build", ExamplesFolder() + "HxProbe.toml", "-o", "test.ves"}).exitCode, 0);
    const ToolResult probe = Run({"catalog", "test.ves"});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    EXPECT_NE(probe.out.find("group 0  host type 0 (main), thrusters: 0"), std::string::npos) << probe.out;
    EXPECT_NE(probe.out.find("touchdown sets: 0"), std::string::npos) << probe.out;
}

TEST_F(Usage, CatalogTellsMeshIndicesAndUserGroupsAsTheHostGivesThem) {
    WriteText("def.toml",
              "[[mesh]]\nkind = 7\n[[mesh]]\nfile = \"B\"\n[[propellant]]\n[[thruster]]\ngroups = [16]\n");
    const ToolResult catalog = Run({"catalog", "def.toml"});
    ASSERT_EQ(catalog.exitCode, 0) << catalog.err;
    EXPECT_NE(catalog.out.find("mesh 0  skipped (kind 7)"), std::string::npos) << catalog.out;
    // Mesh 0 is skipped and takes no host index, so the second mesh of the definition is the
    // host's first, index 0.
    EXPECT_NE(catalog.out.find("mesh 1  host mesh index 0, file \"B\""), std::string::npos) << catalog.out;
    // The thruster names only group 16, yet the lower groups exist too, so group 15 is listed with
    // no thrusters.
    EXPECT_NE(catalog.out.find("group 15  host type 64 (user), thrusters: none"), std::string::npos) << catalog.out;
    EXPECT_NE(catalog.out.find("group 16  host type 64 (user), thrusters: 0"), std::string::npos) << catalog.out;
}

}  // namespace

}  // namespace tool_test
