// The library's page in the simulator's scenario editor.

#include "Holdrix.h"

void Holdrix::DefineScenarioEditorPage(HWND /*editor*/, void* /*context*/) {
    // The page is added by a later part of the library; until then the
    // editor shows only the simulator's own pages.
}
