// How each kind of the stand-in's windows answers messages. Each function
// takes the window's handle, since a notification it sends may destroy it.
#pragma once

#include "WindowStore.h"

namespace winstub {
namespace detail {

/// What every window does by default: WM_SETTEXT, WM_GETTEXT and
/// WM_GETTEXTLENGTH on its text; 0 for anything else.
LRESULT DefaultMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxMessage(HWND comboBox, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT UpDownMessage(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

/// Copies `text` into a WM_GETTEXT buffer of `size` characters; the count copied.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer);

}  // namespace detail
}  // namespace winstub
