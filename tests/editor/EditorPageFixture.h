// A carrier's page in the headless host's scenario editor, open on slot 1,
// with the dialog drivers for what a user does and what the page shows.
#pragma once

#include "DialogDriver.h"
#include "HeadlessEditor.h"
#include "HostFixture.h"
#include "Registry.h"
#include "ShownDialogs.h"

#include <string>
#include <vector>

// The page's control ids, as a user finds them on the page.
namespace ids {
constexpr int kTitle = 208;
constexpr int kVersion = 207;
constexpr int kSlotEdit = 1023;
constexpr int kSlotStep = 1024;
constexpr int kSlotCount = 1036;
constexpr int kList = 305;
constexpr int kRefresh = 1001;
constexpr int kPos[3] = {1025, 1028, 1031};
constexpr int kPosFine[3] = {1026, 1029, 1032};
constexpr int kPosCoarse[3] = {1027, 1030, 1033};
constexpr int kAngle[3] = {1014, 1017, 1020};
constexpr int kAngleFine[3] = {1015, 1018, 1021};
constexpr int kAngleCoarse[3] = {1016, 1019, 1022};
}  // namespace ids

/// The list's first entry.
constexpr const char* kNone = "none (select this item to detach vessel)";

class EditorPageFixture : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens the editor for `vessel` and its page, as the editor does for
    /// a vessel module that adds the library's page: the page open on slot 1.
    HWND OpenPageFor(ObjectHandle vessel);
    /// Closes and opens the carrier's page again.
    void ReopenPage() { page = OpenPageFor(carrier->GetHandle()); }

    // What a user does
    void Type(int id, const char* text) { dialog_driver::Type(page, id, text); }
    void PressUp(int id) { dialog_driver::PressArrow(page, id, true); }
    void PressDown(int id) { dialog_driver::PressArrow(page, id, false); }
    void Choose(int index) { dialog_driver::Choose(page, ids::kList, index); }
    /// Chooses the list entry with this text; fails the test when there is none.
    void ChooseEntry(const std::string& entry);

    // What the page shows
    std::string Text(int id) const { return dialog_driver::Text(page, id); }
    bool Enabled(int id) const { return dialog_driver::IsEnabled(page, id); }
    std::vector<std::string> Entries() const { return dialog_driver::Entries(page, ids::kList); }
    int Selection() const { return dialog_driver::Selection(page, ids::kList); }
    std::size_t Beeps() const { return shown::Beeps().size(); }

    /// The carrier's slot i.
    const holdrix::PayloadSlot& Slot(int i) const { return record->slots[i]; }
    /// Attaches `payload` to slot i through the library.
    void Attach(ObjectHandle payload, int i);
    /// Hangs `child` on `parent` through attachment points of their own.
    static void Hang(ObjectHandle child, ObjectHandle parent);
    /// The vessel `child` hangs on, or null.
    static ObjectHandle ParentOf(ObjectHandle child);

    TestCarrier* carrier = nullptr;
    holdrix::ManagerRecord* record = nullptr;
    HWND page = nullptr;
};
