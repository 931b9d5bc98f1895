// The simulator's scenario editor as a module's pages meet it: the record
// that adds a page, and the WM_USER requests between page and editor.
// Include it where <windows.h> may be included.
#pragma once

#include "HostTypes.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

/// WM_USER requests, in the word parameter.
enum : WPARAM {
    /// To the editor window: adds the page that the EditorPageRecord at the
    /// long parameter describes. The editor copies what it needs.
    EDITOR_ADD_PAGE = 2,
    /// To an open page: the editor writes the edited vessel's ObjectHandle
    /// into the ObjectHandle at the long parameter.
    EDITOR_GET_VESSEL = 4,
};

/// A page for the editor: the text of its button and where its dialog
/// template and procedure are.
struct EditorPageRecord {
    char btnlabel[32];      ///< button text, the rest of the 32 bytes zero
    HINSTANCE hDLL;         ///< the module that holds the template
    WORD ResId;             ///< the dialog template's resource number
    DLGPROC TabProc;        ///< the page's dialog procedure
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(EditorPageRecord) == 44, "editor page record layout");
static_assert(offsetof(EditorPageRecord, hDLL) == 32, "editor page record layout");
static_assert(offsetof(EditorPageRecord, ResId) == 36, "editor page record layout");
static_assert(offsetof(EditorPageRecord, TabProc) == 40, "editor page record layout");
#endif
