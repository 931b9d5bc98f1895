// Dialog templates read from a resource script, the text form (.rc) that a
// resource compiler turns into a module's resources on Windows. The
// stand-in reads the script itself, at run time.
//
// What it reads of a script: the DIALOG or DIALOGEX statement of the
// template asked for,
//
//     2000 DIALOGEX 2, 2, 263, 235
//     STYLE DS_SETFONT | WS_CHILD
//     FONT 8, "MS Sans Serif"
//     BEGIN
//         CONTROL "Refresh", 1001, "Button", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE,
//                 203, 28, 50, 14
//     END
//
// with the options STYLE, EXSTYLE, CAPTION and FONT (LANGUAGE, CLASS, MENU,
// VERSION and CHARACTERISTICS are passed over) and generic CONTROL
// statements: text, id, class, style, x, y, width, height and optionally the
// extended style and a help id. A style is names and numbers joined by `|`,
// where `NOT name` clears the bits of name; the names are the styles that
// <windows.h> and <commctrl.h> of the stand-in declare. Lines starting with
// '#' (the script's #include lines), // and /* */ comments and every other
// statement of the script are passed over.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace winstub {
namespace detail {

struct ControlTemplate {
    std::string text;
    int id = 0;
    std::string className;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DialogTemplate {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::string fontName;
    int fontSize = 0;
    std::vector<ControlTemplate> controls;
};

/// The dialog template named `name` (a number given by MAKEINTRESOURCEA, or
/// a name, case ignored) in `script`. Nothing when the script has no such
/// template; `error` then says why, or stays empty when it is simply absent.
std::optional<DialogTemplate> ReadDialogTemplate(const char* script, LPCSTR name,
                                                 std::string* error);

}  // namespace detail
}  // namespace winstub
