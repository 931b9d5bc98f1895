// The headless host's scenario editor: the pages a vessel module adds, the
// one open page and the requests it answers.
#include "EditorPageFixture.h"

#include "HostEditor.h"

#include <cstdio>

namespace {

/// A page procedure that logs what reaches it.
std::vector<std::string>& PageLog() {
    // One log for the whole process, shared by the page procedure and the tests. It outlives a
    // test, so a test that reads it has to clear it first.
    static std::vector<std::string> log;
    return log;
}

// Turns messages into short lines a test can compare. "init 1" means that lParam carried the
// edited vessel, "init 0" that it did not. The result is FALSE for every message, so the procedure
// claims none as handled.
INT_PTR CALLBACK LoggingPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        PageLog().push_back("init " + std::to_string(lParam == reinterpret_cast<LPARAM>(headless::EditedVessel())));
    } else if (message == WM_USER) {
        PageLog().push_back("user " + std::to_string(wParam));
    } else if (message == WM_COMMAND) {
        ObjectHandle vessel = nullptr;
        // The request goes to the page's own window, and the editor writes the vessel through the
        // pointer. Were it to reach this procedure instead, the log would gain a "user" line and
        // the command line would end in 0, since the handle would stay null.
        SendMessageA(page, WM_USER, EDITOR_GET_VESSEL, reinterpret_cast<LPARAM>(&vessel));
        PageLog().push_back("command " + std::to_string(LOWORD(wParam)) + " " +
                            std::to_string(vessel == headless::EditedVessel()));
    }
    return FALSE;
}

// Adds to the host fixture the cleanup of two things these tests change for the whole process: the
// open editor and the root directory. The editor is closed first, while the host still exists.
class EditorHostTest : public HostFixture {
protected:
    void TearDown() override {
        headless::CloseEditor();
        headless::SetRootDirectory(".");
        HostFixture::TearDown();
    }

    /// Adds a page with the library's template and a logging procedure.
    static void AddLoggingPage(const char* label) {
        EditorPageRecord record{};
        // Cuts a label that is too long for the field and still ends it with a null.
        std::snprintf(record.btnlabel, sizeof record.btnlabel, "%s", label);
        // The library's module, loaded as a carrier's binding loads it.
        record.hDLL = LoadLibraryA("Holdrix.dll");
        // Template 2000 is looked up in the module given by hDLL, so the two have to belong
        // together.
        record.ResId = 2000;
        record.TabProc = LoggingPageProc;
        // SendMessageA returns after the editor has handled the request, so the pointer to this
        // local record is valid throughout the call.
        SendMessageA(headless::EditorWindow(), WM_USER, EDITOR_ADD_PAGE,
                     reinterpret_cast<LPARAM>(&record));
    }
};

// No page is added by hand here: the vessel's class brings in a module from editorroot, and
// opening the editor is enough for the library's page to appear. The title and slot number then
// show that the page was filled for this ship.
TEST_F(EditorHostTest, AVesselModulesSecInitAddsTheLibrarysPage) {
    headless::SetRootDirectory("editorroot");
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Ship";
    vesselSpec.className = "EditorShip";
    const ObjectHandle ship = headless::CreateVessel(vesselSpec);
    ASSERT_NE(nullptr, ship);

    ASSERT_NE(nullptr, headless::OpenEditor(ship));
    ASSERT_EQ(1u, headless::EditorPages().size());
    EXPECT_EQ("Holdrix", headless::EditorPages()[0].label);
    EXPECT_EQ(2000u, headless::EditorPages()[0].templateId);

    HWND page = headless::ShowEditorPage(0);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, headless::OpenPage());
    EXPECT_EQ("Holdrix (Ship)", dialog_driver::Text(page, 208));
    EXPECT_EQ("1", dialog_driver::Text(page, 1023));
}

TEST_F(EditorHostTest, AModulesTemplatesAreItsOwnNotThoseOfTheLibrariesItLinks) {
    headless::SetRootDirectory("editorroot");
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Ship";
    vesselSpec.className = "EditorShip";
    // Creating the vessel is what loads the module; GetModuleHandleA below merely finds one that
    // is already loaded.
    ASSERT_NE(nullptr, headless::CreateVessel(vesselSpec));
#if defined(_WIN32)
    HMODULE module = GetModuleHandleA("EditorTestModule.dll");
#else
    HMODULE module = GetModuleHandleA("editorroot\\Modules\\EditorTestModule.dll");
#endif
    ASSERT_NE(nullptr, module);
    ASSERT_NE(nullptr, headless::OpenEditor(oapiGetVesselByName("Ship")));

    // Template 2000 exists in the library the module links. A search that went on into linked
    // libraries would create a dialog here.
    EXPECT_EQ(nullptr, CreateDialogParamA(module, MAKEINTRESOURCEA(2000), headless::EditorWindow(),
                                          LoggingPageProc, 0));
}

TEST_F(EditorHostTest, ThePageGetsItsVesselAtInitAndOnRequestAndNoOtherRequest) {
    const ObjectHandle vessel = MakeVessel("Plain");
    ASSERT_NE(nullptr, headless::OpenEditor(vessel));
    AddLoggingPage("Log");
    PageLog().clear();

    HWND page = headless::ShowEditorPage(0);
    ASSERT_NE(nullptr, page);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
    // Request 7 is not one the page should see either: the expected log has no "user 7".
    SendMessageA(page, WM_USER, 7, 0);

    // The editor answers its requests itself; they never reach the page.
    EXPECT_EQ((std::vector<std::string>{"init 1", "command 1001 1"}), PageLog());
}

TEST_F(EditorHostTest, PagesAreOpenOneAtATimeAndGoWithTheEditor) {
    // The library's page is added first and gets index 0, the logging page index 1. Showing the
    // second destroys the first, and index 2 is past the end and gives null.
    ASSERT_NE(nullptr, headless::OpenEditor(MakeCarrier("Hauler")->GetHandle()));
    Holdrix::DefineScenarioEditorPage(headless::EditorWindow(), nullptr);
    AddLoggingPage("Log");
    ASSERT_EQ(2u, headless::EditorPages().size());
    EXPECT_EQ("Log", headless::EditorPages()[1].label);

    HWND first = headless::ShowEditorPage(0);
    HWND second = headless::ShowEditorPage(1);
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(nullptr, headless::ShowEditorPage(2));

    // Kept before the reset, since EditorWindow gives null afterwards and the old handle is needed
    // to see that its window is gone.
    HWND editor = headless::EditorWindow();
    headless::Reset();
    EXPECT_FALSE(IsWindow(second));
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(nullptr, headless::EditorWindow());
    EXPECT_TRUE(headless::EditorPages().empty());
}

// The handle was valid once but its vessel is deleted. Opening must fail without leaving an editor
// window behind.
TEST_F(EditorHostTest, NoEditorOpensForAVesselThatIsGone) {
    const ObjectHandle vessel = MakeVessel("Gone");
    ASSERT_TRUE(headless::DeleteVessel(vessel));
    EXPECT_EQ(nullptr, headless::OpenEditor(vessel));
    EXPECT_EQ(nullptr, headless::EditorWindow());
}

}  // namespace
