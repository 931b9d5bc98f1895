// build --config DIR writes the class configuration DIR/<Class>.cfg that
// the simulator reads: the class named after the module copy's file, or
// --class; Module names the copy. Names a class file cannot hold, and
// --config without a module copy, are usage problems.

#include "ToolRun.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tool_test {

namespace {

// Drives the tool's build command with --config and checks the class file it leaves, or that a
// refused run leaves none. The fixture lays out a small module and a definition; each accepted row
// then has its whole written file compared with the expected text, while the refused runs are
// judged by exit code and missing output. Paths are relative to the test's own folder, which the
// rows of one test share.
struct ConfigCase {
    std::vector<std::string> args;  ///< after "build def.toml --module Tarnhull.so"
    const char* file;
    // The whole file, compared exactly, so the comment line, the order of the keys and the last
    // line end all count.
    const char* text;
};

// Without --class the name comes from the -o file with folder and extension dropped:
// Modules/MyShip.so and Modules/MyShip.dll both give MyShip. With --class Lander-2 the file name
// and ClassName change, while Module stays MyShip.
const ConfigCase kConfigs[] = {
    {{"-o", "Modules/MyShip.so", "--config", "Config/Vessels"}, "Config/Vessels/MyShip.cfg",
     "; MyShip: a Tarnhull vessel class, built by tarnhull-def from def.toml\nClassName = MyShip\nModule = MyShip\n"},
    {{"-o", "Modules/MyShip.dll", "--config", "Config/Vessels"}, "Config/Vessels/MyShip.cfg",
     "; MyShip: a Tarnhull vessel class, built by tarnhull-def from def.toml\nClassName = MyShip\nModule = MyShip\n"},
    {{"-o", "Modules/MyShip.so", "--config", "Config/Vessels", "--class", "Lander-2"}, "Config/Vessels/Lander-2.cfg",
     "; Lander-2: a Tarnhull vessel class, built by tarnhull-def from def.toml\nClassName = Lander-2\n"
     "Module = MyShip\n"},
    // A folder that does not exist yet is made.
    {{"-o", "Hull.so", "--config", "new/Config/Vessels"}, "new/Config/Vessels/Hull.cfg",
     "; Hull: a Tarnhull vessel class, built by tarnhull-def from def.toml\nClassName = Hull\nModule = Hull\n"},
};

class ClassConfig : public ToolFixture {
protected:
    void SetUp() override {
        ToolFixture::SetUp();
        // build does not make the folder of its -o file, so it has to exist first; the --config
        // folder is left for the tool to make.
        std::filesystem::create_directories(PathOf("Modules"));
        WriteBytes("Tarnhull.so", Bytes{0x7F, 'E', 'L', 'F', 1, 2, 3});
        WriteText("def.toml", "size = 1.0\nemptyMass = 100.0\npmi = [1.0, 1.0, 1.0]\n");
    }

    ToolResult Build(const std::vector<std::string>& more) const {
        std::vector<std::string> args = {"build", "def.toml", "--module", "Tarnhull.so"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
};

TEST_F(ClassConfig, BuildWithConfigWritesTheClassFileNamingTheClassAndItsModule) {
    for (const ConfigCase& c : kConfigs) {
        SCOPED_TRACE(c.file);
        const ToolResult build = Build(c.args);
        ASSERT_EQ(build.exitCode, 0) << build.err;
        EXPECT_EQ(ReadText(c.file), c.text);
        EXPECT_NE(build.out.find(c.file), std::string::npos) << build.out;
    }
}

TEST_F(ClassConfig, NamesAClassFileCannotHoldAndAConfigWithoutModuleAreUsageProblems) {
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"build", "def.toml", "-o", "test.ves", "--config", "Config"}, "--config requires --module"},
        {{"build", "def.toml", "--module", "Tarnhull.so", "-o", "X.so", "--class", "Y"}, "--class requires --config"},
        {{"build", "def.toml", "--module", "Tarnhull.so", "-o", "X.so", "--config", "Config", "--class", "a:b"},
         "--class a:b: holds ':', which a class name cannot"},
        {{"build", "def.toml", "--module", "Tarnhull.so", "-o", "My Ship.so", "--config", "Config"},
         "class name \"My Ship\" (from -o): holds a blank or a control character, which a class name cannot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Full command lines go through Run, as Build would add the --module that the first row
        // must lack.
        const ToolResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        // The rows share one folder, so a Config made by one refused run would also fail the rows
        // after it.
        EXPECT_FALSE(std::filesystem::exists(PathOf("Config"))) << c.expected;
    }
}

TEST_F(ClassConfig, AStrictBuildRefusingWarningsWritesNoClassFile) {
    // Replaces the fixture's definition with one lacking pmi, which --strict turns from a warning
    // into a refusal: exit code 1, not the 2 of a usage problem.
    WriteText("def.toml", "size = 1.0\nemptyMass = 100.0\n");
    const ToolResult build = Build({"-o", "Modules/MyShip.so", "--config", "Config/Vessels", "--strict"});
    EXPECT_EQ(build.exitCode, 1) << build.err;
    EXPECT_FALSE(std::filesystem::exists(PathOf("Config/Vessels/MyShip.cfg")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("Modules/MyShip.so")));
}

}  // namespace

}  // namespace tool_test
