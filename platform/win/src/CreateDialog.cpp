// Modeless dialogs built from a module's dialog template.
#include "ModuleResources.h"
#include "ResourceScript.h"
#include "WindowStore.h"

#include "DialogReportLine.h"

#include <commctrl.h>

#include <cctype>
#include <string>

namespace winstub {
namespace detail {
namespace {

/// The kind of window a control class makes; false for a class the
/// stand-in has not built in and nobody registered.
bool KindOfClass(const std::string& className, WindowKind* kind, WNDPROC* procedure) {
    struct BuiltIn {
        const char* name;
        WindowKind kind;
    };
    static const BuiltIn kBuiltIn[] = {
        {"Button", WindowKind::Button},     {"Static", WindowKind::Static},
        {"Edit", WindowKind::Edit},         {"ComboBox", WindowKind::ComboBox},
        {UPDOWN_CLASSA, WindowKind::UpDown},
    };
    // The built-in names are tried first, so a registered class that shares one of them is not
    // reached. A match leaves *procedure as the caller set it, which is why the caller starts it
    // at null.
    for (const BuiltIn& builtIn : kBuiltIn) {
        if (SameNameIgnoringCase(className, builtIn.name)) {
            *kind = builtIn.kind;
            return true;
        }
    }
    *procedure = ClassProcedure(className.c_str());
    *kind = WindowKind::ClassWindow;
    // SendMessageA calls a ClassWindow's procedure without testing it, so a class with no
    // procedure has to be refused here. *kind is already set by then and means nothing when the
    // result is false.
    return *procedure != nullptr;
}

std::string TemplateName(LPCSTR name) {
    // Tested before the name is read as a string: a resource given by number carries it in the
    // pointer itself, so 101 becomes "101" and must not be dereferenced.
    if (IS_INTRESOURCE(name)) {
        return std::to_string(reinterpret_cast<UINT_PTR>(name));
    }
    return name != nullptr ? name : "(null)";
}

void ReportRefusedTemplate(LPCSTR name, const std::string& why) {
    dialog_report::Write("CreateDialogParamA template=" + TemplateName(name) + " refused: " + why);
}

}  // namespace

}  // namespace detail
}  // namespace winstub

using winstub::detail::Window;
using winstub::detail::WindowKind;

HWND WINAPI CreateDialogParamA(HINSTANCE module, LPCSTR templateName, HWND parent,
                               DLGPROC procedure, LPARAM initParam) {
    // A null parent is accepted, but a handle without a window record fails before anything is
    // created.
    if (parent != nullptr && winstub::detail::FindWindowRecord(parent) == nullptr) {
        return nullptr;
    }
    std::string error;
    const std::optional<winstub::detail::DialogTemplate> dialogTemplate =
        winstub::detail::ReadDialogTemplate(winstub::detail::ResourceScriptOf(module),
                                            templateName, &error);
    if (!dialogTemplate) {
        // A failure that left no reason in error stays silent; the caller sees just the null
        // handle.
        if (!error.empty()) {
            winstub::detail::ReportRefusedTemplate(templateName, error);
        }
        return nullptr;
    }
    Window& dialog = winstub::detail::NewWindow(WindowKind::Dialog, parent);
    // The handle outlives the reference: the loop below makes more windows, and afterwards the
    // dialog's record is looked up again by this handle.
    const HWND handle = dialog.handle;
    dialog.className = "#32770";
    dialog.text = dialogTemplate->caption;
    dialog.style = dialogTemplate->style;
    dialog.exStyle = dialogTemplate->exStyle;
    dialog.x = dialogTemplate->x;
    dialog.y = dialogTemplate->y;
    dialog.width = dialogTemplate->width;
    dialog.height = dialogTemplate->height;
    dialog.fontName = dialogTemplate->fontName;
    dialog.fontSize = dialogTemplate->fontSize;

    for (const winstub::detail::ControlTemplate& control : dialogTemplate->controls) {
        WindowKind kind = WindowKind::Static;
        // Reset for each control, so that a built-in control never inherits the procedure of a
        // class window before it.
        WNDPROC classProcedure = nullptr;
        if (!winstub::detail::KindOfClass(control.className, &kind, &classProcedure)) {
            // As on Windows: a control of an unknown class fails the whole dialog.
            winstub::detail::ReportRefusedTemplate(templateName,
                                                   "unknown control class " + control.className);
            // Takes the controls made so far down with the dialog. Its dialogProc is not set yet,
            // so the caller's procedure hears nothing of a dialog that failed.
            winstub::detail::DestroyWindowTree(handle);
            return nullptr;
        }
        Window& window = winstub::detail::NewWindow(kind, handle);
        window.className = control.className;
        window.text = control.text;
        window.id = control.id;
        window.style = control.style;
        window.exStyle = control.exStyle;
        window.x = control.x;
        window.y = control.y;
        window.width = control.width;
        window.height = control.height;
        window.windowProc = classProcedure;
    }
    // Set last: the procedure is not called before WM_INITDIALOG.
    Window* made = winstub::detail::FindWindowRecord(handle);
    made->dialogProc = procedure;
    // The word parameter names the control that gets the focus: the first tab stop.
    HWND firstTabStop = nullptr;
    // The order of children decides. With no WS_TABSTOP control the loop ends with null, and
    // WM_INITDIALOG gets a zero word parameter.
    for (HWND child : made->children) {
        const Window* control = winstub::detail::FindWindowRecord(child);
        if (control != nullptr && (control->style & WS_TABSTOP) != 0) {
            firstTabStop = child;
            break;
        }
    }
    // The answer is dropped: whatever the procedure returns, no focus is set here.
    SendMessageA(handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), initParam);
    // The procedure may have destroyed the dialog during WM_INITDIALOG, so the handle is returned
    // only if it still has a record.
    return winstub::detail::FindWindowRecord(handle) != nullptr ? handle : nullptr;
}
