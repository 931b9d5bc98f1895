// The library's page in the simulator's scenario editor: its dialog
// procedure and the steps it is made of. The page keeps no state: the slot
// shown lives in the slot edit and every other control is refilled from the
// carrier's record.
#pragma once

#include "ManagerRecord.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>

namespace holdrix {

/// The page's dialog procedure, named in the page record.
INT_PTR CALLBACK EditorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

namespace page {

/// WM_INITDIALOG: slot 1, the title with the carrier's name, the version
/// and the slot count.
void InitPage(HWND page, ManagerRecord& record);
/// Shows slot n (from 1; brought into 1..maxPayloads): the vessels that may
/// hang in it, its point and its payload's angles. A carrier without slots
/// shows "none" and disabled controls, and no slot number.
void FillPage(HWND page, ManagerRecord& record, int n);
/// WM_COMMAND; 1 when the page handled it.
INT_PTR PageCommand(HWND page, ManagerRecord& record, WPARAM wParam);
/// UDN_DELTAPOS of an up-down: steps its edit; 1 when it has one.
INT_PTR StepControl(HWND page, const NMUPDOWN& notification);

/// Writes the names of the vessels that may hang in slot i into `buffer`,
/// each ended by a zero byte, the whole by one more; the position of the
/// slot's payload in that list, or -1.
int ListCandidates(ManagerRecord& record, char* buffer, std::size_t size, int i);
/// True when no to-parent point of v holds anything but, for the payload of
/// slot i, the carrier.
bool IsFreeFor(const ManagerRecord& record, ObjectHandle v, int i);
/// True when v carries q: v is what q hangs on, following the first
/// occupied to-parent point of each vessel up to 50 levels.
bool CarriesCarrier(ObjectHandle v, ObjectHandle q, int depth);

/// The text of a control, cut to `chars` characters.
void ReadControl(HWND page, int id, char* text, int chars);
/// Writes a control's text.
void WriteControl(HWND page, int id, const char* text);
/// The slot number edit as an integer; empty: 0.
int ReadSlotNumber(HWND page);
/// An angle edit as whole degrees, wrapped once into +-180; empty: 0.
int ReadAngleEdit(HWND page, int id);
/// The three angle edits in radians; an empty edit keeps its axis of `stored`.
VECTOR3 ReadAngles(HWND page, const VECTOR3& stored);
/// Folds one turn: a beyond +-180 becomes -sign(a) * (360 - |a|).
int WrapDegrees(int a);
/// x rounded, halves upwards: 12.5 gives 13, -12.5 gives -12.
int NearestInt(double x);

}  // namespace page
}  // namespace holdrix
