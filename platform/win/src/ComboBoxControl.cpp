// The drop-down list (a combo box whose text is its selected entry): its
// entries and selection. Only a user's choice notifies the parent
// (CBN_SELCHANGE, sent by the test driver); CB_SETCURSEL does not.
#include "ControlMessages.h"

#include <cstring>

namespace winstub {
namespace detail {
namespace {

/// The entry an index names, or null.
const std::string* Entry(const Window& comboBox, WPARAM index) {
    if (index >= comboBox.entries.size()) {
        return nullptr;
    }
    return &comboBox.entries[index];
}

}  // namespace

LRESULT ComboBoxMessage(HWND comboBox, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = FindWindowRecord(comboBox);
    if (record == nullptr) {
        return 0;
    }
    switch (message) {
    case CB_RESETCONTENT:
        record->entries.clear();
        record->selection = -1;
        return CB_OKAY;
    case CB_ADDSTRING: {
        const auto* text = reinterpret_cast<const char*>(lParam);
        record->entries.emplace_back(text != nullptr ? text : "");
        return static_cast<LRESULT>(record->entries.size() - 1);
    }
    case CB_GETCOUNT:
        return static_cast<LRESULT>(record->entries.size());
    case CB_SETCURSEL:
        // -1 or an index beyond the entries clears the selection.
        if (Entry(*record, wParam) == nullptr) {
            record->selection = -1;
            return CB_ERR;
        }
        record->selection = static_cast<int>(wParam);
        return record->selection;
    case CB_GETCURSEL:
        return record->selection;
    case CB_GETLBTEXTLEN: {
        const std::string* entry = Entry(*record, wParam);
        return entry != nullptr ? static_cast<LRESULT>(entry->size()) : CB_ERR;
    }
    case CB_GETLBTEXT: {
        // The whole entry and its terminator: the buffer must have room for
        // CB_GETLBTEXTLEN + 1 characters.
        const std::string* entry = Entry(*record, wParam);
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (entry == nullptr || buffer == nullptr) {
            return CB_ERR;
        }
        std::memcpy(buffer, entry->c_str(), entry->size() + 1);
        return static_cast<LRESULT>(entry->size());
    }
    case WM_SETTEXT:
        // The text of a drop-down list is its selected entry's.
        return CB_ERR;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        const std::string* entry =
            record->selection >= 0 ? Entry(*record, static_cast<WPARAM>(record->selection)) : nullptr;
        const std::string text = entry != nullptr ? *entry : std::string();
        return message == WM_GETTEXT ? CopyText(text, wParam, lParam)
                                     : static_cast<LRESULT>(text.size());
    }
    default:
        return DefaultMessage(comboBox, message, wParam, lParam);
    }
}

}  // namespace detail
}  // namespace winstub
