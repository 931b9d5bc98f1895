#include "ToolRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tool_test {

namespace {

std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (const char c : arg) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

}  // namespace

std::string ExamplesFolder() { return std::string(TARNHULL_EXAMPLES_DIR) + "/"; }

void ToolFixture::SetUp() {
    static int serial = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = (std::filesystem::temp_directory_path() /
              ("tarnhull-def-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + "-" + test->name()))
                 .string() +
             "/";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::filesystem::create_directories(folder)) << folder;
}

void ToolFixture::TearDown() { std::filesystem::remove_all(folder); }

ToolResult ToolFixture::Run(const std::vector<std::string>& args) const {
    std::string command = "cd " + Quote(folder) + " && " + Quote(TARNHULL_DEF_PROGRAM);
    for (const std::string& arg : args) {
        command += " " + Quote(arg);
    }
    command += " >" + Quote(folder + ".stdout") + " 2>" + Quote(folder + ".stderr");
    const int status = std::system(command.c_str());
    ToolResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

Bytes ToolFixture::ReadBytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ToolFixture::ReadText(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tool_test
