// The up-down controls: each steps the number in its edit. The page writes
// the new text, and the edit's EN_UPDATE then applies it as if typed.
#include "EditorPage.h"
#include "EditorPageControls.h"

#include <cstdio>
#include <cstdlib>

namespace holdrix {
namespace page {

namespace {

enum class Kind { Slot, Angle, Coordinate };

struct Stepper {
    int upDown;
    int edit;
    double step;
    Kind kind;
};

constexpr Stepper kSteppers[] = {
    {kSlotStep, kSlotEdit, 1.0, Kind::Slot},
    {kAngleXFine, kAngleX, 1.0, Kind::Angle},     {kAngleXCoarse, kAngleX, 10.0, Kind::Angle},
    {kAngleYFine, kAngleY, 1.0, Kind::Angle},     {kAngleYCoarse, kAngleY, 10.0, Kind::Angle},
    {kAngleZFine, kAngleZ, 1.0, Kind::Angle},     {kAngleZCoarse, kAngleZ, 10.0, Kind::Angle},
    {kPosXFine, kPosX, 0.1, Kind::Coordinate},    {kPosXCoarse, kPosX, 1.0, Kind::Coordinate},
    {kPosYFine, kPosY, 0.1, Kind::Coordinate},    {kPosYCoarse, kPosY, 1.0, Kind::Coordinate},
    {kPosZFine, kPosZ, 0.1, Kind::Coordinate},    {kPosZCoarse, kPosZ, 1.0, Kind::Coordinate},
};

/// Characters the edit of a kind takes.
int CharsOf(Kind kind) {
    return kind == Kind::Slot ? kSlotDigits : (kind == Kind::Angle ? kAngleChars : kCoordinateChars);
}

}  // namespace

INT_PTR StepControl(HWND page, const NMUPDOWN& notification) {
    const Stepper* stepper = nullptr;
    for (const Stepper& s : kSteppers) {
        if (static_cast<UINT_PTR>(s.upDown) == notification.hdr.idFrom) {
            stepper = &s;
        }
    }
    if (stepper == nullptr) {
        return 0;
    }
    const int chars = CharsOf(stepper->kind);
    char text[kCoordinateChars + 1];
    ReadControl(page, stepper->edit, text, chars);
    if (text[0] == '\0') {
        return 1;
    }
    // With the control's default range the upper arrow gives a negative
    // delta; it counts up.
    const double sign = notification.iDelta < 0 ? 1.0 : -1.0;
    char written[kCoordinateChars + 1];
    switch (stepper->kind) {
    case Kind::Slot:
        std::snprintf(written, static_cast<std::size_t>(chars) + 1, "%d",
                      std::atoi(text) + static_cast<int>(sign * stepper->step));
        break;
    case Kind::Angle:
        std::snprintf(written, static_cast<std::size_t>(chars) + 1, "%d",
                      WrapDegrees(std::atoi(text) + static_cast<int>(sign * stepper->step)));
        break;
    case Kind::Coordinate:
        std::snprintf(written, static_cast<std::size_t>(chars) + 1, "%3.2f",
                      std::atof(text) + sign * stepper->step);
        break;
    }
    WriteControl(page, stepper->edit, written);
    return 1;
}

}  // namespace page
}  // namespace holdrix
