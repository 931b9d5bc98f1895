// The library's page in the simulator's scenario editor.
#include "EditorPage.h"
#include "EditorPageControls.h"

#include "HostEditor.h"

#include <cstring>

void Holdrix::DefineScenarioEditorPage(HWND editor, void* /*context*/) {
    EditorPageRecord record{};
    std::strncpy(record.btnlabel, "Holdrix", sizeof record.btnlabel);
    record.hDLL = GetModuleHandleA("Holdrix.dll");
    record.ResId = holdrix::page::kTemplateId;
    record.TabProc = holdrix::EditorPageProc;
    // The editor copies what it needs before the call returns.
    SendMessageA(editor, WM_USER, EDITOR_ADD_PAGE, reinterpret_cast<LPARAM>(&record));
}
