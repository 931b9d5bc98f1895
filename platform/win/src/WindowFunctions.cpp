// Window classes, top-level and child windows, and what every window has:
// a parent, a control id, visibility and enable state.
#include "WindowStore.h"

using winstub::detail::FindWindowRecord;
using winstub::detail::Window;
using winstub::detail::WindowKind;

// Only the name and the procedure are kept of the class. A refused registration, such as a null
// procedure or a name already taken, uses up no atom.
ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass) {
    static ATOM nextAtom = 0xC000;
    if (windowClass == nullptr || windowClass->lpfnWndProc == nullptr ||
        !winstub::detail::RegisterWindowClass(windowClass->lpszClassName,
                                              windowClass->lpfnWndProc)) {
        return 0;
    }
    return nextAtom++;
}

// The class goes even while windows of it are live; they keep the procedure copied into them at
// creation.
BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE /*instance*/) {
    return winstub::detail::UnregisterWindowClass(className) ? TRUE : FALSE;
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE /*instance*/, LPVOID /*parameter*/) {
    // Both checks come before NewWindow, so a refused call leaves no record behind. The parent has
    // to be checked here because NewWindow takes an unknown parent as none.
    const WNDPROC procedure = winstub::detail::ClassProcedure(className);
    if (procedure == nullptr || (parent != nullptr && FindWindowRecord(parent) == nullptr)) {
        return nullptr;
    }
    Window& window = winstub::detail::NewWindow(WindowKind::ClassWindow, parent);
    window.className = className;
    window.text = windowName != nullptr ? windowName : "";
    window.style = style;
    window.exStyle = exStyle;
    window.x = x;
    window.y = y;
    window.width = width;
    window.height = height;
    window.windowProc = procedure;
    // A child window's menu argument is its control id.
    if ((style & WS_CHILD) != 0) {
        // A menu argument of 1001 cast to HMENU gives the id 1001, which GetDlgItem then finds.
        window.id = static_cast<int>(reinterpret_cast<UINT_PTR>(menu));
    }
    return window.handle;
}

BOOL WINAPI DestroyWindow(HWND window) {
    // DestroyWindowTree passes over an unknown handle without a result, so the check here is what
    // makes a second call for the same window return FALSE.
    if (FindWindowRecord(window) == nullptr) {
        return FALSE;
    }
    winstub::detail::DestroyWindowTree(window);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND window) {
    return FindWindowRecord(window) != nullptr ? TRUE : FALSE;
}

// The result is the earlier visibility, not success: FALSE means either a hidden window or an
// unknown handle.
BOOL WINAPI ShowWindow(HWND window, int command) {
    Window* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    const BOOL wasVisible = (record->style & WS_VISIBLE) != 0 ? TRUE : FALSE;
    constexpr int kHide = 0;
    // Every command other than 0 just sets the visible bit.
    if (command == kHide) {
        record->style &= ~WS_VISIBLE;
    } else {
        record->style |= WS_VISIBLE;
    }
    return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND window) {
    // Visible when it and every window above it have WS_VISIBLE.
    for (const Window* record = FindWindowRecord(window); record != nullptr;
         record = FindWindowRecord(record->parent)) {
        if ((record->style & WS_VISIBLE) == 0) {
            return FALSE;
        }
    }
    // The loop ends at once for an unknown handle and also after a fully visible chain; this
    // second look-up tells the two apart.
    return FindWindowRecord(window) != nullptr ? TRUE : FALSE;
}

// Null stands for both an unknown handle and a window without a parent.
HWND WINAPI GetParent(HWND window) {
    const Window* record = FindWindowRecord(window);
    return record != nullptr ? record->parent : nullptr;
}

// Looks at direct children only, not at their children. When two share an id, the one earlier in
// the list wins, and NewWindow appends to that list.
HWND WINAPI GetDlgItem(HWND dialog, int id) {
    const Window* record = FindWindowRecord(dialog);
    if (record == nullptr) {
        return nullptr;
    }
    for (HWND child : record->children) {
        const Window* control = FindWindowRecord(child);
        if (control != nullptr && control->id == id) {
            return child;
        }
    }
    return nullptr;
}

// An unknown handle gives 0, which cannot be told from a control whose id is 0.
int WINAPI GetDlgCtrlID(HWND window) {
    const Window* record = FindWindowRecord(window);
    return record != nullptr ? record->id : 0;
}

// Returns whether the window was disabled before, so enabling an enabled window gives FALSE
// although it worked.
BOOL WINAPI EnableWindow(HWND window, BOOL enable) {
    Window* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    const BOOL wasDisabled = (record->style & WS_DISABLED) != 0 ? TRUE : FALSE;
    if (enable != FALSE) {
        record->style &= ~WS_DISABLED;
    } else {
        record->style |= WS_DISABLED;
    }
    return wasDisabled;
}

// Looks at the window's own bit only; unlike in IsWindowVisible, the windows above it do not
// count.
BOOL WINAPI IsWindowEnabled(HWND window) {
    const Window* record = FindWindowRecord(window);
    return record != nullptr && (record->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}
