// The edit control: its text, the limit of what a user types, the selection
// and the EN_ notifications to its parent.
#include "ControlMessages.h"

#include <string>

namespace winstub {
namespace detail {
namespace {

/// Clamps a selection end given as a signed message argument: negative
/// means the end of the text.
std::size_t SelectionPoint(long long value, std::size_t length) {
    if (value < 0 || static_cast<unsigned long long>(value) > length) {
        return length;
    }
    return static_cast<std::size_t>(value);
}

/// EM_REPLACESEL: what a user's typing or paste does. The inserted text is
/// cut so that the whole stays within the limit (EN_MAXTEXT then); the
/// parent hears EN_UPDATE and EN_CHANGE unless nothing was replaced.
LRESULT ReplaceSelection(HWND edit, const char* inserted) {
    Window* record = FindWindowRecord(edit);
    if (record == nullptr) {
        return 0;
    }
    std::string insert = inserted != nullptr ? inserted : "";
    const std::size_t start = record->selectionStart;
    const std::size_t end = record->selectionEnd;
    if (start == end && insert.empty()) {
        return 0;
    }
    const std::size_t kept = record->text.size() - (end - start);
    const std::size_t room = record->textLimit > kept ? record->textLimit - kept : 0;
    const bool cut = insert.size() > room;
    if (cut) {
        insert.resize(room);
    }
    record->text = record->text.substr(0, start) + insert + record->text.substr(end);
    record->selectionStart = start + insert.size();
    record->selectionEnd = record->selectionStart;
    if (cut) {
        NotifyParent(edit, EN_MAXTEXT);
    }
    NotifyParent(edit, EN_UPDATE);
    NotifyParent(edit, EN_CHANGE);
    return 0;
}

}  // namespace

LRESULT EditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = FindWindowRecord(edit);
    if (record == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT: {
        // Set by the program, not typed: the limit does not apply.
        const auto* text = reinterpret_cast<const char*>(lParam);
        record->text = text != nullptr ? text : "";
        record->selectionStart = 0;
        record->selectionEnd = 0;
        NotifyParent(edit, EN_UPDATE);
        NotifyParent(edit, EN_CHANGE);
        return TRUE;
    }
    case EM_LIMITTEXT:
        record->textLimit = wParam == 0 ? kLargestEditLimit : static_cast<std::size_t>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(record->textLimit);
    case EM_SETSEL: {
        const std::size_t length = record->text.size();
        std::size_t start = SelectionPoint(static_cast<long long>(static_cast<int>(wParam)), length);
        std::size_t end = SelectionPoint(static_cast<long long>(static_cast<int>(lParam)), length);
        if (start > end) {
            const std::size_t swapped = start;
            start = end;
            end = swapped;
        }
        record->selectionStart = start;
        record->selectionEnd = end;
        return 0;
    }
    case EM_REPLACESEL:
        return ReplaceSelection(edit, reinterpret_cast<const char*>(lParam));
    default:
        return DefaultMessage(edit, message, wParam, lParam);
    }
}

}  // namespace detail
}  // namespace winstub
