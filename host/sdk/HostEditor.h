// The scenario editor's page interface (the SDK's ScnEditorAPI.h) under the
// interface's names.
#pragma once

#include "HostTypes.h"

#include <ScnEditorAPI.h>

using EditorPageRecord = EditorPageSpec;

/// WM_USER requests, in the word parameter.
enum : WPARAM {
    EDITOR_ADD_PAGE = SE_ADDPAGEBUTTON,
    EDITOR_GET_VESSEL = SE_GETVESSEL,
};
