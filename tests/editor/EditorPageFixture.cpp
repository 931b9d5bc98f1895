/*
 * Builds the scene the editor tests share: a carrier, its record and its page, open in the
 * headless host's editor. SetUp must finish before the other members are used, because they work
 * through the carrier, record and page it stores. Attach and Hang change vessels without telling
 * the page, so a test has to refresh or reopen it to see the effect.
 */
#include "EditorPageFixture.h"

void EditorPageFixture::SetUp() {
    HostFixture::SetUp();
    carrier = MakeCarrier("Hauler");
    record = holdrix::FindRecord(carrier->Interface());
    ASSERT_NE(record, nullptr);
    page = OpenPageFor(carrier->GetHandle());
    ASSERT_NE(page, nullptr);
}

// The editor goes first, while the vessel it edits still exists.
void EditorPageFixture::TearDown() {
    headless::CloseEditor();
    HostFixture::TearDown();
}

HWND EditorPageFixture::OpenPageFor(ObjectHandle vessel) {
    HWND editor = headless::OpenEditor(vessel);
    if (editor == nullptr) {
        return nullptr;
    }
    Holdrix::DefineScenarioEditorPage(editor, nullptr);
    // Index 0 is the library's page when the vessel's own module has added none before it.
    return headless::ShowEditorPage(0);
}

void EditorPageFixture::ChooseEntry(const std::string& entry) {
    const std::vector<std::string> entries = Entries();
    // Positions in Entries match those in the list, so k can be chosen directly; of equal texts
    // the first one wins.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k] == entry) {
            Choose(static_cast<int>(k));
            return;
        }
    }
    ADD_FAILURE() << "the list has no entry " << entry;
}

void EditorPageFixture::Attach(ObjectHandle payload, int i) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), payload, i));
}

void EditorPageFixture::Hang(ObjectHandle child, ObjectHandle parent) {
    VESSEL* parentVessel = Vessel(parent);
    VESSEL* childVessel = Vessel(child);
    ASSERT_NE(nullptr, parentVessel);
    ASSERT_NE(nullptr, childVessel);
    const VECTOR3 origin{0.0, 0.0, 0.0};
    // The flag is false for a point that carries a child and true for one that hangs on a parent.
    // The two directions oppose each other, so that the points face.
    AttachmentHandle down = parentVessel->CreateAttachment(false, origin, VECTOR3{0, 0, 1},
                                                           VECTOR3{0, 1, 0}, "TEST", false);
    AttachmentHandle up = childVessel->CreateAttachment(true, origin, VECTOR3{0, 0, -1},
                                                        VECTOR3{0, 1, 0}, "TEST", false);
    ASSERT_TRUE(parentVessel->AttachChild(child, down, up));
}

ObjectHandle EditorPageFixture::ParentOf(ObjectHandle child) {
    const VESSEL* vessel = Vessel(child);
    // An unknown vessel skips the loop and gives null, like one that hangs on nothing.
    for (unsigned j = 0; vessel != nullptr && j < vessel->AttachmentCount(true); ++j) {
        if (ObjectHandle parent = vessel->GetAttachmentStatus(vessel->GetAttachmentHandle(true, j))) {
            return parent;
        }
    }
    return nullptr;
}
