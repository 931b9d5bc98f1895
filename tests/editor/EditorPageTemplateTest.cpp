// The page as the library hands it to the editor: the record of the request
// that adds it, and the dialog built from template 2000.
#include "EditorPageFixture.h"

#include "HostEditor.h"

#include <commctrl.h>

#include <cstring>
#include <iterator>

namespace {

using EditorPageTemplateTest = EditorPageFixture;

/// The bytes of the last record an editor window got with EDITOR_ADD_PAGE.
std::vector<unsigned char>& ReceivedRecord() {
    // It lives in a function because a window procedure gets no argument for the test's own data:
    // RecordingEditorProc writes here and the test reads here afterwards.
    static std::vector<unsigned char> bytes;
    return bytes;
}

// Stands in for the scenario editor. The record is copied while the message is being handled, so
// the test never reads the sender's memory after the call has returned. Everything else must go to
// DefWindowProcA, the creation messages above all: without its answer to WM_NCCREATE,
// CreateWindowExA would give no window.
LRESULT CALLBACK RecordingEditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER && wParam == EDITOR_ADD_PAGE) {
        const auto* record = reinterpret_cast<const unsigned char*>(lParam);
        ReceivedRecord().assign(record, record + sizeof(EditorPageRecord));
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Sends the request to a window of the test's own instead of the host's editor, so that the raw
// bytes can be checked, the unused tail of the label included.
TEST_F(EditorPageTemplateTest, TheAddPageRequestCarriesTheLabelModuleTemplateAndProcedure) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingEditorProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "RecordingEditor";
    ASSERT_NE(0, RegisterClassA(&windowClass));
    HWND editor = CreateWindowExA(0, "RecordingEditor", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(nullptr, editor);
    // The filler has the size of a record, so the size check below passes even when no message
    // arrives. The label check then fails, because 0xAA bytes are neither "Holdrix" nor zeros.
    ReceivedRecord().assign(sizeof(EditorPageRecord), 0xAA);

    // 0x1234 is no vessel, so the request has to be made without reading through this pointer.
    Holdrix::DefineScenarioEditorPage(editor, reinterpret_cast<void*>(0x1234));
    // The window goes before its class, since a class cannot be unregistered while a window of it
    // exists. Both go before the checks, because a failed ASSERT leaves the test at once and the
    // class name would stay registered for the rest of the process.
    DestroyWindow(editor);
    UnregisterClassA("RecordingEditor", windowClass.hInstance);

    EditorPageRecord record{};
    ASSERT_EQ(sizeof record, ReceivedRecord().size());
    // Copied into a real record rather than cast, so that the fields are read with the right type
    // and alignment.
    std::memcpy(&record, ReceivedRecord().data(), sizeof record);
    const char label[32] = "Holdrix";  // the rest zero
    // All 32 bytes count: seven letters and 25 zeros. A string comparison would stop at the first
    // zero and miss leftovers behind it.
    EXPECT_EQ(0, std::memcmp(label, record.btnlabel, sizeof label));
    EXPECT_EQ(GetModuleHandleA("Holdrix.dll"), record.hDLL);
    // GetModuleHandleA gives null for a module that is not loaded, and two nulls would pass the
    // comparison above.
    EXPECT_NE(nullptr, record.hDLL);
    EXPECT_EQ(2000, record.ResId);
    EXPECT_NE(nullptr, record.TabProc);
}

// The same request as it arrives in the headless host, made by the fixture's setup rather than by
// this test. The count is asserted first because the next line takes element 0.
TEST_F(EditorPageTemplateTest, TheEditorKeepsTheAddedPage) {
    ASSERT_EQ(1u, headless::EditorPages().size());
    const headless::EditorPage& added = headless::EditorPages()[0];
    EXPECT_EQ("Holdrix", added.label);
    EXPECT_EQ(GetModuleHandleA("Holdrix.dll"), added.module);
    EXPECT_EQ(2000u, added.templateId);
}

TEST_F(EditorPageTemplateTest, ThePageIsAChildWithoutCaptionInTheTemplatesFont) {
    const dialog_driver::Dialog dialog = dialog_driver::DialogOf(page);
    EXPECT_EQ(2, dialog.x);
    EXPECT_EQ(2, dialog.y);
    EXPECT_EQ(263, dialog.width);
    EXPECT_EQ(235, dialog.height);
    // Both bits have to be set; other style bits are left open.
    EXPECT_EQ(WS_CHILD | DS_SETFONT, dialog.style & (WS_CHILD | DS_SETFONT));
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so zero here rules out a plain border and
    // a dialog frame as well as a title bar.
    EXPECT_EQ(0u, dialog.style & WS_CAPTION);
    EXPECT_EQ("", dialog.caption);
    EXPECT_EQ("MS Sans Serif", dialog.fontName);
    EXPECT_EQ(8, dialog.fontSize);
}

// Finer than the window class: a push button and a group box are both of class "Button" and differ
// only in their style, which the test checks by kind.
enum class Kind { Button, Group, Text, Edit, UpDown, List };

struct ListedControl {
    // -1 for the three group boxes, so an id does not identify a control and the test pairs
    // controls by position.
    int id;
    Kind kind;
    int x, y, width, height;
    // For the list this is the entry it shows, not its whole content.
    const char* text;
};

// Template order, which is the tab order. The texts are the initial ones,
// except where the page writes its own when it opens on an empty slot 1 of
// a carrier named "Hauler" with 10 slots.
const ListedControl kTemplate[] = {
    {1003, Kind::Button, 0, 221, 50, 14, "<< Done"},
    {-1, Kind::Group, -2, 213, 267, 29, ""},
    {207, Kind::Text, 175, 3, 82, 11, "ver. 2.2.3.0"},
    {208, Kind::Text, 6, 3, 155, 11, "Holdrix (Hauler)"},
    {1023, Kind::Edit, 66, 28, 28, 14, "1"},
    {1024, Kind::UpDown, 94, 28, 11, 14, ""},
    {1006, Kind::Text, 11, 31, 50, 11, "Payload slot"},
    {305, Kind::List, 66, 55, 187, 75, "none (select this item to detach vessel)"},
    {1007, Kind::Text, 11, 57, 51, 11, "Select vessel"},
    {1008, Kind::Text, 108, 31, 48, 11, "num. of slots - "},
    {1009, Kind::Text, 21, 165, 48, 11, "around X axis"},
    {1010, Kind::Text, 105, 165, 48, 11, "around Y axis"},
    {1011, Kind::Text, 188, 165, 48, 11, "around Z axis"},
    {1025, Kind::Edit, 21, 113, 28, 14, "0.00"},
    {1026, Kind::UpDown, 49, 113, 11, 14, ""},
    {1027, Kind::UpDown, 61, 108, 11, 24, ""},
    {-1, Kind::Group, 11, 79, 242, 63, "Payload placement, m"},
    {1028, Kind::Edit, 105, 113, 30, 14, "0.00"},
    {1029, Kind::UpDown, 135, 113, 11, 14, ""},
    {1030, Kind::UpDown, 147, 108, 11, 24, ""},
    {1031, Kind::Edit, 188, 113, 30, 14, "0.00"},
    {1032, Kind::UpDown, 218, 113, 11, 14, ""},
    {1033, Kind::UpDown, 230, 108, 11, 24, ""},
    {1012, Kind::Text, 21, 97, 48, 11, "X coordinate"},
    {1013, Kind::Text, 105, 97, 48, 11, "Y coordinate"},
    {1034, Kind::Text, 188, 97, 48, 11, "Z coordinate"},
    {1014, Kind::Edit, 21, 181, 28, 14, "0"},
    {1015, Kind::UpDown, 49, 181, 11, 14, ""},
    {1016, Kind::UpDown, 61, 176, 11, 24, ""},
    {-1, Kind::Group, 11, 147, 242, 62, "Payload orientation, deg"},
    {1017, Kind::Edit, 105, 181, 30, 14, "0"},
    {1018, Kind::UpDown, 135, 181, 11, 14, ""},
    {1019, Kind::UpDown, 147, 176, 11, 24, ""},
    {1020, Kind::Edit, 188, 181, 30, 14, "0"},
    {1021, Kind::UpDown, 218, 181, 11, 14, ""},
    {1022, Kind::UpDown, 230, 176, 11, 24, ""},
    {1036, Kind::Text, 155, 31, 22, 11, "10"},
    {1001, Kind::Button, 203, 28, 50, 14, "Refresh"},
};

// The names are compared without regard to case, as Windows treats class names. The return after
// the switch is reached only by a value outside the enum.
const char* ClassOf(Kind kind) {
    switch (kind) {
    case Kind::Button:
    case Kind::Group: return "Button";
    case Kind::Text: return "Static";
    case Kind::Edit: return "Edit";
    case Kind::UpDown: return UPDOWN_CLASSA;
    case Kind::List: return "ComboBox";
    }
    return "";
}

// Walks the table and the page's controls side by side, so a control that is added, dropped or
// moved in the order shows up as a mismatch at its index.
TEST_F(EditorPageTemplateTest, ThePageHasTheListedControlsInTemplateOrder) {
    const std::vector<dialog_driver::Control> controls = dialog_driver::Controls(page);
    // Fatal, because the loop indexes both sequences with the same k.
    ASSERT_EQ(std::size(kTemplate), controls.size());
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const ListedControl& listed = kTemplate[k];
        const dialog_driver::Control& made = controls[k];
        // Names the control in each failure of this round; without it the messages would not tell
        // which of the rows failed.
        SCOPED_TRACE("control " + std::to_string(k) + ", id " + std::to_string(listed.id));
        EXPECT_EQ(listed.id, made.id);
        EXPECT_STRCASEEQ(ClassOf(listed.kind), made.className.c_str());
        EXPECT_EQ(listed.text, made.text);
        EXPECT_EQ(listed.x, made.x);
        EXPECT_EQ(listed.y, made.y);
#if defined(_WIN32)
        // The system's up-down control takes a width of its own, and the
        // system sizes an open drop-down list to whole entries.
        const bool sized = listed.kind == Kind::UpDown || listed.kind == Kind::List;
#else
        // Elsewhere nothing is resized, so both measures of every control are checked.
        const bool sized = false;
#endif
        // Only the affected measure is skipped. With sized true, up-down 1024 is still held to its
        // height of 14 but not to its width of 11, and list 305 to its width of 187 but not to its
        // height of 75.
        if (listed.kind != Kind::UpDown || !sized) {
            EXPECT_EQ(listed.width, made.width);
        }
        if (listed.kind != Kind::List || !sized) {
            EXPECT_EQ(listed.height, made.height);
        }
        switch (listed.kind) {
        case Kind::Button:
            // The button type is a number in the low bits, not a flag, and BS_PUSHBUTTON is 0. It
            // has to be masked out and compared; testing for a set bit could never find it.
            EXPECT_EQ(BS_PUSHBUTTON, made.style & BS_TYPEMASK);
            EXPECT_NE(0u, made.style & WS_TABSTOP);
            break;
        case Kind::Group:
            EXPECT_EQ(BS_GROUPBOX, made.style & BS_TYPEMASK);
            break;
        case Kind::Text:
            EXPECT_NE(0u, made.exStyle & WS_EX_TRANSPARENT);
            break;
        case Kind::Edit:
            // Compared with the full set, so one missing flag of the three fails.
            EXPECT_EQ(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                      made.style & (ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP));
            break;
        case Kind::UpDown:
            // The two buddy flags must be absent: with them the control would pick its own edit
            // and write whole numbers into it, which does not suit texts such as "0.00".
            EXPECT_EQ(UDS_ARROWKEYS, made.style & (UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_SETBUDDYINT));
            break;
        case Kind::List:
            // The value is 3, the bits of CBS_SIMPLE and CBS_DROPDOWN together. Comparing with the
            // whole value rejects a list with an editable field, which has only the second bit.
            EXPECT_EQ(CBS_DROPDOWNLIST, made.style & CBS_DROPDOWNLIST);
            EXPECT_NE(0u, made.style & WS_TABSTOP);
#if !defined(_WIN32)
            // On Windows the scroll bar goes to the list and shows only when needed.
            EXPECT_NE(0u, made.style & WS_VSCROLL);
#endif
            break;
        }
    }
}

}  // namespace
