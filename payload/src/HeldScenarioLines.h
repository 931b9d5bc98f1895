// The library's scenario lines of vessels the registry could not take (all
// its entries were in use when they asked). Such a vessel's PL_DESCRIPTION,
// IN_JETTISON and J_MARKER lines are kept as read, unread, and written back
// in their place when the vessel is saved: a session with too many carriers
// loses none of them, and a later session with room binds them again.
//
// At most kSlotCount PL_DESCRIPTION lines are kept per vessel, and of the
// other two keys the last line of each; a value longer than any the library
// writes is not kept. Lines are kept only while loading, never in a step.
#pragma once

#include "Holdrix.h"

namespace holdrix {

/// The registry refused `vessel`: its lines are held from now on. Lines held
/// for an earlier vessel at the same address are forgotten.
void NoteRefusedVessel(const VESSEL* vessel);
/// Forgets `vessel` and the lines held for it (it was registered or is going).
void ForgetRefusedVessel(const VESSEL* vessel);
/// For a refused vessel: keeps `line` and answers true when it is one of the
/// library's lines; false for any other line or vessel.
bool HoldLineOfRefusedVessel(const VESSEL* vessel, const char* line);
/// Writes the lines held for a refused vessel, in the library's order;
/// nothing for any other vessel.
void WriteHeldLines(const VESSEL* vessel, FileHandle scn);

}  // namespace holdrix
