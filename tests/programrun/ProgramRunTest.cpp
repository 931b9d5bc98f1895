// The tests start the built programs through ProgramRun: every argument must
// arrive as it was given (on Windows through a command line the program's C
// runtime splits again), in the folder asked for, with both output streams
// in their files and the exit code back.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// A file that cannot be opened reads as empty text, so a missing output file shows up as a failed
// comparison.
std::string TextOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramRunTest : public ::testing::TestWithParam<Words> {
protected:
    void SetUp() override {
        // Process id and serial number give each case its own folder, so cases neither see each
        // other's output nor collide with a parallel run of the tests.
        folder = program_run::ProgramFolder() + "program-run-tests/" + std::to_string(program_run::ProcessId()) +
                 "-" + std::to_string(++serial) + "/";
        // A folder left by an earlier process with the same id must go first, because
        // create_directories returns false for one that already exists.
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(std::filesystem::create_directories(folder));
    }
    void TearDown() override { EXPECT_TRUE(program_run::RemoveFolder(folder)); }

    std::string folder;
    static inline int serial = 0;
};

TEST_P(ProgramRunTest, ArgumentsArriveUnchangedInTheFolderAskedFor) {
    const Words& arguments = GetParam();
    const int exitCode =
        program_run::RunProgram(ARGUMENT_ECHO_PROGRAM, arguments, {folder, folder + "out.txt", folder + "err.txt"});
    // The echo program exits with its number of arguments, so this checks the exit code and the
    // count together.
    EXPECT_EQ(exitCode, static_cast<int>(arguments.size()));
    std::istringstream out(TextOf(folder + "out.txt"));
    std::string workingDirectory;
    std::getline(out, workingDirectory);
    // Both sides are made canonical, since the same folder may be spelled with a trailing slash or
    // through a link.
    EXPECT_EQ(std::filesystem::canonical(workingDirectory), std::filesystem::canonical(folder));
    Words received;
    for (std::string line; std::getline(out, line);) {
        received.push_back(line);
    }
    Words expected;
    for (const std::string& argument : arguments) {
        // The brackets make empty arguments and outer blanks visible: an empty argument must
        // arrive as "[]", not vanish.
        expected.push_back("[" + argument + "]");
    }
    EXPECT_EQ(received, expected);
    EXPECT_EQ(TextOf(folder + "err.txt"), "echo\n");
}

// The cases aim at command-line quoting: no arguments, empty ones, quotes, backslashes before a
// quote or at the end, and characters a shell would expand. No argument holds a line break, as the
// output is read back line by line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramRunTest,
    ::testing::Values(Words{}, Words{"plain", "--option", "-o", "file.scn"}, Words{"two words", "\ttab"},
                      Words{"", "empty before"}, Words{"say \"hi\"", "'single'"},
                      Words{"back\\slash", "trailing\\", "dir\\ with space\\", "\\\"", "\\\\\""},
                      Words{"/unix/path", "C:\\windows\\path", "a;b&c|d>e<f", "100%", "$HOME", "*.toml"}));

// Minus one stands apart from the exit codes of the echo program, which are never negative.
TEST(ProgramRun, AProgramThatCannotBeStartedGivesMinusOne) {
    const std::string folder = program_run::ProgramFolder();
    EXPECT_EQ(program_run::RunProgram(folder + "no-such-program.exe", {},
                                      {folder, folder + "program-run-missing.out", folder + "program-run-missing.err"}),
              -1);
    // The output files may have been created before the start failed; removing one that does not
    // exist is no error.
    std::filesystem::remove(folder + "program-run-missing.out");
    std::filesystem::remove(folder + "program-run-missing.err");
}

struct ShellCase {
    const char* line;
    Words words;
};

class ShellWordsTest : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ShellWordsTest, SplitAsAShellDoes) {
    EXPECT_EQ(program_run::ShellWords(GetParam().line), GetParam().words) << GetParam().line;
}

// Quotes join with their neighbours, so a'b'"c"d is one word, and an empty pair still makes one.
// Single quotes keep everything as it stands; within double quotes a backslash escapes a quote or
// a backslash but stays before an n.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellWordsTest,
    ::testing::Values(ShellCase{"", {}}, ShellCase{"  a  b\tc \n", {"a", "b", "c"}},
                      ShellCase{"x.scn --values mass,pos", {"x.scn", "--values", "mass,pos"}},
                      ShellCase{"'two words' \"and three more\"", {"two words", "and three more"}},
                      ShellCase{"'' \"\" end", {"", "", "end"}},
                      ShellCase{"a'b'\"c\"d", {"abcd"}},
                      ShellCase{"it\\'s \\\"q\\\" back\\\\", {"it's", "\"q\"", "back\\"}},
                      ShellCase{"'no \\escape' \"keep \\n, take \\\" and \\\\\"", {"no \\escape", "keep \\n, take \" and \\"}},
                      ShellCase{"\"it's\" '\"'", {"it's", "\""}}));

}  // namespace
