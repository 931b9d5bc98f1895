// Running the built definition tool as a user does, in a folder of the
// test's own: its exit code, standard output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tool_test {

using Bytes = std::vector<std::uint8_t>;

/// What one run of the tool left.
struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// A fresh folder per test; files are named relative to it.
class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs the tool with `args` (each one argument, as it is) in the folder.
    ToolResult Run(const std::vector<std::string>& args) const;

    /// The absolute path of `name` in the folder.
    std::string PathOf(const std::string& name) const { return folder + name; }
    void WriteText(const std::string& name, const std::string& text) const;
    void WriteBytes(const std::string& name, const Bytes& bytes) const;
    Bytes ReadBytes(const std::string& name) const;
    std::string ReadText(const std::string& name) const;

    /// An absolute path with a trailing separator.
    std::string folder;
};

/// The folder of the example classes, with a trailing separator.
std::string ExamplesFolder();

}  // namespace tool_test
