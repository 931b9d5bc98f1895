// The vessel's keys: Alt+J for the payload jettison, Alt+digit for sending a
// crew member out, and keys without Alt for the animations bound to them.
#include "Tarnhull.h"

namespace {

// The simulator's keyboard scan codes.
constexpr unsigned kKey1 = 0x02;  ///< digits 1 to 9 follow at 0x02 to 0x0A
constexpr unsigned kKey9 = 0x0A;
constexpr unsigned kKey0 = 0x0B;
constexpr unsigned kKeyJ = 0x24;
constexpr unsigned kKeyLeftAlt = 0x38;
constexpr unsigned kKeyRightAlt = 0xB8;

/// Bit of a keyboard state entry that is set while the key is held.
constexpr unsigned char kHeld = 0x80;

bool Held(const char* keyState, unsigned key) {
    return (static_cast<unsigned char>(keyState[key]) & kHeld) != 0;
}

/// The motion state after a key press: a moving or resting animation heads
/// for the other end; one without a direction rests at 1 without moving.
int ToggledState(int state) {
    switch (state) {
        case -2:
        case -1:
            return 1;
        case 1:
        case 2:
            return -1;
        default:
            return 2;
    }
}

}  // namespace

int Tarnhull::clbkConsumeBufferedKey(DWORD key, bool down, char* keyState) {
    if (!down) {
        return 0;
    }
    const bool alt = keyState != nullptr && (Held(keyState, kKeyLeftAlt) || Held(keyState, kKeyRightAlt));
    if (alt) {
        if (key == kKeyJ) {
            Holdrix::BeginDetachPayloads(Self());
            return 1;
        }
        if ((key >= kKey1 && key <= kKey9) || key == kKey0) {
            const int slot = key == kKey0 ? 0 : static_cast<int>(key - kKey1) + 1;
            // An empty slot gives an empty name, which the kit refuses.
            crew.EjectMember(crew.MemberName(slot));
        }
        return 0;
    }
    for (int i = 0; i < anims.Count(); ++i) {
        AnimDef& anim = anims[i];
        if (anim.keyMode == 0 && anim.key >= 0 && static_cast<unsigned>(anim.key) == key) {
            anim.state = ToggledState(anim.state);
        }
    }
    // Never taken, so the simulator's own use of the key goes on.
    return 0;
}
