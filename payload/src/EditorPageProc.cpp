// The page's dialog procedure: which message does what, for which carrier.
#include "EditorPage.h"
#include "Registry.h"

#include "HostEditor.h"

namespace holdrix {

namespace {

/// The record of the vessel an object handle names; null when it is not
/// a registered carrier.
ManagerRecord* RecordOf(ObjectHandle vessel) {
    return vessel != nullptr ? FindRecord(oapiGetVesselInterface(vessel)) : nullptr;
}

}  // namespace

INT_PTR CALLBACK EditorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header == nullptr || header->code != UDN_DELTAPOS) {
            return 0;
        }
        return page::StepControl(page, *reinterpret_cast<const NMUPDOWN*>(lParam));
    }
    case WM_INITDIALOG: {
        ManagerRecord* record = RecordOf(reinterpret_cast<ObjectHandle>(lParam));
        if (record != nullptr) {
            page::InitPage(page, *record);
        }
        return 0;
    }
    case WM_COMMAND: {
        // The editor knows which vessel the page edits; the page does not keep it.
        ObjectHandle vessel = nullptr;
        SendMessageA(page, WM_USER, EDITOR_GET_VESSEL, reinterpret_cast<LPARAM>(&vessel));
        ManagerRecord* record = RecordOf(vessel);
        return record != nullptr ? page::PageCommand(page, *record, wParam) : 0;
    }
    default:
        return 0;
    }
}

}  // namespace holdrix
