// Windows, dialogs and controls of the stand-in: what the product's editor
// page and the headless host's scenario editor call. Included by windows.h.
//
// Windows are records of the stand-in, named by handles that are never
// reused, so that a stale handle is refused like an unknown one. Dialogs are
// built from the DIALOG or DIALOGEX statements of a module's resource script
// (see cmake/ModuleResources.cmake); their controls are measured in dialog
// units. Messages are delivered at once, in the caller's call, as SendMessage
// delivers them on Windows; there is no message queue.
#pragma once

#if !defined(WINSTUB_API)
#error "include <windows.h>"
#endif

using ATOM = WORD;
using LPVOID = void*;
using HMENU = struct HMENU__*;
using HICON = struct HICON__*;
using HCURSOR = struct HCURSOR__*;
using HBRUSH = struct HBRUSH__*;

#define CALLBACK

using WNDPROC = LRESULT(CALLBACK*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using DLGPROC = INT_PTR(CALLBACK*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

constexpr WORD LOWORD(UINT_PTR value) {
    return static_cast<WORD>(value & 0xFFFFu);
}
constexpr WORD HIWORD(UINT_PTR value) {
    return static_cast<WORD>((value >> 16) & 0xFFFFu);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(static_cast<LONG>(static_cast<DWORD>(low) |
                                                 (static_cast<DWORD>(high) << 16)));
}
/// A resource number in the place of a resource name.
inline LPSTR MAKEINTRESOURCEA(WORD number) {
    return reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(number));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0;
}

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

/// Header of every WM_NOTIFY notification.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Window messages
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_USER = 0x0400;

// Edit control messages and notifications
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_MAXTEXT = 0x0501;

// Combo box messages, answers and notifications
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr WORD CBN_SELCHANGE = 1;

// Buttons
constexpr UINT BM_CLICK = 0x00F5;
constexpr WORD BN_CLICKED = 0;
constexpr int IDHELP = 9;

// Keys and mouse buttons
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM MK_LBUTTON = 0x0001;

// Window styles
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;

// Dialog, edit, button, static and combo box styles
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;

// ShowWindow commands, system colours and beep kinds
constexpr int SW_SHOW = 5;
constexpr int COLOR_BTNFACE = 15;
constexpr UINT MB_SIMPLEBEEP = 0xFFFFFFFF;

extern "C" {

/// Registers a window class; 0 when the name is taken or missing.
WINSTUB_API ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass);
WINSTUB_API BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance);
/// A window of a registered class. Its procedure is called for every
/// message sent to it; WM_CREATE and the other creation messages are not sent.
WINSTUB_API HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName,
                                        DWORD style, int x, int y, int width, int height,
                                        HWND parent, HMENU menu, HINSTANCE instance,
                                        LPVOID parameter);
/// The default answer of a window procedure: 0.
WINSTUB_API LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam);
/// Destroys the window and its children (WM_DESTROY to each, children first).
WINSTUB_API BOOL WINAPI DestroyWindow(HWND window);
WINSTUB_API BOOL WINAPI IsWindow(HWND window);
WINSTUB_API BOOL WINAPI ShowWindow(HWND window, int command);
WINSTUB_API BOOL WINAPI IsWindowVisible(HWND window);
WINSTUB_API HWND WINAPI GetParent(HWND window);

/// Creates a modeless dialog from the module's dialog template `templateName`
/// (a name or MAKEINTRESOURCEA number), then sends WM_INITDIALOG with
/// `initParam`. Null when the module has no such template or the template
/// cannot be read.
WINSTUB_API HWND WINAPI CreateDialogParamA(HINSTANCE module, LPCSTR templateName, HWND parent,
                                           DLGPROC procedure, LPARAM initParam);
/// The child of `dialog` with control id `id` (the first in template order), or null.
WINSTUB_API HWND WINAPI GetDlgItem(HWND dialog, int id);
WINSTUB_API int WINAPI GetDlgCtrlID(HWND window);

/// Copies at most size - 1 characters of the text and a terminator; the
/// number of characters copied.
WINSTUB_API int WINAPI GetWindowTextA(HWND window, LPSTR text, int size);
WINSTUB_API int WINAPI GetWindowTextLengthA(HWND window);
/// WM_SETTEXT: an edit control takes the whole text, whatever its limit,
/// and notifies its parent with EN_UPDATE and then EN_CHANGE at once.
WINSTUB_API BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text);

/// Delivers the message at once. A dialog's own procedure answers TRUE or
/// FALSE for whether it handled a message; what SendMessageA returns for
/// it is then 0, except for WM_INITDIALOG, whose answer is returned.
WINSTUB_API LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
WINSTUB_API LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                               LPARAM lParam);

/// Sets or clears WS_DISABLED; nonzero when the window was disabled before.
WINSTUB_API BOOL WINAPI EnableWindow(HWND window, BOOL enable);
WINSTUB_API BOOL WINAPI IsWindowEnabled(HWND window);

/// Records the beep (winstub::Beeps) and reports it on stderr; plays nothing.
WINSTUB_API BOOL WINAPI MessageBeep(UINT type);

}  // extern "C"
