/*
 * Checks that message boxes, beeps, shell requests and chosen library loads, made through the
 * plain Windows calls, end up in the recorders under shown:: instead of in front of a user. A test
 * resets the recorders, makes the calls the product would make, then reads back what was kept or
 * what went to stderr. The recorders are shared by the whole process, so the reset at the start is
 * what keeps one test's boxes and answers out of the next. The last test runs a child process,
 * because the message it provokes ends the process that shows it.
 */
#include "HeadlessHost.h"
#include "Holdrix.h"
#include "ShownDialogs.h"

#include <windows.h>
#if defined(_WIN32)
#include <shellapi.h>
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The library's registration, as the linker exports it on every target.
constexpr const char* kInitHxExport = "_ZN7Holdrix7init_hxEP6VESSELP16HoldrixCallbacksjj";
using InitHxFunction = void (*)(VESSEL*, HoldrixCallbacks*, unsigned int, unsigned int);

// Gives init_hx a valid object to call back into; both methods do nothing, so a call to them
// changes nothing in the child.
class NullCallbacks final : public HoldrixCallbacks {
public:
    void DefineVehiclePMI() override {}
    void DefineVehicleCS() override {}
};

// Runs in a child: loads the library only after the interception began and
// makes it show its incompatible-version message, which ends the process.
void ShowMessageFromLibraryLoadedLater() {
    headless::Reset();
    shown::Reset();
    HMODULE library = LoadLibraryA("Holdrix.dll");
    // The step through void (*)() avoids GCC's warning about casts between unlike function types.
    // A failed load yields null here as a missing export does, so one check covers both.
    const auto initHx = reinterpret_cast<InitHxFunction>(reinterpret_cast<void (*)()>(
        library != nullptr ? GetProcAddress(library, kInitHxExport) : nullptr));
    // Exit code 2 differs from the 1 the parent waits for, so a missing library or export fails
    // the test rather than passing as the expected end.
    if (initHx == nullptr) {
        std::fprintf(stderr, "Holdrix.dll or its init_hx is missing\n");
        std::exit(2);
    }
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Carrier";
    // Static storage keeps the object alive until the process ends, even if the library holds on
    // to the pointer.
    static NullCallbacks callbacks;
    // This call is meant not to return. If it did, the function would end normally and EXPECT_EXIT
    // would report that the child failed to die.
    initHx(oapiGetVesselInterface(headless::CreateVessel(vesselSpec)), &callbacks, 3, 0);
}

class ShownDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { shown::Reset(); }
};

TEST_F(ShownDialogsTest, MessageBoxIsRecordedAndAnsweredAsTold) {
    // No answer has been set yet, so IDNO is the default after a reset.
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "Proceed?", "Holdrix", MB_YESNO | MB_ICONWARNING));
    shown::SetMessageBoxAnswer(IDYES);
    EXPECT_EQ(IDYES, MessageBoxA(nullptr, "Again?", "Holdrix", MB_YESNO));

    const std::vector<shown::MessageBox> boxes = shown::MessageBoxes();
    // An assertion rather than an expectation, because the lines below index both elements.
    ASSERT_EQ(2u, boxes.size());
    EXPECT_TRUE(boxes[0].ownerIsNull);
    EXPECT_EQ("Proceed?", boxes[0].text);
    EXPECT_EQ("Holdrix", boxes[0].caption);
    EXPECT_EQ(static_cast<unsigned>(MB_YESNO | MB_ICONWARNING), boxes[0].flags);
    EXPECT_EQ("Again?", boxes[1].text);
}

TEST_F(ShownDialogsTest, ResetForgetsBoxesAndAnswersNoAgain) {
    // IDOK differs from the default, so the IDNO at the end can come only from the reset.
    shown::SetMessageBoxAnswer(IDOK);
    MessageBoxA(nullptr, "one", "caption", MB_OK);
    shown::Reset();
    EXPECT_TRUE(shown::MessageBoxes().empty());
    EXPECT_TRUE(shown::ShellRequests().empty());
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "two", "caption", MB_YESNO));
}

TEST_F(ShownDialogsTest, BeepsAreRecordedAndReportedWithoutASound) {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
    EXPECT_TRUE(MessageBeep(MB_ICONERROR));
    // The types are printed in hexadecimal without padding: MB_ICONERROR is 0x10.
    EXPECT_EQ("winstub: MessageBeep type=0xffffffff\nwinstub: MessageBeep type=0x10\n",
              ::testing::internal::GetCapturedStderr());
    EXPECT_EQ((std::vector<unsigned>{0xFFFFFFFF, MB_ICONERROR}), shown::Beeps());
    shown::Reset();
    EXPECT_TRUE(shown::Beeps().empty());
}

// A test that runs the product in a child process reads its message here.
TEST_F(ShownDialogsTest, MessageBoxWritesItsLineToStderr) {
    ::testing::internal::CaptureStderr();
    // The flags add up to 0x10 + 0x1000 = 0x1010, as MB_OK is 0. The line break in the text is
    // written as a backslash and an n, which keeps the report on one line.
    MessageBoxA(nullptr, "first line\nsecond line", "Error", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    EXPECT_EQ("winstub: MessageBoxA caption=\"Error\" flags=0x1010 "
              "text=\"first line\\nsecond line\"\n",
              ::testing::internal::GetCapturedStderr());
}

TEST_F(ShownDialogsTest, ShellRequestIsRecordedWithItsNullArguments) {
    HINSTANCE result = ShellExecuteA(nullptr, nullptr, "https://example.org/download", nullptr,
                                     nullptr, SW_SHOWNORMAL);
    // ShellExecuteA reports success by a value above 32; the handle is no real instance.
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(result), 32u);
    ShellExecuteA(nullptr, "open", "readme.txt", "", "", SW_HIDE);

    const std::vector<shown::ShellRequest> requests = shown::ShellRequests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_TRUE(requests[0].ownerIsNull);
    EXPECT_TRUE(requests[0].verbIsNull);
    EXPECT_EQ("https://example.org/download", requests[0].file);
    EXPECT_TRUE(requests[0].parametersIsNull);
    EXPECT_TRUE(requests[0].directoryIsNull);
    EXPECT_EQ(SW_SHOWNORMAL, requests[0].show);
    EXPECT_FALSE(requests[1].verbIsNull);
    EXPECT_FALSE(requests[1].parametersIsNull);
    EXPECT_FALSE(requests[1].directoryIsNull);
    EXPECT_EQ(SW_HIDE, requests[1].show);
}

// A test makes the product's presence check fail through this.
TEST_F(ShownDialogsTest, LoadOfTheChosenLibraryFailsUntilReset) {
    // The case differs from the name loaded below, so the match must ignore case.
    shown::FailLibraryLoads("holdrix.DLL");
    EXPECT_EQ(nullptr, LoadLibraryA("Holdrix.dll"));

    // A new name replaces the former one, so Holdrix.dll loads again without a reset.
    shown::FailLibraryLoads("Other.dll");
    HMODULE library = LoadLibraryA("Holdrix.dll");
    EXPECT_NE(nullptr, library);
    FreeLibrary(library);

    shown::FailLibraryLoads("Holdrix.dll");
    shown::Reset();
    library = LoadLibraryA("Holdrix.dll");
    EXPECT_NE(nullptr, library);
    FreeLibrary(library);
}

// A module loaded after Reset (a vessel module the host loads) shows its
// message boxes through the recorders too.
TEST_F(ShownDialogsTest, LibraryLoadedAfterResetIsInterceptedToo) {
    // This style runs the test program anew for the child instead of continuing a forked copy of
    // this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 0x1014 is MB_SYSTEMMODAL, MB_ICONERROR and MB_YESNO together. The pattern is searched for
    // within stderr, so the text may go on after "version".
    EXPECT_EXIT(ShowMessageFromLibraryLoadedLater(), ::testing::ExitedWithCode(1),
                "winstub: MessageBoxA caption=\"Holdrix\" flags=0x1014 text=\"Holdrix.dll version");
}

}  // namespace
