// The stand-in's dialogs: built from a module's resource script, their
// controls, the notifications they send and the test drivers on them.
#include "WinStubControl.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A function-local static keeps one log for every dialog that uses ListeningProc, so a test with
// two dialogs reads their entries interleaved in arrival order.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

/// Logs what the dialog hears: commands with their control's text, the
/// up-down notifications, the start and the end.
INT_PTR CALLBACK ListeningProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // WM_INITDIALOG brings the control due to receive the focus in wParam and the creation
        // parameter in lParam, so parameter 7 with control 11 first gives "init 7 focus 11".
        Heard().push_back("init " + std::to_string(lParam) + " focus " +
                          std::to_string(GetDlgCtrlID(reinterpret_cast<HWND>(wParam))));
        return TRUE;
    case WM_COMMAND: {
        char text[64] = "";
        // The text is read while the notification is being handled, so the entry shows what the
        // control held at that moment; text beyond 63 characters would be cut.
        GetWindowTextA(reinterpret_cast<HWND>(lParam), text, sizeof text);
        // The low word is the control's id and the high word its notification code: 0x400 is
        // EN_UPDATE, 0x300 EN_CHANGE, 0x501 EN_MAXTEXT, 0x1 CBN_SELCHANGE and 0x0 BN_CLICKED.
        Heard().push_back("command " + std::to_string(LOWORD(wParam)) + " " + Hex(HIWORD(wParam)) +
                          " " + text);
        return TRUE;
    }
    case WM_NOTIFY: {
        // The cast holds only for up-down notifications; a control sending another WM_NOTIFY
        // structure would need its code checked before iDelta is read.
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        // The last two numbers are comparisons printed as 1 or 0: the sender is control 13, and
        // the code is UDN_DELTAPOS. "notify 13 -1 1 1" is thus a step of -1 with both true.
        Heard().push_back("notify " + std::to_string(change->hdr.idFrom) + " " +
                          std::to_string(change->iDelta) + " " +
                          std::to_string(change->hdr.hwndFrom == GetDlgItem(dialog, 13)) + " " +
                          std::to_string(change->hdr.code == UDN_DELTAPOS));
        return TRUE;
    }
    case WM_DESTROY:
        Heard().push_back("destroy");
        return TRUE;
    default:
        // FALSE leaves the message to the dialog's default handling.
        return FALSE;
    }
}

class DialogServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        winstub::Reset();
        Heard().clear();
        module = LoadLibraryA("WinstubTestModule.dll");
        ASSERT_NE(nullptr, module);
        // Counted before the dialog exists, so that TearDown can demand exactly this number again.
        windowsBefore = winstub::WindowCount();
        dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(100), nullptr, ListeningProc, 42);
        ASSERT_NE(nullptr, dialog);
        // Drops the "init 42 ..." entry of this dialog, so each test starts from an empty log.
        Heard().clear();
    }

    void TearDown() override {
        // The count is compared after the fixture's own dialog is gone, so a window a test forgot
        // to destroy fails here. The module goes last because the dialog was built from its
        // resources.
        DestroyWindow(dialog);
        EXPECT_EQ(windowsBefore, winstub::WindowCount());
        FreeLibrary(module);
    }

    HWND Item(int id) const { return GetDlgItem(dialog, id); }

    HMODULE module = nullptr;
    HWND dialog = nullptr;
    std::size_t windowsBefore = 0;
};

TEST_F(DialogServicesTest, BuildsTheDialogAndItsControlsFromTheTemplate) {
    const dialog_driver::Dialog made = dialog_driver::DialogOf(dialog);
    EXPECT_EQ(10, made.x);
    EXPECT_EQ(20, made.y);
    EXPECT_EQ(200, made.width);
    EXPECT_EQ(100, made.height);
    // NOT takes WS_VISIBLE out; a caption brings WS_CAPTION.
    EXPECT_EQ(DS_SETFONT | WS_CHILD | WS_CAPTION, made.style);
    EXPECT_EQ("Test \"dialog\"", made.caption);
    EXPECT_EQ("Tahoma", made.fontName);
    EXPECT_EQ(9, made.fontSize);

    const std::vector<dialog_driver::Control> controls = dialog_driver::Controls(dialog);
    ASSERT_EQ(5u, controls.size());
    // Both arrays run parallel to the controls, which are expected in the order of the template.
    const int ids[] = {10, 11, 12, 13, 14};
    const char* classes[] = {"Static", "Edit", "ComboBox", "msctls_updown32", "Button"};
    for (std::size_t k = 0; k < controls.size(); ++k) {
        EXPECT_EQ(ids[k], controls[k].id);
        EXPECT_EQ(classes[k], controls[k].className);
    }
    EXPECT_EQ("Name", controls[0].text);
    EXPECT_EQ(WS_EX_TRANSPARENT, controls[0].exStyle);
    EXPECT_EQ(ES_AUTOHSCROLL | WS_BORDER | WS_CHILD | WS_VISIBLE | WS_TABSTOP, controls[1].style);
    // A control may start above the dialog's origin, so the coordinate has to stay signed.
    EXPECT_EQ(-4, controls[4].y);
    EXPECT_EQ(14, controls[4].height);
    EXPECT_FALSE(IsWindowEnabled(Item(14)));
    EXPECT_TRUE(IsWindowEnabled(Item(11)));
    EXPECT_EQ(dialog, GetParent(Item(11)));
    EXPECT_EQ(nullptr, GetDlgItem(dialog, 99));
}

TEST_F(DialogServicesTest, InitDialogCarriesTheParameterAndTheFirstTabStop) {
    // A second dialog from the same template, with 7 instead of the fixture's 42, shows that the
    // parameter belongs to the call. Focus goes to 11, since the static control 10 before it is no
    // tab stop.
    HWND other = CreateDialogParamA(module, MAKEINTRESOURCEA(100), nullptr, ListeningProc, 7);
    ASSERT_NE(nullptr, other);
    DestroyWindow(other);
    EXPECT_EQ((std::vector<std::string>{"init 7 focus 11", "destroy"}), Heard());
}

TEST_F(DialogServicesTest, SetWindowTextOfAnEditNotifiesAtOnceWhateverTheLimit) {
    // EM_LIMITTEXT restricts what a user types, not what the program sets, so five characters pass
    // a limit of 2 and the limit stays in force.
    SendMessageA(Item(11), EM_LIMITTEXT, 2, 0);
    EXPECT_TRUE(SetWindowTextA(Item(11), "12345"));

    // EN_UPDATE comes before EN_CHANGE, and both handlers already see the new text.
    EXPECT_EQ((std::vector<std::string>{"command 11 0x400 12345", "command 11 0x300 12345"}), Heard());
    EXPECT_EQ("12345", dialog_driver::Text(dialog, 11));
    EXPECT_EQ(2, dialog_driver::TextLimit(dialog, 11));
}

TEST_F(DialogServicesTest, TypingIsCutToTheLimit) {
    SendMessageA(Item(11), EM_LIMITTEXT, 2, 0);
    // Of five characters two fit: EN_MAXTEXT reports the cut first, with "98" already in place,
    // then the usual pair follows. Typing nothing replaces the text with an empty one and cuts
    // nothing, so only the pair is sent.
    dialog_driver::Type(dialog, 11, "98765");
    dialog_driver::Type(dialog, 11, "");

    EXPECT_EQ((std::vector<std::string>{"command 11 0x501 98", "command 11 0x400 98",
                                        "command 11 0x300 98", "command 11 0x400 ",
                                        "command 11 0x300 "}),
              Heard());
    // A limit of 0 does not forbid typing; it restores the largest limit.
    SendMessageA(Item(11), EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(0x7FFFFFFE, dialog_driver::TextLimit(dialog, 11));
}

TEST_F(DialogServicesTest, ADropDownListKeepsWholeEntriesAndOnlyAChoiceNotifies) {
    HWND list = Item(12);
    EXPECT_EQ(0, SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a")));
    EXPECT_EQ(1, SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("bcdef")));
    EXPECT_EQ(2, SendMessageA(list, CB_GETCOUNT, 0, 0));
    // The length leaves out the terminator, hence 5 here and a buffer of 6 below.
    EXPECT_EQ(5, SendMessageA(list, CB_GETLBTEXTLEN, 1, 0));
    EXPECT_EQ(CB_ERR, SendMessageA(list, CB_GETLBTEXTLEN, 2, 0));
    char entry[6] = "";
    EXPECT_EQ(5, SendMessageA(list, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(entry)));
    EXPECT_STREQ("bcdef", entry);

    EXPECT_EQ(1, SendMessageA(list, CB_SETCURSEL, 1, 0));
    EXPECT_EQ("bcdef", dialog_driver::Text(dialog, 12));
    // A drop-down list refuses free text with CB_ERR, which is -1 and so not FALSE: a caller
    // testing for non-zero would take it for success.
    EXPECT_EQ(CB_ERR, SetWindowTextA(list, "other"));
    // With two entries index 2 is out of range; the call fails and also clears the selection made
    // above.
    EXPECT_EQ(CB_ERR, SendMessageA(list, CB_SETCURSEL, 2, 0));
    EXPECT_EQ(-1, dialog_driver::Selection(dialog, 12));
    // Filling the list and selecting by message are the program's own acts and send no
    // CBN_SELCHANGE.
    EXPECT_TRUE(Heard().empty());

    // Choose plays the user, so the dialog is told, and the new entry is already the control's
    // text by then.
    dialog_driver::Choose(dialog, 12, 0);
    EXPECT_EQ((std::vector<std::string>{"command 12 0x1 a"}), Heard());
    EXPECT_EQ((std::vector<std::string>{"a", "bcdef"}), dialog_driver::Entries(dialog, 12));

    EXPECT_EQ(CB_OKAY, SendMessageA(list, CB_RESETCONTENT, 0, 0));
    EXPECT_TRUE(dialog_driver::Entries(dialog, 12).empty());
    EXPECT_EQ(CB_ERR, dialog_driver::Selection(dialog, 12));
}

TEST_F(DialogServicesTest, AnUpDownAsksItsParentWithTheUpperArrowGivingMinusOne) {
    dialog_driver::PressArrow(dialog, 13, true);
    dialog_driver::PressArrow(dialog, 13, false);
    // The up key counts as the upper arrow and gives -1 too. The press after EnableWindow adds no
    // fourth entry, because a disabled control stays silent.
    SendMessageA(Item(13), WM_KEYDOWN, VK_UP, 0);
    EnableWindow(Item(13), FALSE);
    dialog_driver::PressArrow(dialog, 13, true);

    EXPECT_EQ((std::vector<std::string>{"notify 13 -1 1 1", "notify 13 1 1 1", "notify 13 -1 1 1"}),
              Heard());
}

TEST_F(DialogServicesTest, EnableWindowAnswersWhetherItWasDisabled) {
    // The result is the earlier state, not success: FALSE while the control was enabled, TRUE once
    // it had been disabled.
    EXPECT_FALSE(EnableWindow(Item(11), FALSE));
    EXPECT_FALSE(dialog_driver::IsEnabled(dialog, 11));
    EXPECT_TRUE(EnableWindow(Item(11), TRUE));
    EXPECT_TRUE(dialog_driver::IsEnabled(dialog, 11));
}

TEST_F(DialogServicesTest, ButtonsReportClicks) {
    dialog_driver::Click(dialog, 14);
    EXPECT_EQ((std::vector<std::string>{"command 14 0x0 Off"}), Heard());
}

TEST_F(DialogServicesTest, ADestroyedDialogAndItsControlsAreForgotten) {
    HWND edit = Item(11);
    DestroyWindow(dialog);

    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(IsWindow(edit));
    // A stale handle must be harmless: messages to it answer 0, and setting its text fails without
    // a notification.
    EXPECT_EQ(0, SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_FALSE(SetWindowTextA(edit, "gone"));
    EXPECT_EQ((std::vector<std::string>{"destroy"}), Heard());
    // Keeps TearDown from passing the destroyed handle to DestroyWindow again.
    dialog = nullptr;
}

TEST_F(DialogServicesTest, ANamedTemplateIsFoundWhateverItsCase) {
    HWND named = CreateDialogParamA(module, "NAMED", nullptr, ListeningProc, 0);
    ASSERT_NE(nullptr, named);
    // A DIALOG statement without STYLE gets the resource compiler's default.
    EXPECT_EQ(WS_POPUP | WS_BORDER | WS_SYSMENU, dialog_driver::DialogOf(named).style);
    EXPECT_TRUE(dialog_driver::Controls(named).empty());
    DestroyWindow(named);
}

struct RefusedTemplate {
    int id;
    const char* report;  ///< the stderr line, or "" for none
};

// GoogleTest finds this overload by argument lookup and names the case by its id in failure output
// instead of dumping its bytes.
void PrintTo(const RefusedTemplate& t, std::ostream* out) {
    *out << "template " << t.id;
}

// Deriving from the dialog fixture brings the loaded module and the window count, so a refused
// template that left windows behind would fail in TearDown.
class RefusedTemplateTest : public DialogServicesTest,
                            public ::testing::WithParamInterface<RefusedTemplate> {};

TEST_P(RefusedTemplateTest, MakesNoDialog) {
    ::testing::internal::CaptureStderr();
    HWND made = CreateDialogParamA(module, MAKEINTRESOURCEA(static_cast<WORD>(GetParam().id)),
                                   nullptr, ListeningProc, 0);
    const std::string report = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(nullptr, made);
    EXPECT_EQ(GetParam().report, report);
    EXPECT_TRUE(Heard().empty());
}

// A template that exists but cannot be built is refused with a reason, an unknown class for 200
// and an unknown style for 300; one that does not exist, 999, gives null without a word.
INSTANTIATE_TEST_SUITE_P(
    , RefusedTemplateTest,
    ::testing::Values(
        RefusedTemplate{200, "winstub: CreateDialogParamA template=200 refused: unknown control "
                             "class NoSuchClass\n"},
        RefusedTemplate{300, "winstub: CreateDialogParamA template=300 refused: line 35: a known "
                             "style name (not NO_SUCH_STYLE) expected\n"},
        RefusedTemplate{999, ""}));

TEST_F(DialogServicesTest, TheProgramWithoutAResourceScriptHasNoTemplates) {
    // A null module means the program itself, so the test module's template 100 must not be found
    // through it.
    EXPECT_EQ(nullptr, CreateDialogParamA(nullptr, MAKEINTRESOURCEA(100), nullptr, ListeningProc, 0));
}

TEST_F(DialogServicesTest, ADestroyedParentMakesNoDialog) {
    // Creating and destroying a dialog yields a handle that was once valid; its "init" and
    // "destroy" entries are cleared so that the log shows only the refused call.
    HWND gone = CreateDialogParamA(module, "Named", nullptr, ListeningProc, 0);
    DestroyWindow(gone);
    Heard().clear();

    EXPECT_EQ(nullptr, CreateDialogParamA(module, MAKEINTRESOURCEA(100), gone, ListeningProc, 0));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(DialogServicesTest, MessageBeepIsRecordedAndReported) {
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
    EXPECT_TRUE(MessageBeep(MB_ICONERROR));
    EXPECT_EQ("winstub: MessageBeep type=0xffffffff\nwinstub: MessageBeep type=0x10\n",
              ::testing::internal::GetCapturedStderr());
    EXPECT_EQ((std::vector<UINT>{0xFFFFFFFF, MB_ICONERROR}), winstub::Beeps());
    winstub::Reset();
    EXPECT_TRUE(winstub::Beeps().empty());
}

}  // namespace
