/*
 * Drives the scenario editor through its dialog controls to attach a payload to a carrier's slot
 * or to release it. The steps build on each other: open the editor, find the page by its label,
 * show it, type the slot, choose the list entry, read back the result. Each step that fails sets
 * the error and returns, and the session object closes the editor on every path.
 */
#include "EditorActions.h"

#include "DialogDriver.h"
#include "HeadlessEditor.h"
#include "HeadlessHost.h"

#include <string>

namespace runner {
namespace {

// Controls of the payload library's page.
constexpr int kSlotEdit = 1023;
constexpr int kVesselList = 305;
constexpr const char* kPageLabel = "Holdrix";

/// Closes the editor however the choice ends.
struct EditorSession {
    ~EditorSession() { headless::CloseEditor(); }
};

}  // namespace

bool ChooseOnEditorPage(ObjectHandle carrier, const ScriptEvent& event, std::string& shown,
                        std::string& error) {
    // Declared before OpenEditor is called, so CloseEditor also runs when opening fails.
    EditorSession session;
    if (headless::OpenEditor(carrier) == nullptr) {
        error = "the editor cannot be opened for " + event.vessel;
        return false;
    }
    const auto& pages = headless::EditorPages();
    std::size_t page = pages.size();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].label == kPageLabel) {
            page = i;
        }
    }
    if (page == pages.size()) {
        error = event.vessel + " has no payload page in the editor";
        return false;
    }
    HWND dialog = headless::ShowEditorPage(page);
    if (dialog == nullptr) {
        error = "the payload page of " + event.vessel + " cannot be shown";
        return false;
    }
    // The page shows slots from 1.
    dialog_driver::Type(dialog, kSlotEdit, std::to_string(event.slot + 1).c_str());
    // Script slots count from 0, so slot 0 is typed as "1". Reading the edit back shows whether
    // the page kept the number; otherwise the choice below could land on another slot.
    if (dialog_driver::Text(dialog, kSlotEdit) != std::to_string(event.slot + 1)) {
        error = "slot " + std::to_string(event.slot) + " is not on the page of " + event.vessel;
        return false;
    }
    int entry = 0;
    if (event.choice == EditorChoice::Attach) {
        const auto entries = dialog_driver::Entries(dialog, kVesselList);
        entry = -1;
        // Entry 0 stands for "none" and is what a release chooses, so the search for a payload
        // starts at 1.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (entries[i] == event.payload) {
                entry = static_cast<int>(i);
            }
        }
        if (entry < 0) {
            error = "the page of " + event.vessel + " does not offer " + event.payload + " for slot " +
                    std::to_string(event.slot);
            return false;
        }
    }
    dialog_driver::Choose(dialog, kVesselList, entry);
    // The list is asked again rather than the choice assumed, so true means only that the choice
    // was made; the caller compares the text shown.
    shown = dialog_driver::Selection(dialog, kVesselList) <= 0 ? "none"
                                                               : dialog_driver::Text(dialog, kVesselList);
    return true;
}

}  // namespace runner
