// Filling the page from the carrier's record.
#include "EditorPage.h"
#include "EditorPageControls.h"

#include <cstdio>
#include <cstring>

namespace holdrix {
namespace page {

namespace {

/// The controls of the slot's placement and orientation, which are enabled
/// only while the slot holds a payload that the list shows.
constexpr int kSlotControls[] = {kPosX,   kPosXFine,   kPosXCoarse,   kPosY,   kPosYFine,
                                 kPosYCoarse,   kPosZ,   kPosZFine,   kPosZCoarse,
                                 kAngleX, kAngleXFine, kAngleXCoarse, kAngleY, kAngleYFine,
                                 kAngleYCoarse, kAngleZ, kAngleZFine, kAngleZCoarse};
constexpr int kCoordinateEdits[] = {kPosX, kPosY, kPosZ};
constexpr int kAngleEdits[] = {kAngleX, kAngleY, kAngleZ};

void EnableSlotControls(HWND page, bool enabled) {
    for (int id : kSlotControls) {
        EnableWindow(GetDlgItem(page, id), enabled ? TRUE : FALSE);
    }
}

void SetLimit(HWND page, int id, int chars) {
    SendDlgItemMessageA(page, id, EM_LIMITTEXT, static_cast<WPARAM>(chars), 0);
}

/// A carrier without usable slots: only "none", nothing to place or turn.
void ShowNoSlot(HWND page) {
    SendDlgItemMessageA(page, kVesselList, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessageA(page, kVesselList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNoneEntry));
    SendDlgItemMessageA(page, kVesselList, CB_SETCURSEL, 0, 0);
    for (int id : kCoordinateEdits) {
        WriteControl(page, id, "");
    }
    for (int id : kAngleEdits) {
        WriteControl(page, id, "");
    }
    EnableSlotControls(page, false);
}

}  // namespace

void InitPage(HWND page, ManagerRecord& record) {
    FillPage(page, record, 1);

    const VESSEL* carrier = record.Carrier();
    const char* name = carrier != nullptr && carrier->GetName() != nullptr ? carrier->GetName() : "";
    char title[256];
    std::snprintf(title, sizeof title, "Holdrix (%.255s)", name);
    WriteControl(page, kTitle, title);

    char version[32];
    char versionText[8];
    Holdrix::GetHXVersion(record.Carrier(), versionText);
    std::snprintf(version, sizeof version, "ver. %s", versionText);
    WriteControl(page, kVersion, version);

    char count[kSlotCountChars + 1];
    std::snprintf(count, sizeof count, "%d", record.maxPayloads);
    WriteControl(page, kSlotCount, count);
}

void FillPage(HWND page, ManagerRecord& record, int n) {
    if (record.maxPayloads < 1) {
        // No slot to show, and no slot number to write: the slot check would
        // answer 1 with 0 and 0 with 1 without end.
        ShowNoSlot(page);
        return;
    }
    // Only the usable slots are read.
    n = n < 1 ? 1 : (n > record.maxPayloads ? record.maxPayloads : n);
    const int i = n - 1;

    char names[kListSize];
    const int sel = ListCandidates(record, names, sizeof names, i);
    SendDlgItemMessageA(page, kVesselList, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessageA(page, kVesselList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNoneEntry));
    for (const char* name = names; *name != '\0'; name += std::strlen(name) + 1) {
        SendDlgItemMessageA(page, kVesselList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendDlgItemMessageA(page, kVesselList, CB_SETCURSEL, static_cast<WPARAM>(sel + 1), 0);
    const bool enabled = sel != -1;

    // A copy: writing the edits below runs the page's own checks, which may
    // change the record.
    const PayloadSlot slot = record.SlotAt(i);

    if (ReadSlotNumber(page) != n) {
        // n is at most the 100 slots: it fits the edit.
        char number[16];
        std::snprintf(number, sizeof number, "%d", n);
        WriteControl(page, kSlotEdit, number);
    }
    SetLimit(page, kSlotEdit, kSlotDigits);

    const double position[] = {slot.pos.x, slot.pos.y, slot.pos.z};
    for (int axis = 0; axis < 3; ++axis) {
        char text[kCoordinateChars + 1];
        std::snprintf(text, sizeof text, "%3.2f", position[axis]);
        WriteControl(page, kCoordinateEdits[axis], text);
        SetLimit(page, kCoordinateEdits[axis], kCoordinateChars);
    }

    VECTOR3 angles{0.0, 0.0, 0.0};
    record.GetSlotRotationAngles(i, angles);
    const double radians[] = {angles.x, angles.y, angles.z};
    for (int axis = 0; axis < 3; ++axis) {
        char text[kAngleChars + 1];
        std::snprintf(text, sizeof text, "%d", NearestInt(radians[axis] * kDegreesPerRadian));
        WriteControl(page, kAngleEdits[axis], text);
        SetLimit(page, kAngleEdits[axis], kAngleChars);
    }

    EnableSlotControls(page, enabled);
}

}  // namespace page
}  // namespace holdrix
