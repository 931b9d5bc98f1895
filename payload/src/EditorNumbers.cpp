// Reading numbers from the page's edits and the whole-number rules of the
// page's angles.
#include "EditorPage.h"
#include "EditorPageControls.h"

#include <cmath>
#include <cstdlib>

namespace holdrix {
namespace page {

void ReadControl(HWND page, int id, char* text, int chars) {
    text[0] = '\0';
    GetWindowTextA(GetDlgItem(page, id), text, chars + 1);
}

void WriteControl(HWND page, int id, const char* text) {
    SetWindowTextA(GetDlgItem(page, id), text);
}

int ReadSlotNumber(HWND page) {
    char text[kSlotDigits + 1];
    ReadControl(page, kSlotEdit, text, kSlotDigits);
    return std::atoi(text);
}

int ReadAngleEdit(HWND page, int id) {
    char text[kAngleChars + 1];
    ReadControl(page, id, text, kAngleChars);
    return WrapDegrees(std::atoi(text));
}

VECTOR3 ReadAngles(HWND page, const VECTOR3& stored) {
    // An edit the user emptied says nothing about its axis: it keeps the
    // stored angle rather than turning the payload to 0 on that axis.
    const auto axis = [page](int id, double storedAngle) {
        char text[kAngleChars + 1];
        ReadControl(page, id, text, kAngleChars);
        return text[0] == '\0' ? storedAngle : ReadAngleEdit(page, id) * kRadiansPerDegree;
    };
    return VECTOR3{axis(kAngleX, stored.x), axis(kAngleY, stored.y), axis(kAngleZ, stored.z)};
}

int WrapDegrees(int a) {
    const int m = std::abs(a);
    if (m <= 180) {
        return a;
    }
    return a > 0 ? -(360 - m) : 360 - m;
}

int NearestInt(double x) {
    const double f = std::floor(x);
    return static_cast<int>(x - f >= 0.5 ? f + 1.0 : f);
}

}  // namespace page
}  // namespace holdrix
