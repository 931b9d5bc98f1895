// The scenario editor: one window for the edited vessel, the pages modules
// add to it, and the one open page, whose requests it answers.
#include "HeadlessEditor.h"
#include "ScenarioEditor.h"
#include "Universe.h"

#if defined(_WIN32)
#include <commctrl.h>
#endif

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr const char* kEditorClass = "HeadlessScenarioEditor";
/// Client area of the editor window: room for a page of 263 x 235 dialog
/// units at (2, 2) in the system's usual dialog font.
constexpr int kEditorWidth = 480;
constexpr int kEditorHeight = 420;

struct Editor {
    HWND window = nullptr;
    ObjectHandle vessel = nullptr;
    std::vector<headless::EditorPage> pages;
    HWND page = nullptr;
    DLGPROC pageProcedure = nullptr;
};

Editor& TheEditor() {
    static Editor editor;
    return editor;
}

LRESULT CALLBACK EditorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER && wParam == EDITOR_ADD_PAGE) {
        const auto* record = reinterpret_cast<const EditorPageRecord*>(lParam);
        if (record != nullptr && window == TheEditor().window) {
            // The label is at most its 32 bytes, ended or not.
            const char* end = std::find(record->btnlabel, record->btnlabel + sizeof record->btnlabel, '\0');
            const std::string label(record->btnlabel, end);
            TheEditor().pages.push_back(
                headless::EditorPage{label, record->hDLL, record->ResId, record->TabProc});
        }
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

/// The open page's procedure as the editor wraps it: the editor answers the
/// page's requests, the page's own procedure everything else.
INT_PTR CALLBACK PageFrameProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    Editor& editor = TheEditor();
    if (message == WM_INITDIALOG) {
        // Before the page's own procedure runs, so that its first request
        // is answered.
        editor.page = page;
    }
    if (message == WM_USER) {
        if (wParam == EDITOR_GET_VESSEL && lParam != 0 && page == editor.page) {
            *reinterpret_cast<ObjectHandle*>(lParam) = editor.vessel;
        }
        return TRUE;
    }
    return editor.pageProcedure != nullptr ? editor.pageProcedure(page, message, wParam, lParam)
                                           : FALSE;
}

bool RegisterEditorClass() {
    static bool registered = false;
    if (!registered) {
#if defined(_WIN32)
        // The pages' up-down controls are common controls.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
#endif
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = EditorWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        windowClass.lpszClassName = kEditorClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    return registered;
}

void ClosePage() {
    Editor& editor = TheEditor();
    if (editor.page != nullptr) {
        DestroyWindow(editor.page);
    }
    editor.page = nullptr;
    editor.pageProcedure = nullptr;
}

using EditorInitFn = void (*)(HWND editor, void* vessel);

}  // namespace

namespace sim {

void ResetEditor() {
    headless::CloseEditor();
    ClearHelpRequests();
}

}  // namespace sim

namespace headless {

HWND OpenEditor(ObjectHandle vessel) {
    CloseEditor();
    HostVesselCore* core = sim::VesselOf(vessel);
    if (core == nullptr || !RegisterEditorClass()) {
        return nullptr;
    }
    Editor& editor = TheEditor();
    const std::string title = "Scenario editor - " + core->object->name;
    // Hidden: shown on the desktop only on request (RunEditorWindow), since
    // a shown window costs wine a wait for a window manager when it goes.
    editor.window = CreateWindowExA(0, kEditorClass, title.c_str(),
                                    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0,
                                    kEditorWidth, kEditorHeight, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
    if (editor.window == nullptr) {
        return nullptr;
    }
    editor.vessel = vessel;
    if (core->kind == ClassKind::Module && core->module != nullptr) {
        using Plain = void (*)();
        auto init = reinterpret_cast<EditorInitFn>(
            reinterpret_cast<Plain>(GetProcAddress(core->module->handle, "secInit")));
        if (init != nullptr) {
            init(editor.window, core->iface);
        }
    }
    return editor.window;
}

HWND EditorWindow() {
    return TheEditor().window;
}

ObjectHandle EditedVessel() {
    return TheEditor().vessel;
}

const std::vector<EditorPage>& EditorPages() {
    return TheEditor().pages;
}

HWND ShowEditorPage(std::size_t index) {
    Editor& editor = TheEditor();
    if (editor.window == nullptr || index >= editor.pages.size()) {
        return nullptr;
    }
    ClosePage();
    const EditorPage page = editor.pages[index];
    editor.pageProcedure = page.procedure;
    HWND made = CreateDialogParamA(page.module, MAKEINTRESOURCEA(static_cast<WORD>(page.templateId)),
                                   editor.window, PageFrameProc,
                                   reinterpret_cast<LPARAM>(editor.vessel));
    if (made == nullptr) {
        editor.page = nullptr;
        editor.pageProcedure = nullptr;
        return nullptr;
    }
    editor.page = made;
    ShowWindow(made, SW_SHOW);
    return made;
}

HWND OpenPage() {
    return TheEditor().page;
}

void CloseEditor() {
    Editor& editor = TheEditor();
    ClosePage();
    if (editor.window != nullptr) {
        DestroyWindow(editor.window);
    }
    editor.window = nullptr;
    editor.vessel = nullptr;
    editor.pages.clear();
}

void RunEditorWindow(double seconds) {
    if (TheEditor().window == nullptr) {
        return;
    }
    ShowWindow(TheEditor().window, SW_SHOW);
#if defined(_WIN32)
    UpdateWindow(TheEditor().window);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
#else
    (void)seconds;
#endif
}

}  // namespace headless
