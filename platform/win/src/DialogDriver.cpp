// The dialog drivers on the stand-in's own windows. What a user does goes
// through the same messages as on Windows; what the dialog shows is read
// from the window records.
#include "DialogDriver.h"

#include "WindowStore.h"

#include <commctrl.h>

namespace {

using winstub::detail::FindWindowRecord;
using winstub::detail::Window;

const Window* ControlRecord(HWND dialog, int id) {
    return FindWindowRecord(GetDlgItem(dialog, id));
}

/// What WM_GETTEXT gives: of a drop-down list, its selected entry.
std::string WindowText(HWND window) {
    // One character more than the length, for the terminator: "abc" needs a buffer of 4,
    // GetWindowTextA returns 3, and the resize drops the extra one. A window without a record
    // gives an empty string.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

namespace dialog_driver {

Dialog DialogOf(HWND dialog) {
    // Stays value-initialised when the handle has no record.
    Dialog shown{};
    if (const Window* record = FindWindowRecord(dialog)) {
        shown = Dialog{record->x,     record->y,     record->width,    record->height,
                       record->style, record->text,  record->fontName, record->fontSize};
    }
    return shown;
}

std::vector<Control> Controls(HWND dialog) {
    std::vector<Control> controls;
    const Window* record = FindWindowRecord(dialog);
    if (record == nullptr) {
        return controls;
    }
    for (HWND child : record->children) {
        if (const Window* c = FindWindowRecord(child)) {
            // The text is asked for by message while the rest comes from the record, because a
            // drop-down list keeps its text in its entries and selection.
            controls.push_back(Control{c->id, c->className, WindowText(child), c->x, c->y,
                                       c->width, c->height, c->style, c->exStyle});
        }
    }
    return controls;
}

void Type(HWND dialog, int id, const char* text) {
    HWND edit = GetDlgItem(dialog, id);
    // Selects from 0 to the end (-1), so the next message replaces the old text instead of adding
    // to it. EM_REPLACESEL, unlike WM_SETTEXT, obeys the limit: with a limit of 3, "12345" leaves
    // "123" and the parent also gets EN_MAXTEXT.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void PressArrow(HWND dialog, int id, bool up) {
    HWND upDown = GetDlgItem(dialog, id);
    const Window* record = FindWindowRecord(upDown);
    if (record == nullptr) {
        return;
    }
    // The middle of the arrow's half of the control.
    const auto x = static_cast<WORD>(record->width / 2);
    // y grows downwards: at a height of 20 the upper arrow is pressed at 5 and the lower one at
    // 15.
    const auto y = static_cast<WORD>(up ? record->height / 4 : record->height * 3 / 4);
    // A notification sent during the press may destroy the control, so from here on only the
    // handle and the computed point are used, not the record.
    SendMessageA(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(upDown, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void Choose(HWND dialog, int id, int index) {
    HWND comboBox = GetDlgItem(dialog, id);
    if (comboBox == nullptr) {
        return;
    }
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice causes is sent
    // by hand, after the selection, so that a handler reading it finds the new entry. An index
    // outside the entries clears the selection and is still notified.
    SendMessageA(comboBox, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(comboBox));
}

void Click(HWND dialog, int id) {
    // BM_CLICK notifies the parent even when the button is disabled; a caller that cares has to
    // ask IsEnabled first.
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::string Text(HWND dialog, int id) {
    return WindowText(GetDlgItem(dialog, id));
}

bool IsEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

std::vector<std::string> Entries(HWND dialog, int id) {
    const Window* record = ControlRecord(dialog, id);
    return record != nullptr ? record->entries : std::vector<std::string>();
}

int Selection(HWND dialog, int id) {
    // CB_ERR when nothing is selected, but 0 when the control does not exist, the same as for the
    // first entry.
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

int TextLimit(HWND dialog, int id) {
    // After an EM_LIMITTEXT of 0 this is kLargestEditLimit, not 0.
    return static_cast<int>(SendDlgItemMessageA(dialog, id, EM_GETLIMITTEXT, 0, 0));
}

}  // namespace dialog_driver
