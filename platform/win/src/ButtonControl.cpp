// Push buttons and group boxes: a text, and BN_CLICKED for BM_CLICK.
#include "ControlMessages.h"

namespace winstub {
namespace detail {

LRESULT ButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_CLICK) {
        // Clicked whatever its enable state, as the system's button does for this message.
        NotifyParent(button, BN_CLICKED);
        return 0;
    }
    return DefaultMessage(button, message, wParam, lParam);
}

}  // namespace detail
}  // namespace winstub
