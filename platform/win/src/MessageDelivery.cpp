// Delivery of messages: at once, to the procedure or control that answers
// the window's kind, and the text calls built on it.
#include "ControlMessages.h"

#include <cstring>

namespace winstub {
namespace detail {

LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
    auto* target = reinterpret_cast<char*>(buffer);
    if (target == nullptr || size == 0) {
        return 0;
    }
    const std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(target, text.data(), count);
    target[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT DefaultMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = FindWindowRecord(window);
    if (record == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char*>(lParam);
        record->text = text != nullptr ? text : "";
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyText(record->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(record->text.size());
    default:
        return 0;
    }
}

namespace {

/// What a dialog answers: its procedure first; the text messages it leaves
/// alone get the default. Only WM_INITDIALOG's answer is returned as it is:
/// for the others a dialog procedure only says whether it handled them.
LRESULT DialogMessage(HWND dialog, DLGPROC procedure, UINT message, WPARAM wParam,
                      LPARAM lParam) {
    const INT_PTR handled = procedure != nullptr ? procedure(dialog, message, wParam, lParam) : 0;
    if (message == WM_INITDIALOG) {
        return handled;
    }
    if (handled == 0) {
        return DefaultMessage(dialog, message, wParam, lParam);
    }
    return 0;
}

}  // namespace

}  // namespace detail
}  // namespace winstub

using winstub::detail::FindWindowRecord;
using winstub::detail::Window;
using winstub::detail::WindowKind;

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* record = FindWindowRecord(window);
    if (record == nullptr) {
        return 0;
    }
    switch (record->kind) {
    case WindowKind::ClassWindow:
        return record->windowProc(window, message, wParam, lParam);
    case WindowKind::Dialog:
        return winstub::detail::DialogMessage(window, record->dialogProc, message, wParam, lParam);
    case WindowKind::Edit:
        return winstub::detail::EditMessage(window, message, wParam, lParam);
    case WindowKind::ComboBox:
        return winstub::detail::ComboBoxMessage(window, message, wParam, lParam);
    case WindowKind::UpDown:
        return winstub::detail::UpDownMessage(window, message, wParam, lParam);
    case WindowKind::Button:
        return winstub::detail::ButtonMessage(window, message, wParam, lParam);
    case WindowKind::Static:
        break;
    }
    return winstub::detail::DefaultMessage(window, message, wParam, lParam);
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr ? SendMessageA(control, message, wParam, lParam) : 0;
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return winstub::detail::DefaultMessage(window, message, wParam, lParam);
}

int WINAPI GetWindowTextA(HWND window, LPSTR text, int size) {
    if (text == nullptr || size <= 0) {
        return 0;
    }
    text[0] = '\0';
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                         reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLengthA(HWND window) {
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
    if (FindWindowRecord(window) == nullptr) {
        return FALSE;
    }
    // As on Windows, whatever the window answered: a drop-down list refuses with CB_ERR.
    return static_cast<BOOL>(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}
