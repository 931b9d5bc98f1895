// A run folder of its own for each test: the classes of a small carrier
// scenario as copies of the built vessel module with blocks appended, their
// class configurations, and the scenario and script files a test writes;
// holdrix-run is started in it as a user starts it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runner_test {

/// What a run of the program gave.
struct RunResult {
    int exitCode = -1;
    std::string out;  ///< standard output: the timeline
    std::string err;  ///< standard error: messages
    /// The timeline's lines, with the leading run lines ("t=0.00  -  ...") kept.
    std::vector<std::string> Lines() const;
};

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes the classes HxTestCarrier (no thrusters; one animation on key
    /// K; crew with four seats) and HxTestProbe (one 500 N thruster fed by
    /// 100 kg of propellant).
    void WriteClasses() const;
    /// Writes `text` as the file `name` of the run folder.
    void WriteText(const std::string& name, const std::string& text) const;
    /// The file `name` of the run folder; empty when it is missing.
    std::string ReadText(const std::string& name) const;

    /// A carrier "Hauler" in orbit with the probes "Probe-A" (slot 0),
    /// "Probe-B" (slot 1) and "Relay" (slot 3) named in its lines.
    static std::string CarrierScenario();

    /// Runs holdrix-run with `arguments` (already quoted as a shell needs
    /// them) in the run folder, with --root set to it.
    RunResult Run(const std::string& arguments) const;

    std::string folder;  ///< absolute, with a trailing '/'
};

/// The lines of `text` that contain `part`.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part);

/// Empty when `svg` is an XML text whose elements are closed in the order
/// opened; else what is wrong.
std::string SvgProblem(const std::string& svg);

}  // namespace runner_test
