/*
 * Issues ShellExecuteA requests and checks that each is recorded and reported as successful
 * instead of being judged by what it opens. The records are shared by the process, so the fixture
 * resets them before each test.
 */
#include "WinStubControl.h"

#include <gtest/gtest.h>

namespace {

class ShellExecuteTest : public ::testing::Test {
protected:
    void SetUp() override { winstub::Reset(); }
};

TEST_F(ShellExecuteTest, RecordsTheRequestAndReportsSuccess) {
    ::testing::internal::CaptureStderr();
    HINSTANCE result = ShellExecuteA(nullptr, nullptr, "https://example.org/download", nullptr,
                                     nullptr, SW_SHOWNORMAL);
    const std::string line = ::testing::internal::GetCapturedStderr();

    // ShellExecuteA returns no real handle: values above 32 mean success, lower ones are error
    // codes.
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(result), 32u);
    const auto& requests = winstub::ShellRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(nullptr, requests[0].owner);
    // The separate null flags carry what the recorded strings cannot, since an empty string alone
    // could stand for either case.
    EXPECT_TRUE(requests[0].verbIsNull);
    EXPECT_EQ("https://example.org/download", requests[0].file);
    EXPECT_TRUE(requests[0].parametersIsNull);
    EXPECT_TRUE(requests[0].directoryIsNull);
    EXPECT_EQ(SW_SHOWNORMAL, requests[0].show);
    // SW_SHOWNORMAL is 1, and null arguments print without quotes.
    EXPECT_EQ("winstub: ShellExecuteA verb=(null) file=\"https://example.org/download\" "
              "parameters=(null) directory=(null) show=1\n",
              line);
}

// An empty string is not the same request as a null pointer.
TEST_F(ShellExecuteTest, TellsEmptyArgumentsFromNullOnes) {
    ShellExecuteA(nullptr, "open", "notes.txt", "", "C:\\work", SW_HIDE);

    const auto& requests = winstub::ShellRequests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_FALSE(requests[0].verbIsNull);
    EXPECT_EQ("open", requests[0].verb);
    EXPECT_FALSE(requests[0].parametersIsNull);
    EXPECT_EQ("", requests[0].parameters);
    EXPECT_FALSE(requests[0].directoryIsNull);
    EXPECT_EQ("C:\\work", requests[0].directory);
    EXPECT_EQ(SW_HIDE, requests[0].show);

    winstub::Reset();
    EXPECT_TRUE(winstub::ShellRequests().empty());
}

}  // namespace
