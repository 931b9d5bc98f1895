/*
 * Gives each test its own folder, runs the tool there and reads back what it left. SetUp makes the
 * folder that the run, read and write methods work in, Run sends the tool's output to two files in
 * it and returns their text, and TearDown removes the folder.
 */
#include "ToolRun.h"

#include "ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tool_test {

std::string ExamplesFolder() { return std::string(TARNHULL_EXAMPLES_DIR) + "/"; }

void ToolFixture::SetUp() {
    // Counts up across the tests of this process, while the process id tells parallel processes
    // apart, so even a repeated test gets a new folder name.
    static int serial = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = "tarnhull-def-" + std::to_string(program_run::ProcessId()) + "-" +
                             std::to_string(++serial) + "-" + test->name();
    folder = (std::filesystem::temp_directory_path() / name).string() + "/";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::filesystem::create_directories(folder)) << folder;
}

void ToolFixture::TearDown() { program_run::RemoveFolder(folder); }

ToolResult ToolFixture::Run(const std::vector<std::string>& args) const {
    ToolResult result;
    result.exitCode =
        program_run::RunProgram(TARNHULL_DEF_PROGRAM, args, {folder, folder + ".stdout", folder + ".stderr"});
    // The next run writes to the same two files, so their text is taken now; a test must not use
    // these names for its own files.
    result.out = ReadText(".stdout");
    result.err = ReadText(".stderr");
    return result;
}

void ToolFixture::WriteText(const std::string& name, const std::string& text) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << name;
}

void ToolFixture::WriteBytes(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

// A file that is missing or cannot be opened gives empty bytes, not a test failure.
Bytes ToolFixture::ReadBytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ToolFixture::ReadText(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string read = text.str();
#ifdef _WIN32
    // The tool writes its messages and text files in text mode, which ends
    // lines with CR LF on Windows; the cases compare lines.
    std::string::size_type at = 0;
    while ((at = read.find("\r\n", at)) != std::string::npos) {
        // With CR LF at 1 and 2, erasing 1 moves the LF there and the search goes on from 2. A CR
        // without an LF stays.
        read.erase(at, 1);
        ++at;
    }
#endif
    return read;
}

}  // namespace tool_test
