// The files a run writes: the scenarios, the CSV and the carrier's picture.
#include "RunnerFixture.h"

#include <sstream>

namespace runner_test {
namespace {

class RunnerOutputsTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        WriteClasses();
        WriteText("carrier.scn", CarrierScenario());
        // Alt+J at 1 s, K moves the animation from 2 s; a save while the
        // jettison runs, the final scenario after it.
        WriteText("run.toml", "duration = 14.0\nstep = 0.5\n"
                              "[[event]]\nat = 1.0\nvessel = \"Hauler\"\nkey = \"Alt+J\"\n"
                              "[[event]]\nat = 2.0\nvessel = \"Hauler\"\nkey = \"K\"\n"
                              "[[event]]\nat = 3.0\nsave = \"mid.scn\"\n");
    }
};

/// The payload library's and the animation lines of the vessel's block, trimmed.
std::vector<std::string> BlockOf(const std::string& scenario, const std::string& vessel) {
    std::vector<std::string> block;
    std::istringstream in(scenario);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        const std::string trimmed = line.substr(line.find_first_not_of(' ') == std::string::npos
                                                    ? line.size() : line.find_first_not_of(' '));
        if (!inside && (trimmed == vessel || trimmed.rfind(vessel + ":", 0) == 0)) {
            inside = true;
        } else if (inside && trimmed == "END") {
            break;
        } else if (inside) {
            for (const char* prefix : {"PL_DESCRIPTION ", "IN_JETTISON ", "J_MARKER ", "ANIM_"}) {
                if (trimmed.rfind(prefix, 0) == 0) {
                    block.push_back(trimmed);
                }
            }
        }
    }
    return block;
}

TEST_F(RunnerOutputsTest, SavedScenariosHoldTheLibrarysAndTheVesselsLines) {
    const RunResult result = Run("carrier.scn --script run.toml -o final.scn");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // At 3 s one payload is gone, the jettison runs 1.5 s after the release;
    // the animation moves at half its range per second from 2 s.
    EXPECT_EQ(BlockOf(ReadText("mid.scn"), "Hauler"),
              (std::vector<std::string>{
                  "ANIM_0 1 0.5000",
                  "PL_DESCRIPTION Probe-A 0.000 0.000 4.000 0.0000 0.0000 1.0000 0.0000 1.0000 0.0000 0",
                  "PL_DESCRIPTION Probe-B 0.000 0.000 -4.000 0.0000 0.0000 -1.0000 0.0000 1.0000 0.0000 1",
                  "IN_JETTISON 1 1", "J_MARKER 1.5"}))
        << ReadText("mid.scn");
    EXPECT_EQ(BlockOf(ReadText("final.scn"), "Hauler"),
              (std::vector<std::string>{"ANIM_0 2 1.0000", "IN_JETTISON 0 0", "J_MARKER 0"}))
        << ReadText("final.scn");
}

TEST_F(RunnerOutputsTest, CsvHasTheColumnsAskedAndOneRowPerStep) {
    const RunResult result = Run("carrier.scn --script run.toml --csv run.csv --values mass,pos,moment,payloads "
                                 "--vessels Hauler,Relay");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream csv(ReadText("run.csv"));
    std::string header;
    std::getline(csv, header);
    EXPECT_EQ(header,
              "t,Hauler.mass,Hauler.pos.x,Hauler.pos.y,Hauler.pos.z,Hauler.moment.x,Hauler.moment.y,Hauler.moment.z,"
              "Hauler.payloads,Relay.mass,Relay.pos.x,Relay.pos.y,Relay.pos.z,Relay.moment.x,Relay.moment.y,"
              "Relay.moment.z,Relay.payloads");
    std::vector<std::string> rows;
    for (std::string row; std::getline(csv, row);) {
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_EQ(rows.front().rfind("0.500000,9350,", 0), 0u) << rows.front();
    EXPECT_EQ(rows.back().rfind("14.000000,8000,", 0), 0u) << rows.back();
}

// K at 2 s: the animation moves from the step that ends at 2.5 s, half its
// range per second, is at 1 at 4 s and rests from 4.5 s. Relay has none.
TEST_F(RunnerOutputsTest, CsvAnimationColumnsHoldStateAndPosition) {
    const RunResult result = Run("carrier.scn --script run.toml --csv run.csv --values anim:0 --vessels Hauler,Relay");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string csv = ReadText("run.csv");
    std::istringstream in(csv);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "t,Hauler.anim:0.state,Hauler.anim:0.pos,Relay.anim:0.state,Relay.anim:0.pos");
    struct Row {
        const char* time;
        const char* row;
    };
    for (const Row& r : {Row{"2.000000,", "2.000000,-2,0,,"}, Row{"2.500000,", "2.500000,1,0.25,,"},
                         Row{"4.000000,", "4.000000,1,1,,"}, Row{"4.500000,", "4.500000,2,1,,"},
                         Row{"14.000000,", "14.000000,2,1,,"}}) {
        std::vector<std::string> rows;
        for (const std::string& line : LinesWith(csv, r.time)) {
            if (line.rfind(r.time, 0) == 0) {
                rows.push_back(line);
            }
        }
        EXPECT_EQ(rows, (std::vector<std::string>{r.row})) << csv;
    }
}

TEST_F(RunnerOutputsTest, PictureIsWellFormedSvgWithTheSlotNumbers) {
    WriteText("short.toml", "duration = 0.5\nstep = 0.5\n");
    const RunResult result = Run("carrier.scn --script short.toml --svg hauler.svg");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string svg = ReadText("hauler.svg");
    EXPECT_EQ(SvgProblem(svg), "") << svg;
    // Both views show slots 0, 1 and 3 with their payloads.
    for (const char* mark : {">0</text>", ">1</text>", ">3</text>", ">Probe-A</text>", ">Relay</text>"}) {
        std::size_t count = 0;
        for (std::size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, 2u) << mark;
    }
    EXPECT_EQ(svg.find(">2</text>"), std::string::npos);
}

}  // namespace
}  // namespace runner_test
