// The crew set-up's failure messages for the simulator's debug line: the
// text for each result, with the add-on's address, cut to the line's room.
#include "CrewBinding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

const std::string kSite = "https://crew.example.net/get";
const std::string kMissing =
    "This addon require UMMU addon wich is not installed or outdated. See " + kSite + " to install it";
const std::string kOther = "Misc error with UMMU See " + kSite + " to install it again";

struct MessageCase {
    const char* name;
    int initResult;
    const std::string* expected;  ///< null: nothing written
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class CrewMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CrewMessage, NamesTheFailureAndTheAddOnsAddress) {
    char line[DEBUGSTRING_SIZE];
    std::memset(line, 'x', sizeof line);
    const bool written = tarnhull::WriteCrewMessage(line, sizeof line, GetParam().initResult, kSite.c_str());
    EXPECT_EQ(GetParam().expected != nullptr, written);
    if (GetParam().expected != nullptr) {
        EXPECT_EQ(*GetParam().expected, std::string(line));
    } else {
        EXPECT_EQ(std::string(sizeof line, 'x'), std::string(line, sizeof line));
    }
}

const MessageCase kMessageCases[] = {
    {"AddOnMissing", -999, &kMissing},
    {"NoVessel", -1, &kOther},
    {"Zero", 0, &kOther},
    {"Two", 2, &kOther},
    {"Ready", 1, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, CrewMessage, ::testing::ValuesIn(kMessageCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// The address is a build setting: one too long for the line is cut with
// the rest of the text, and nothing past the line's room is touched.
TEST(CrewMessageRoom, LongAddressIsCutToTheLine) {
    const std::string site(300, 's');
    char buffer[DEBUGSTRING_SIZE + 16];
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_TRUE(tarnhull::WriteCrewMessage(buffer, DEBUGSTRING_SIZE, -999, site.c_str()));
    const std::string whole =
        "This addon require UMMU addon wich is not installed or outdated. See " + site + " to install it";
    EXPECT_EQ(whole.substr(0, DEBUGSTRING_SIZE - 1), std::string(buffer));
    EXPECT_EQ(std::string(16, 'x'), std::string(buffer + DEBUGSTRING_SIZE, 16));
}

TEST(CrewMessageRoom, TinyLinesHoldWhatFits) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_FALSE(tarnhull::WriteCrewMessage(buffer, 0, -999, kSite.c_str()));
    EXPECT_EQ('x', buffer[0]);
    EXPECT_TRUE(tarnhull::WriteCrewMessage(buffer, 1, -999, kSite.c_str()));
    EXPECT_EQ('\0', buffer[0]);
    EXPECT_EQ('x', buffer[1]);
    EXPECT_TRUE(tarnhull::WriteCrewMessage(buffer, 3, -1, kSite.c_str()));
    EXPECT_STREQ("Mi", buffer);
    EXPECT_EQ('x', buffer[3]);
}

}  // namespace
