// The library's page in the simulator's scenario editor.
#include "EditorPage.h"
#include "EditorPageControls.h"

#include "HostEditor.h"

#include <cstring>

void Holdrix::DefineScenarioEditorPage(HWND editor, void* /*context*/) {
    EditorPageRecord record{};
    std::strncpy(record.label, "Holdrix", sizeof record.label);
    record.module = GetModuleHandleA("Holdrix.dll");
    record.templateId = holdrix::page::kTemplateId;
    record.procedure = holdrix::EditorPageProc;
    // The editor copies what it needs before the call returns.
    SendMessageA(editor, WM_USER, EDITOR_ADD_PAGE, reinterpret_cast<LPARAM>(&record));
}
