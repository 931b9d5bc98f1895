// What the page does with the commands of its controls: help, the vessel
// choice, refresh, the slot number check and the coordinate and angle edits.
#include "EditorPage.h"
#include "EditorPageControls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace holdrix {
namespace page {

namespace {

/// The simple beep of every refused change.
void Beep() {
    MessageBeep(0xFFFFFFFF);
}

void OpenHelp() {
    static char file[] = "Html/Vessels/Holdrix.chm";
    static char topic[] = "HXuser_conf.htm";
    static char contents[] = "Html/Vessels/Holdrix.chm::/Holdrix.hhc";
    HELPCONTEXT context{file, topic, contents, nullptr};
    oapiOpenHelp(&context);
}

/// The vessel list's choice: "none" parks the slot's payload, a name
/// attaches that vessel.
void ChooseVessel(HWND page, ManagerRecord& record) {
    const int n = ReadSlotNumber(page);
    if (n < 1) {
        return;
    }
    const auto s = static_cast<int>(SendDlgItemMessageA(page, kVesselList, CB_GETCURSEL, 0, 0));
    // Without a selection there is no choice to read.
    bool ok = true;
    if (s == 0) {
        ok = record.ReleasePayloadToOrbit(n - 1);
    } else if (s > 0) {
        // Listed names are whole: read with their length. A name longer than
        // the list could hold is not one it offered.
        char name[kListSize];
        const auto length = SendDlgItemMessageA(page, kVesselList, CB_GETLBTEXTLEN,
                                                static_cast<WPARAM>(s), 0);
        ok = length >= 0 && static_cast<std::size_t>(length) < sizeof name &&
             SendDlgItemMessageA(page, kVesselList, CB_GETLBTEXT, static_cast<WPARAM>(s),
                                 reinterpret_cast<LPARAM>(name)) == length &&
             record.AttachByName(name, n - 1);
    }
    if (!ok) {
        Beep();
    }
    FillPage(page, record, n);
}

void CheckSlotNumber(HWND page, ManagerRecord& record) {
    int n = ReadSlotNumber(page);
    const int m = record.maxPayloads;
    if (m < 1) {
        // No number is a slot.
        Beep();
        FillPage(page, record, n);
        return;
    }
    if (n < 1) {
        WriteControl(page, kSlotEdit, "1");
        Beep();
        n = 1;
    } else if (n > m) {
        // m is at most the 100 slots: it fits the edit.
        char text[16];
        std::snprintf(text, sizeof text, "%d", m);
        WriteControl(page, kSlotEdit, text);
        Beep();
        n = m;
    }
    FillPage(page, record, n);
}

double Component(const VECTOR3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

void SetComponent(VECTOR3& v, int axis, double value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
}

/// True when `text` shows the slot's position on `axis` as the page writes it.
bool ShowsPosition(ManagerRecord& record, int i, int axis, const char* text) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%3.2f", Component(record.SlotAt(i).pos, axis));
    return std::strncmp(shown, text, kCoordinateChars + 1) == 0;
}

INT_PTR EditCoordinate(HWND page, ManagerRecord& record, int id, int axis) {
    const int n = ReadSlotNumber(page);
    if (!record.IsUsableSlot(n - 1)) {
        return 0;
    }
    char text[kCoordinateChars + 1];
    ReadControl(page, id, text, kCoordinateChars);
    if (text[0] == '\0') {
        return 0;
    }
    const double v = std::atof(text);
    // Unchanged, also when the page wrote the text itself.
    if (ShowsPosition(record, n - 1, axis, text)) {
        return 0;
    }
    VECTOR3 pos = record.SlotAt(n - 1).pos;
    SetComponent(pos, axis, v);
    if (!record.MoveSlotPosition(n - 1, pos.x, pos.y, pos.z)) {
        Beep();
    }
    if (!ShowsPosition(record, n - 1, axis, text)) {
        Beep();
        FillPage(page, record, n);
    }
    return 1;
}

/// True when `text` shows the payload's angle on `axis` as the page writes it.
bool ShowsAngle(ManagerRecord& record, int i, int axis, const char* text, VECTOR3* angles) {
    record.GetSlotRotationAngles(i, *angles);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%d",
                  NearestInt(Component(*angles, axis) * kDegreesPerRadian));
    return std::strncmp(shown, text, kAngleChars + 1) == 0;
}

INT_PTR EditAngle(HWND page, ManagerRecord& record, int id, int axis) {
    const int n = ReadSlotNumber(page);
    if (!record.IsUsableSlot(n - 1)) {
        return 0;
    }
    char text[kAngleChars + 1];
    ReadControl(page, id, text, kAngleChars);
    if (text[0] == '\0') {
        return 0;
    }
    VECTOR3 stored{0.0, 0.0, 0.0};
    if (ShowsAngle(record, n - 1, axis, text, &stored)) {
        return 0;
    }
    // All three edits count, not only the one that changed.
    const VECTOR3 angles = ReadAngles(page, stored);
    if (!record.SetSlotRotationAngles(n - 1, angles.x, angles.y, angles.z)) {
        Beep();
    }
    if (!ShowsAngle(record, n - 1, axis, text, &stored)) {
        Beep();
        FillPage(page, record, n);
    }
    return 1;
}

}  // namespace

INT_PTR PageCommand(HWND page, ManagerRecord& record, WPARAM wParam) {
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (id) {
    case kHelp:
        OpenHelp();
        return 1;
    case kVesselList:
        if (code == CBN_SELCHANGE) {
            ChooseVessel(page, record);
        }
        return 1;
    case kRefresh:
        FillPage(page, record, ReadSlotNumber(page));
        return 1;
    case kSlotEdit:
        if (code == EN_UPDATE) {
            CheckSlotNumber(page, record);
        }
        return 1;
    case kPosX:
    case kPosY:
    case kPosZ:
        if (code != EN_UPDATE) {
            return 0;
        }
        return EditCoordinate(page, record, id, id == kPosX ? 0 : (id == kPosY ? 1 : 2));
    case kAngleX:
    case kAngleY:
    case kAngleZ:
        if (code != EN_UPDATE) {
            return 0;
        }
        return EditAngle(page, record, id, id == kAngleX ? 0 : (id == kAngleY ? 1 : 2));
    default:
        return 0;
    }
}

}  // namespace page
}  // namespace holdrix
