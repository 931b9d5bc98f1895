// A definition that extends a base: its top-level keys replace the base's,
// its records add to the base's, a record with index = N changes the base's
// record N; bases are found relative to the file naming them; a cycle or a
// missing base is a problem with its place. dump writes the flat result.

#include "DefinitionFile.h"
#include "ToolRun.h"

#include <filesystem>

namespace tool_test {

namespace {

class Bases : public ToolFixture {
protected:
    /// Builds `file` and loads the block it wrote.
    tarnhull::DecodeOutcome BuildAndLoad(const std::string& file) {
        const ToolResult build = Run({"build", file, "-o", "test.ves"});
        EXPECT_EQ(build.exitCode, 0) << build.err;
        const Bytes bytes = ReadBytes("test.ves");
        return tarnhull::LoadDefinitionBytes(bytes.data(), bytes.size());
    }
};

TEST_F(Bases, KeysReplaceRecordsAddAndAnIndexedRecordChangesTheBasesRecord) {
    std::filesystem::create_directories(PathOf("family"));
    WriteText("family/common.toml",
              "size = 2.0\nemptyMass = 100.0\n"
              "[[dock]]\npos = [1.0, 0.0, 0.0]\ndir = [0.0, 1.0, 0.0]\n"
              "[[dock]]\npos = [2.0, 0.0, 0.0]\n");
    WriteText("ship.toml",
              "base = \"family/common.toml\"\nemptyMass = 250.0\n"
              "[[dock]]\nindex = 1\npos = [9.0, 0.0, 0.0]\n"
              "[[dock]]\npos = [3.0, 0.0, 0.0]\n");
    const tarnhull::DecodeOutcome loaded = BuildAndLoad("ship.toml");
    ASSERT_TRUE(loaded.Loaded());
    const VesselDef& def = loaded.definition.Def();
    EXPECT_EQ(def.header.size, 2.0);
    EXPECT_EQ(def.header.emptyMass, 250.0);
    ASSERT_EQ(def.header.nDock, 3);
    EXPECT_EQ(def.tables.docks[0].pos.x, 1.0);
    EXPECT_EQ(def.tables.docks[1].pos.x, 9.0);
    EXPECT_EQ(def.tables.docks[2].pos.x, 3.0);

    const ToolResult dump = Run({"dump", "test.ves"});
    EXPECT_EQ(dump.out.find("base"), std::string::npos) << dump.out;
    EXPECT_EQ(dump.out.find("index"), std::string::npos) << dump.out;
}

TEST_F(Bases, ABaseOfABaseIsFoundRelativeToTheFileThatNamesIt) {
    std::filesystem::create_directories(PathOf("a/b"));
    WriteText("a/b/root.toml", "size = 7.0\n");
    WriteText("a/middle.toml", "base = \"b/root.toml\"\nemptyMass = 5.0\n");
    WriteText("top.toml", "base = \"a/middle.toml\"\n");
    const tarnhull::DecodeOutcome loaded = BuildAndLoad("top.toml");
    ASSERT_TRUE(loaded.Loaded());
    EXPECT_EQ(loaded.definition.Def().header.size, 7.0);
    EXPECT_EQ(loaded.definition.Def().header.emptyMass, 5.0);
}

TEST_F(Bases, ProblemsOfBasesAreToldWithTheirPlaces) {
    WriteText("one.toml", "base = \"two.toml\"\n");
    WriteText("two.toml", "size = 1.0\nbase = \"one.toml\"\n");
    WriteText("lost.toml", "\nbase = \"nowhere.toml\"\n");
    WriteText("index.toml", "[[dock]]\nindex = 0\n");
    WriteText("broken-base.toml", "base = \"bad.toml\"\n");
    WriteText("bad.toml", "[[dock]]\nrot = 1\n");
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"one.toml", "two.toml:2:8: base \"one.toml\" is a cycle"},
        {"lost.toml", "lost.toml:2:8: base \"nowhere.toml\": cannot read"},
        {"index.toml", "index.toml:2:9: dock index must name one of the 0 records before it"},
        {"broken-base.toml", "bad.toml:2:7: dock 0: rot must be an array of three numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolResult check = Run({"check", c.file});
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_NE(check.err.find(c.expected), std::string::npos) << check.err;
    }
}

}  // namespace

}  // namespace tool_test
