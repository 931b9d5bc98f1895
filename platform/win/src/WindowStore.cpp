/*
 * Owns the live windows and the registered classes. Windows refer to each other by handle, and
 * FindWindowRecord turns a handle into its record, or null once the window is gone. NewWindow
 * links a record into its parent's list, and DestroyWindowTree unlinks and frees it. Sending a
 * message can run code that destroys windows, so a record pointer must be looked up again
 * afterwards.
 */
#include "WindowStore.h"

#include "WinStubControl.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>

namespace winstub {
namespace detail {
namespace {

// Each record is allocated on its own, so a pointer to it holds until that window is erased,
// whatever else is added or removed.
std::map<HWND, std::unique_ptr<Window>>& Windows() {
    static std::map<HWND, std::unique_ptr<Window>> windows;
    return windows;
}

struct WindowClass {
    std::string name;
    WNDPROC procedure;
};

std::vector<WindowClass>& Classes() {
    static std::vector<WindowClass> classes;
    return classes;
}

}  // namespace

// Both names must end together, so "Button" matches "BUTTON" but not "Buttons". b must not be
// null.
bool SameNameIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

Window* FindWindowRecord(HWND handle) {
    if (handle == nullptr) {
        return nullptr;
    }
    auto& windows = Windows();
    const auto found = windows.find(handle);
    return found == windows.end() ? nullptr : found->second.get();
}

Window& NewWindow(WindowKind kind, HWND parent) {
    // Handles look like the system's: small even numbers, never reused.
    static std::uintptr_t nextHandle = 0x10000;
    nextHandle += 4;
    auto window = std::make_unique<Window>();
    window->handle = reinterpret_cast<HWND>(nextHandle);
    window->kind = kind;
    // With a null or unknown parent the window is linked to none.
    if (Window* parentWindow = FindWindowRecord(parent)) {
        window->parent = parent;
        parentWindow->children.push_back(window->handle);
    }
    // Taken before the move, since the local pointer is empty once the map owns the record.
    Window& made = *window;
    Windows().emplace(made.handle, std::move(window));
    return made;
}

void DestroyWindowTree(HWND handle) {
    Window* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return;
    }
    // Copied: the children's procedures may change the list meanwhile.
    const std::vector<HWND> children = window->children;
    // Children go first, so they are already gone when this window gets WM_DESTROY. A child that
    // was destroyed meanwhile is passed over by the null check above.
    for (HWND child : children) {
        DestroyWindowTree(child);
    }
    SendMessageA(handle, WM_DESTROY, 0, 0);
    // The procedure may have destroyed this window itself, which would leave the old pointer
    // dangling.
    window = FindWindowRecord(handle);
    if (window == nullptr) {
        return;
    }
    if (Window* parent = FindWindowRecord(window->parent)) {
        auto& siblings = parent->children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (*it == handle) {
                siblings.erase(it);
                // Erasing makes the iterator invalid, so the loop must not go on.
                break;
            }
        }
    }
    Windows().erase(handle);
}

std::size_t LiveWindowCount() {
    return Windows().size();
}

bool RegisterWindowClass(const char* name, WNDPROC procedure) {
    // The look-up ignores case, so "Panel" is refused once "PANEL" is registered.
    if (name == nullptr || name[0] == '\0' || ClassProcedure(name) != nullptr) {
        return false;
    }
    Classes().push_back(WindowClass{name, procedure});
    return true;
}

bool UnregisterWindowClass(const char* name) {
    auto& classes = Classes();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (name != nullptr && SameNameIgnoringCase(it->name, name)) {
            classes.erase(it);
            return true;
        }
    }
    return false;
}

WNDPROC ClassProcedure(const char* className) {
    if (className == nullptr) {
        return nullptr;
    }
    for (const WindowClass& windowClass : Classes()) {
        if (SameNameIgnoringCase(windowClass.name, className)) {
            return windowClass.procedure;
        }
    }
    return nullptr;
}

// The parent gets the control's id in the low word and the code in the high word: id 1001 with
// code 1 arrives as 0x000103E9. Without a parent nothing is sent.
void NotifyParent(HWND control, WORD code) {
    const Window* window = FindWindowRecord(control);
    if (window == nullptr || window->parent == nullptr) {
        return;
    }
    SendMessageA(window->parent, WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(window->id), code),
                 reinterpret_cast<LPARAM>(control));
}

}  // namespace detail

std::size_t WindowCount() {
    return detail::LiveWindowCount();
}

}  // namespace winstub
