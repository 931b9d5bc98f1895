/*
 * Calls MessageBoxA without a user and checks its three effects: the answer returned, the record
 * kept for the test, and the line written to standard error. Answer and records are state shared
 * by the whole process, so both fixtures reset them before each test.
 */
#include "WinStubControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { winstub::Reset(); }
};

TEST_F(MessageBoxTest, AnswersNoUntilTheTestSaysOtherwise) {
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "first", "caption", MB_YESNO));
    // The answer is a lasting setting, not used up by one box: the second and third calls both get
    // it until Reset.
    winstub::SetMessageBoxAnswer(IDYES);
    EXPECT_EQ(IDYES, MessageBoxA(nullptr, "second", "caption", MB_YESNO));
    EXPECT_EQ(IDYES, MessageBoxA(nullptr, "third", "caption", MB_YESNO));

    winstub::Reset();
    EXPECT_TRUE(winstub::MessageBoxes().empty());
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "after reset", "caption", MB_YESNO));
}

TEST_F(MessageBoxTest, RecordsEveryBoxInOrderWithItsAnswer) {
    // An invented handle is enough, as the owner is only compared with the record.
    auto* owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x1234));
    MessageBoxA(owner, "text one", "caption one", MB_OK | MB_ICONERROR);
    winstub::SetMessageBoxAnswer(IDCANCEL);
    MessageBoxA(nullptr, nullptr, nullptr, MB_OKCANCEL);

    const auto& boxes = winstub::MessageBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(owner, boxes[0].owner);
    EXPECT_EQ("text one", boxes[0].text);
    EXPECT_EQ("caption one", boxes[0].caption);
    EXPECT_EQ(MB_OK | MB_ICONERROR, boxes[0].flags);
    // Each record keeps the answer given at its time; the later change to IDCANCEL does not reach
    // back.
    EXPECT_EQ(IDNO, boxes[0].answer);
    EXPECT_EQ(nullptr, boxes[1].owner);
    // The record turns null texts into empty ones; only the standard error line tells them apart.
    EXPECT_EQ("", boxes[1].text);
    EXPECT_EQ("", boxes[1].caption);
    EXPECT_EQ(IDCANCEL, boxes[1].answer);
}

struct StderrCase {
    const char* text;
    const char* caption;
    UINT flags;
    const char* line;
};

class MessageBoxStderrTest : public ::testing::TestWithParam<StderrCase> {
protected:
    void SetUp() override { winstub::Reset(); }
};

// A parent process learns of a child's message box only from this line.
TEST_P(MessageBoxStderrTest, WritesOneEscapedLine) {
    const StderrCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    MessageBoxA(nullptr, c.text, c.caption, c.flags);
    EXPECT_EQ(c.line, ::testing::internal::GetCapturedStderr());
}

// Quotes, backslashes and line breaks are escaped so that a box stays on one line. Flags are
// combined in hex: 0x4 for MB_YESNO, 0x10 and 0x1000 give 0x1014. Null prints as (null) without
// quotes, an empty text as "".
const StderrCase kStderrCases[] = {
    {"Holdrix.dll not found", "Error", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL,
     "winstub: MessageBoxA caption=\"Error\" flags=0x1010 text=\"Holdrix.dll not found\"\n"},
    {"line one\nline two", "Two lines", MB_YESNO | MB_ICONERROR | MB_SYSTEMMODAL,
     "winstub: MessageBoxA caption=\"Two lines\" flags=0x1014 text=\"line one\\nline two\"\n"},
    {"say \"yes\" \\ no", "", MB_OK,
     "winstub: MessageBoxA caption=\"\" flags=0x0 text=\"say \\\"yes\\\" \\\\ no\"\n"},
    {nullptr, nullptr, MB_OK, "winstub: MessageBoxA caption=(null) flags=0x0 text=(null)\n"},
};
INSTANTIATE_TEST_SUITE_P(Cases, MessageBoxStderrTest, ::testing::ValuesIn(kStderrCases));

}  // namespace
