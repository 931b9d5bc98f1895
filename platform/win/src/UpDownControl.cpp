// The up-down control without a buddy: a click on one of its arrows, or an
// arrow key with UDS_ARROWKEYS, asks its parent with UDN_DELTAPOS. Its range
// is the default one, 100 at the bottom and 0 at the top, so the upper arrow
// gives a delta of -1. A disabled control does nothing.
#include "ControlMessages.h"

#include <commctrl.h>

namespace winstub {
namespace detail {
namespace {

constexpr int kRangeBottom = 100;
constexpr int kRangeTop = 0;

void Step(HWND upDown, bool upper) {
    Window* record = FindWindowRecord(upDown);
    if (record == nullptr || (record->style & WS_DISABLED) != 0) {
        return;
    }
    NMUPDOWN notification{};
    notification.hdr.hwndFrom = upDown;
    notification.hdr.idFrom = static_cast<UINT_PTR>(record->id);
    notification.hdr.code = UDN_DELTAPOS;
    notification.iPos = record->position;
    // Moving up goes towards the top of the range, which lies below the bottom.
    notification.iDelta = (upper ? 1 : -1) * (kRangeTop < kRangeBottom ? -1 : 1);
    const HWND parent = record->parent;
    // A nonzero answer forbids the change.
    const LRESULT refused = SendMessageA(parent, WM_NOTIFY, notification.hdr.idFrom,
                                         reinterpret_cast<LPARAM>(&notification));
    record = FindWindowRecord(upDown);
    if (record != nullptr && refused == 0) {
        const int moved = record->position + notification.iDelta;
        record->position = moved < kRangeTop ? kRangeTop : (moved > kRangeBottom ? kRangeBottom : moved);
    }
}

}  // namespace

LRESULT UpDownMessage(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* record = FindWindowRecord(upDown);
    if (record == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The point is in the control's client area; the upper half is the upper arrow.
        const auto y = static_cast<short>(HIWORD(static_cast<UINT_PTR>(lParam)));
        Step(upDown, y < record->height / 2);
        return 0;
    }
    case WM_KEYDOWN:
        if ((record->style & UDS_ARROWKEYS) != 0 && (wParam == VK_UP || wParam == VK_DOWN)) {
            Step(upDown, wParam == VK_UP);
        }
        return 0;
    default:
        return DefaultMessage(upDown, message, wParam, lParam);
    }
}

}  // namespace detail
}  // namespace winstub
