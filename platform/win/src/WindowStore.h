// The stand-in's windows: their records, handles and classes. A handle is
// never reused, so that one of a destroyed window is refused like an unknown
// one. Only the stand-in's sources include this header.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace winstub {
namespace detail {

enum class WindowKind {
    ClassWindow,  ///< made by CreateWindowExA; its class's procedure answers
    Dialog,       ///< made from a dialog template; its dialog procedure answers
    Button,
    Static,
    Edit,
    ComboBox,
    UpDown,
};

/// Default limit of what a user can type into an edit, as on Windows.
constexpr std::size_t kDefaultEditLimit = 30000;
/// The limit an EM_LIMITTEXT of 0 sets.
constexpr std::size_t kLargestEditLimit = 0x7FFFFFFE;

struct Window {
    HWND handle = nullptr;
    HWND parent = nullptr;
    std::vector<HWND> children;  ///< creation order, which for a dialog is template order
    WindowKind kind = WindowKind::ClassWindow;
    std::string className;
    std::string text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;  ///< dialog units for a dialog and its controls
    int y = 0;
    int width = 0;
    int height = 0;
    WNDPROC windowProc = nullptr;
    DLGPROC dialogProc = nullptr;
    // A dialog's font
    std::string fontName;
    int fontSize = 0;
    // An edit's limit and selection
    std::size_t textLimit = kDefaultEditLimit;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
    // A combo box's entries and selection
    std::vector<std::string> entries;
    int selection = -1;
    // An up-down control's position in its default range, 0 to 100
    int position = 0;
};

/// The live window a handle names, or null.
Window* FindWindowRecord(HWND handle);
/// A new window with a fresh handle; a child is added to its parent's children.
Window& NewWindow(WindowKind kind, HWND parent);
/// Destroys the window and its children: WM_DESTROY to each, children first.
void DestroyWindowTree(HWND handle);
/// Number of live windows.
std::size_t LiveWindowCount();

/// Registers a window class; false when the name is missing or taken (case ignored).
bool RegisterWindowClass(const char* name, WNDPROC procedure);
bool UnregisterWindowClass(const char* name);
/// The procedure of a registered window class (case ignored), or null.
WNDPROC ClassProcedure(const char* className);

/// True when `a` and `b` spell the same name, ignoring ASCII case, as
/// Windows compares class names.
bool SameNameIgnoringCase(const std::string& a, const char* b);

/// Sends WM_COMMAND with `code` from a control to its parent.
void NotifyParent(HWND control, WORD code);

}  // namespace detail
}  // namespace winstub
