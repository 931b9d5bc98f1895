// Test drivers for dialogs: what a user does to a dialog's controls, and
// what the dialog shows. The same interface on every target: elsewhere than
// on Windows the Windows stand-in implements it on its own windows; on
// Windows a thin layer over the system's dialog manager does, with the
// messages a user's keys and clicks cause. Controls are named by the
// dialog's handle and their control id.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#if defined(_WIN32)
#define DIALOG_DRIVER_API
#else
#define DIALOG_DRIVER_API __attribute__((visibility("default")))
#endif

namespace dialog_driver {

/// One control of a dialog, as the dialog manager built it from its template.
struct Control {
    int id;
    std::string className;  ///< "Button", "Static", "Edit", "ComboBox", "msctls_updown32"
    std::string text;
    /// Place in the dialog's units. A drop-down list's height is that of
    /// its open list where the platform keeps it (the stand-in); on Windows
    /// the dialog manager sizes the list to whole entries and `height` is 0.
    int x, y, width, height;
    /// Styles as the window has them. The stand-in keeps the template's;
    /// the system's dialog manager adds some and moves others: on Windows a
    /// bordered edit's WS_EX_CLIENTEDGE is reported as WS_BORDER, and a
    /// drop-down list's WS_VSCROLL, which goes to its list, is not kept.
    DWORD style;
    DWORD exStyle;
};

/// The dialog itself, as built from its template.
struct Dialog {
    int x, y, width, height;  ///< place in its parent, in dialog units
    DWORD style;
    std::string caption;
    std::string fontName;
    int fontSize;  ///< points
};

/// The dialog's place, styles, caption and font.
DIALOG_DRIVER_API Dialog DialogOf(HWND dialog);
/// The dialog's controls in template order (the tab order).
DIALOG_DRIVER_API std::vector<Control> Controls(HWND dialog);

/// Replaces the whole text of an edit as a user's paste over a selection of
/// all of it does: cut to the edit's limit, then EN_UPDATE (with EN_MAXTEXT
/// first when it was cut).
DIALOG_DRIVER_API void Type(HWND dialog, int id, const char* text);
/// Clicks the upper (`up`) or lower arrow of an up-down control.
DIALOG_DRIVER_API void PressArrow(HWND dialog, int id, bool up);
/// Chooses entry `index` of a drop-down list as a user's click does: the
/// selection, then CBN_SELCHANGE.
DIALOG_DRIVER_API void Choose(HWND dialog, int id, int index);
/// Clicks a push button: BN_CLICKED.
DIALOG_DRIVER_API void Click(HWND dialog, int id);

/// The control's text; of a drop-down list, its selected entry's.
DIALOG_DRIVER_API std::string Text(HWND dialog, int id);
DIALOG_DRIVER_API bool IsEnabled(HWND dialog, int id);
/// The entries of a drop-down list, in list order.
DIALOG_DRIVER_API std::vector<std::string> Entries(HWND dialog, int id);
/// The index of the selected entry, or -1.
DIALOG_DRIVER_API int Selection(HWND dialog, int id);
/// The most characters a user can type into an edit.
DIALOG_DRIVER_API int TextLimit(HWND dialog, int id);

}  // namespace dialog_driver
