// Fuzz target: the payload library's scenario-editor page, driven by a user
// as the input tells: text typed into every edit box, up-down arrows,
// choices from the vessel list and button clicks, on a carrier whose slot
// count the first byte sets, among three vessels it may carry.
//
// The input after the first byte is a sequence of actions, each an action
// byte and its operands:
//   0 (mod 4)  type: control byte (an edit of the page), length byte
//              (0..8), that many characters
//   1          arrow: control byte (an up-down of the page), direction byte
//   2          choose: entry byte (an entry of the vessel list)
//   3          click: button byte (Refresh, Help, Done)
// A control that is disabled is left alone, as a user could not reach it.
//
// Checks, after every action: every value of every slot is finite, and
// what the page shows agrees with the carrier's record (the slot's point,
// its angles, the vessel chosen and which controls are enabled). At the
// end the carrier's save, loaded into a fresh carrier among the same
// vessels, saves the same lines again. A failed check aborts, so that
// libFuzzer reports the input and the replay test fails.

#include "DialogDriver.h"
#include "FuzzCarrier.h"
#include "HeadlessEditor.h"
#include "HeadlessHost.h"
#include "Holdrix.h"
#include "ManagerRecord.h"
#include "Registry.h"
#include "SavedBlock.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kCarrierName = "Carrier";
constexpr const char* kCarrierClass = "FuzzEditorCarrier";
constexpr const char* kNone = "none (select this item to detach vessel)";

constexpr int kSlotEdit = 1023;
constexpr int kPosEdits[3] = {1025, 1028, 1031};
constexpr int kAngleEdits[3] = {1014, 1017, 1020};
constexpr int kList = 305;
constexpr int kEdits[] = {1023, 1025, 1028, 1031, 1014, 1017, 1020};
constexpr int kUpDowns[] = {1024, 1026, 1027, 1029, 1030, 1032, 1033,
                            1015, 1016, 1018, 1019, 1021, 1022};
constexpr int kButtons[] = {1001, 9, 1003};
constexpr double kDegrees = 57.29577951308238;

/// A fresh universe with the carrier and three vessels it may carry.
VESSEL* MakeUniverse() {
    headless::CloseEditor();
    headless::Reset();
    fuzz_support::RegisterCarrierClass(kCarrierClass);
    VESSEL* carrier = oapiGetVesselInterface(fuzz_support::MakeVessel(kCarrierName, kCarrierClass));
    fuzz_support::MakeVessel("Sat1", "");
    fuzz_support::MakeVessel("Sat2", "");
    fuzz_support::MakeVessel("Sat3", "");
    return carrier;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "editor_page: %s\n", what.c_str());
    std::abort();
}

bool Finite(const VECTOR3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

int NearestInt(double x) {
    const double f = std::floor(x);
    return static_cast<int>(x - f >= 0.5 ? f + 1.0 : f);
}

std::string Format(const char* format, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// The reader of the input's bytes.
struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t next = 0;

    bool More() const { return next < size; }
    std::uint8_t Byte() { return next < size ? data[next++] : 0; }
};

void CheckSlotsFinite(holdrix::ManagerRecord& record) {
    for (int i = 0; i < 100; ++i) {
        const holdrix::PayloadSlot& slot = record.slots[i];
        if (!Finite(slot.pos) || !Finite(slot.dir) || !Finite(slot.rot) || !Finite(slot.childDir) ||
            !Finite(slot.childRot) || !Finite(slot.rotationAngles)) {
            Fail("a value of slot " + std::to_string(i) + " is not finite");
        }
    }
}

/// What the page shows for the slot its slot edit names agrees with the record.
void CheckPageAgrees(HWND page, holdrix::ManagerRecord& record) {
    const std::string slotText = dialog_driver::Text(page, kSlotEdit);
    // The slot edit takes three digits: slot 100 is a slot.
    const int n = std::atoi(slotText.substr(0, 3).c_str());
    if (n < 1 || n > record.GetMaximumPayloadsNumber()) {
        return;
    }
    holdrix::PayloadSlot& slot = record.SlotAt(n - 1);
    const double pos[3] = {slot.pos.x, slot.pos.y, slot.pos.z};
    for (int a = 0; a < 3; ++a) {
        const std::string shown = dialog_driver::Text(page, kPosEdits[a]);
        if (!shown.empty() && shown != Format("%3.2f", pos[a])) {
            Fail("slot " + std::to_string(n) + ": the page shows coordinate " + shown + " for " +
                 Format("%3.2f", pos[a]));
        }
    }
    const bool occupied = slot.payload != nullptr;
    if (dialog_driver::IsEnabled(page, kPosEdits[0]) != occupied ||
        dialog_driver::IsEnabled(page, kAngleEdits[0]) != occupied) {
        Fail("slot " + std::to_string(n) + ": the placement controls are enabled for an empty slot "
             "or disabled for an occupied one");
    }
    const std::string chosen = dialog_driver::Text(page, kList);
    const std::string expected = occupied ? std::string(slot.payloadName) : std::string(kNone);
    if (chosen != expected) {
        Fail("slot " + std::to_string(n) + ": the list shows " + chosen + " for " + expected);
    }
    if (!occupied) {
        return;
    }
    VECTOR3 angles{};
    record.GetSlotRotationAngles(n - 1, angles);
    const double radians[3] = {angles.x, angles.y, angles.z};
    for (int a = 0; a < 3; ++a) {
        const std::string shown = dialog_driver::Text(page, kAngleEdits[a]);
        const std::string stored = std::to_string(NearestInt(radians[a] * kDegrees));
        if (!shown.empty() && shown != stored) {
            Fail("slot " + std::to_string(n) + ": the page shows angle " + shown + " for " + stored);
        }
    }
}

void Act(HWND page, Input& input) {
    const std::uint8_t action = input.Byte();
    switch (action % 4) {
    case 0: {
        const int id = kEdits[input.Byte() % (sizeof kEdits / sizeof kEdits[0])];
        const std::size_t length = input.Byte() % 9;
        std::string text;
        for (std::size_t k = 0; k < length && input.More(); ++k) {
            const char c = static_cast<char>(input.Byte());
            if (c != '\0') {
                text += c;
            }
        }
        if (dialog_driver::IsEnabled(page, id)) {
            dialog_driver::Type(page, id, text.c_str());
        }
        break;
    }
    case 1: {
        const int id = kUpDowns[input.Byte() % (sizeof kUpDowns / sizeof kUpDowns[0])];
        const bool up = (input.Byte() & 1) != 0;
        if (dialog_driver::IsEnabled(page, id)) {
            dialog_driver::PressArrow(page, id, up);
        }
        break;
    }
    case 2: {
        const std::size_t entries = dialog_driver::Entries(page, kList).size();
        const std::uint8_t entry = input.Byte();
        if (entries > 0) {
            dialog_driver::Choose(page, kList, static_cast<int>(entry % entries));
        }
        break;
    }
    default:
        dialog_driver::Click(page, kButtons[input.Byte() % 3]);
        break;
    }
}

/// The library's lines of the carrier in a saved scenario.
std::vector<std::string> LibraryLines() {
    return fuzz_support::LibraryPart(
        fuzz_support::BlockLines(headless::SaveScenario(), kCarrierName, kCarrierClass), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input{data, size};
    VESSEL* carrier = MakeUniverse();
    holdrix::ManagerRecord* record = holdrix::FindRecord(carrier);
    if (record == nullptr) {
        Fail("the carrier has no record");
    }
    // 0..100 slots; the library's default for 101 and above.
    const int slots = input.Byte() % 128;
    if (slots <= 100) {
        Holdrix::SetMaximumPayloadsNumber(carrier, slots);
    }
    HWND editor = headless::OpenEditor(carrier->GetHandle());
    if (editor == nullptr) {
        Fail("the editor does not open");
    }
    Holdrix::DefineScenarioEditorPage(editor, nullptr);
    HWND page = headless::ShowEditorPage(0);
    if (page == nullptr) {
        Fail("the page does not open");
    }
    CheckSlotsFinite(*record);
    CheckPageAgrees(page, *record);
    while (input.More()) {
        Act(page, input);
        CheckSlotsFinite(*record);
        CheckPageAgrees(page, *record);
    }
    headless::CloseEditor();

    const std::vector<std::string> saved = LibraryLines();
    // The vessel module sets the slot count before the scenario is read.
    VESSEL* fresh = MakeUniverse();
    if (slots <= 100) {
        Holdrix::SetMaximumPayloadsNumber(fresh, slots);
    }
    for (const std::string& line : saved) {
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        Holdrix::loadState(fresh, text.data());
    }
    headless::Step(0.0);
    if (LibraryLines() != saved) {
        std::string lines;
        for (const std::string& line : saved) {
            lines += "\n  " + line;
        }
        Fail("the carrier's saved lines, loaded into a fresh carrier, save other lines:" + lines);
    }
    headless::Reset();
    return 0;
}
