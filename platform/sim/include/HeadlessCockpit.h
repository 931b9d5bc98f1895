// Test interface of the headless host's cockpit: the keyboard, the HUD and
// the virtual cockpit, each reaching a vessel through its callbacks as the
// simulator does. Modules never include this header.
//
// What a vessel does in return shows in the host's records: the camera and
// virtual-cockpit calls among the recorded calls (HeadlessHost.h), the
// oapiVC functions on the vessel whose cockpit position is being loaded; the
// text drawn on the HUD's device context in the TextOutA records of the
// Windows stand-in or, on Windows, of the test's interception.
#pragma once

#include "HostApi.h"

namespace headless {

/// Bit of a keyboard state entry that is set while the key is held.
constexpr unsigned char kKeyHeld = 0x80;

/// The simulator's keyboard state: one byte per key scan code.
struct KeyboardState {
    char keys[256] = {};

    /// Marks the key `scanCode` as held.
    void Hold(unsigned scanCode) { keys[scanCode & 0xFFu] = static_cast<char>(kKeyHeld); }
};

/// Delivers a key press (`down`) or release of `scanCode` to the vessel's
/// clbkConsumeBufferedKey with a copy of `state`; returns what the vessel
/// answered (non-zero: it took the key), 0 for a vessel without callbacks.
HOST_API int SendBufferedKey(ObjectHandle vessel, unsigned scanCode, bool down,
                             const KeyboardState& state);

/// The HUD area every HUD draw is given: 512 x 512 pixels, centred.
HOST_API HUDPAINTSPEC HudPaintSpec();

/// The text the host's default HUD (VESSEL2::clbkDrawHUD) writes, at the
/// HUD centre of the paint record it is given, followed by the mode
/// in decimal ("default HUD 1"); it draws nothing else.
constexpr const char* kDefaultHudMark = "default HUD ";

/// Draws the vessel's HUD once, as the simulator does each frame: calls its
/// clbkDrawHUD with `mode`, HudPaintSpec() and a new memory device context,
/// deleted again afterwards. Returns that context (for comparing with the
/// recorded text), null when the vessel has no callbacks and nothing was drawn.
HOST_API HDC DrawHUD(ObjectHandle vessel, int mode = HUD_ORBIT);

/// Enters the vessel's virtual-cockpit position `id`: calls its clbkLoadVC
/// and returns what it answered; false for a vessel without callbacks.
HOST_API bool LoadVirtualCockpit(ObjectHandle vessel, int id);

}  // namespace headless
