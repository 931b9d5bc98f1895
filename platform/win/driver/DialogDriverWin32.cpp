// The dialog drivers on Windows: a user's actions as the messages the
// system's controls get from the keyboard and the mouse, and what the
// dialog shows read back from the windows the dialog manager made.
#if defined(_WIN32)

#include "DialogDriver.h"

#include <windows.h>
#include <commctrl.h>

namespace {

/// Pixels per 4 horizontal and per 8 vertical dialog units of the dialog.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits BaseUnitsOf(HWND dialog) {
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    return BaseUnits{units.right, units.bottom};
}

/// The dialog units that the dialog manager maps to `pixels` (it rounds
/// MulDiv(units, base, per)); a base of at least `per` makes it unique.
int ToDialogUnits(int pixels, int base, int per) {
    if (base <= 0) {
        return 0;
    }
    const int guess = MulDiv(pixels, per, base);
    for (int units = guess - 2; units <= guess + 2; ++units) {
        if (MulDiv(units, base, per) == pixels) {
            return units;
        }
    }
    return guess;
}

/// The window's rectangle in `reference`'s client coordinates.
RECT PlaceIn(HWND window, HWND reference) {
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

}  // namespace

namespace dialog_driver {

Dialog DialogOf(HWND dialog) {
    Dialog shown{};
    HWND parent = GetParent(dialog);
    const BaseUnits units = BaseUnitsOf(dialog);
    const RECT place = PlaceIn(dialog, parent);
    shown.x = ToDialogUnits(place.left, units.x, 4);
    shown.y = ToDialogUnits(place.top, units.y, 8);
    shown.width = ToDialogUnits(place.right - place.left, units.x, 4);
    shown.height = ToDialogUnits(place.bottom - place.top, units.y, 8);
    shown.style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    shown.caption = WindowText(dialog);
    LOGFONTA font{};
    auto* handle = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    if (handle != nullptr && GetObjectA(handle, sizeof font, &font) != 0) {
        shown.fontName = font.lfFaceName;
        HDC screen = GetDC(dialog);
        const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(dialog, screen);
        const int height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
        shown.fontSize = MulDiv(height, 72, pixelsPerInch);
    }
    return shown;
}

std::vector<Control> Controls(HWND dialog) {
    std::vector<Control> controls;
    const BaseUnits units = BaseUnitsOf(dialog);
    // The dialog manager makes the controls in template order, each below
    // the ones before it.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        Control control{};
        control.id = GetDlgCtrlID(child);
        control.className = ClassOf(child);
        control.text = WindowText(child);
        const RECT place = PlaceIn(child, dialog);
        control.x = ToDialogUnits(place.left, units.x, 4);
        control.y = ToDialogUnits(place.top, units.y, 8);
        control.width = ToDialogUnits(place.right - place.left, units.x, 4);
        control.height = ToDialogUnits(place.bottom - place.top, units.y, 8);
        control.style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        control.exStyle = static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE));
        if (lstrcmpiA(control.className.c_str(), "Edit") == 0 &&
            (control.exStyle & WS_EX_CLIENTEDGE) != 0) {
            control.style |= WS_BORDER;
        }
        if (lstrcmpiA(control.className.c_str(), "ComboBox") == 0) {
            // The window is the closed list; the open one's height is the
            // dialog manager's, in whole entries.
            control.height = 0;
        }
        controls.push_back(control);
    }
    return controls;
}

void Type(HWND dialog, int id, const char* text) {
    HWND edit = GetDlgItem(dialog, id);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void PressArrow(HWND dialog, int id, bool up) {
    HWND upDown = GetDlgItem(dialog, id);
    RECT client{};
    GetClientRect(upDown, &client);
    const auto x = static_cast<WORD>(client.right / 2);
    const auto y = static_cast<WORD>(up ? client.bottom / 4 : client.bottom * 3 / 4);
    SendMessageA(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(upDown, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void Choose(HWND dialog, int id, int index) {
    HWND comboBox = GetDlgItem(dialog, id);
    if (comboBox == nullptr) {
        return;
    }
    // What the list does when the user clicks an entry of the open list.
    SendMessageA(comboBox, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(comboBox));
}

void Click(HWND dialog, int id) {
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::string Text(HWND dialog, int id) {
    return WindowText(GetDlgItem(dialog, id));
}

bool IsEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

std::vector<std::string> Entries(HWND dialog, int id) {
    std::vector<std::string> entries;
    const auto count = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const auto length = SendDlgItemMessageA(dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string entry(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
        SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(&entry[0]));
        entry.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        entries.push_back(entry);
    }
    return entries;
}

int Selection(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

int TextLimit(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, EM_GETLIMITTEXT, 0, 0));
}

}  // namespace dialog_driver

#endif
