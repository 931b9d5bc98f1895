// Test interface of the headless host's scenario editor and help window.
// The editor is one window for one vessel at a time, as the simulator's:
// modules add their pages to it (a vessel module through its secInit), and
// one page at a time is open, built from its dialog template and driven by
// messages (the dialog drivers of DialogDriver.h type into it and read it).
// The page asks the editor for the vessel it edits (EDITOR_GET_VESSEL); the
// editor answers for the open page and passes every other message on to the
// page's own procedure.
#pragma once

#include "HostApi.h"
#include "HostEditor.h"

#include <windows.h>

#include <string>
#include <vector>

namespace headless {

/// A page a module added (EDITOR_ADD_PAGE), as the editor copied it.
struct EditorPage {
    std::string label;
    HINSTANCE module;
    unsigned templateId;
    DLGPROC procedure;
};

/// One oapiOpenHelp call, with its texts.
struct HelpRequest {
    std::string file;
    std::string topic;
    std::string contents;  ///< the table of contents
    bool indexIsNull;
    std::string index;
};

/// Closes any editor, then opens it for `vessel`: the editor window, and the
/// pages of the vessel's class module (its secInit, called with the editor
/// window and the vessel's interface). Null when the vessel does not exist
/// or the window cannot be made. The window stays hidden until
/// RunEditorWindow; its page works all the same. On Windows windows need a
/// display even while hidden.
HOST_API HWND OpenEditor(ObjectHandle vessel);
/// The open editor's window, or null.
HOST_API HWND EditorWindow();
/// The vessel the open editor edits, or null.
HOST_API ObjectHandle EditedVessel();
/// The pages added to the open editor, in the order they were added.
HOST_API const std::vector<EditorPage>& EditorPages();
/// Opens page `index` in place of the open one: the dialog made from its
/// template with the editor window as parent, WM_INITDIALOG with the
/// vessel's handle, then shown. Null when there is no such page or its
/// template cannot be found.
HOST_API HWND ShowEditorPage(std::size_t index);
/// The open page, or null.
HOST_API HWND OpenPage();
/// Destroys the page and the editor window and forgets the pages.
HOST_API void CloseEditor();
/// Shows the editor window and, on Windows, runs its messages for
/// `seconds` so that it is drawn on the desktop; elsewhere returns at once.
HOST_API void RunEditorWindow(double seconds);

/// Every oapiOpenHelp call since the last Reset, oldest first.
HOST_API const std::vector<HelpRequest>& HelpRequests();

}  // namespace headless
