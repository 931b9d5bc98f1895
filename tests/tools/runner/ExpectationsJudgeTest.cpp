// The judgement of a script's expectations against a timeline and saved
// scenarios, without a run: which one is the first unmet and why.
#include "Expectations.h"

#include <gtest/gtest.h>

#include <ostream>

namespace runner_test {
namespace {

using runner::ExpectKind;
using runner::Expectation;

// The limit is inclusive: an entry at t=4.00 meets by = 4.0. An empty vessel accepts entries of
// any vessel, an empty text any entry of the vessel asked for.
Expectation Event(const char* text, const char* vessel, double by) {
    Expectation e;
    e.kind = ExpectKind::Event;
    e.text = text;
    e.vessel = vessel;
    e.time = by;
    return e;
}

// An empty file means the final scenario, a name one of the saved ones. With an empty vessel the
// whole file is searched, lines outside the ship blocks included.
Expectation Line(const char* text, const char* vessel, const char* file = "") {
    Expectation e;
    e.kind = ExpectKind::SavedLine;
    e.text = text;
    e.vessel = vessel;
    e.file = file;
    return e;
}

struct JudgeCase {
    const char* name;
    std::vector<Expectation> expectations;
    // Index into the expectations, counted from 0, or -1 when all are met.
    int firstUnmet;
    // Compared as a whole, and empty when nothing is unmet.
    const char* why;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside JudgeCase.
void PrintTo(const JudgeCase& c, std::ostream* out) {
    *out << c.name;
}

class ExpectationsJudge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(ExpectationsJudge, FindsTheFirstUnmetInScriptOrder) {
    runner::Timeline timeline(nullptr);
    timeline.Add(0.0, "Hauler", "attached Probe-A in slot 0");
    timeline.Add(4.0, "Hauler", "released Probe-A from slot 0 at 1.00 m/s");
    timeline.Add(6.0, "Probe-A", "takes the focus from Hauler");
    timeline.Add(9.0, "Hauler", "released Crate from slot 3 at 1.00 m/s");
    // The two scenarios differ in Hauler's IN_JETTISON line, 0 0 here and 1 1 in during.scn, so
    // the result shows which of them was searched.
    const std::string finalScenario =
        "BEGIN_SHIPS\nHauler:HxCarrier\n  IN_JETTISON 0 0\nEND\nCrate:HxCrate\n  STATUS Orbiting Earth\nEND\n"
        "END_SHIPS\n";
    const runner::SavedScenarios saved{{"during.scn", "BEGIN_SHIPS\nHauler:HxCarrier\n  IN_JETTISON 1 1\nEND\n"
                                                      "END_SHIPS\n"}};
    runner::Expectations judge(GetParam().expectations);
    // Starts empty and must still be empty after a case that expects -1.
    std::string why;
    EXPECT_EQ(judge.FirstUnmet(timeline, finalScenario, saved, why), GetParam().firstUnmet);
    EXPECT_EQ(why, GetParam().why);
}

// TooEarly asks for the release of Crate by 8.9 while its entry is at 9.0, so index 1 fails and
// index 0 passes. FirstOfTwoUnmet has unmet ones at 1 and 2 and must give 1. In LinesByBlock,
// blanks around the wanted line do not count, and END_SHIPS, which is in no ship's block, is found
// without a vessel. The reason quotes a line with the same first word if there is one and
// otherwise says that there is none.
INSTANTIATE_TEST_SUITE_P(
    Runner, ExpectationsJudge,
    ::testing::Values(
        // Texts inside others, at their ends and overlapping, on any vessel or one.
        JudgeCase{"NestedTexts",
                  {Event("released Probe-A", "", 4.0), Event("Probe-A", "Hauler", 0.0), Event("A from", "", 5.0),
                   Event("released Probe-A from", "", 4.0), Event("Probe-A from", "Hauler", 4.0),
                   Event("from Hauler", "Probe-A", 6.0), Event("m/s", "Hauler", 4.0), Event("", "", 0.0)},
                  -1, ""},
        JudgeCase{"TooEarly", {Event("released Probe-A", "", 4.0), Event("released Crate", "", 8.9)}, 1,
                  "no such entry in the timeline by then"},
        JudgeCase{"OtherVessel", {Event("takes the focus", "Hauler", 10.0)}, 0,
                  "no such entry in the timeline by then"},
        JudgeCase{"NoVesselNoEntry", {Event("", "Relay", 10.0)}, 0, "no such entry in the timeline by then"},
        JudgeCase{"FirstOfTwoUnmet", {Event("released", "", 9.0), Line("IN_JETTISON 1 1", ""),
                                      Event("docked", "", 9.0)},
                  1, "no such line; the file has \"IN_JETTISON 0 0\""},
        JudgeCase{"LinesByBlock",
                  {Line("  STATUS Orbiting Earth ", "Crate"), Line("IN_JETTISON 1 1", "Hauler", "during.scn"),
                   Line("END_SHIPS", ""), Line("IN_JETTISON 0 0", "Hauler")},
                  -1, ""},
        JudgeCase{"LineOfAnotherShip", {Line("STATUS Orbiting Earth", "Hauler")}, 0,
                  "no such line; Hauler has no STATUS line"},
        JudgeCase{"ShipHeaderIsNotALineOfIt", {Line("Crate:HxCrate", "Crate"), Line("Crate:HxCrate", "")}, 0,
                  "no such line; Crate has no Crate:HxCrate line"},
        JudgeCase{"FileNotSaved", {Line("IN_JETTISON 1 1", "", "late.scn")}, 0, "the script saved no late.scn"}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runner_test
