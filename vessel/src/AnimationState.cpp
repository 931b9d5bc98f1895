// The run-time state of a vessel's animations: the motion of each step, the
// gear animation's touchdown switch, and the "ANIM_<index>" scenario lines
// whose value is "<state> <position>" ("%d %0.4f").
//
// A line is read back by character offsets, not by fields: with d the
// number of digits of the index, the state is read from offset 5 + d (the
// blank after the index) and the position from offset 5 + d + 3, which with
// the writer's format lands on the position itself or on the blank before it
// when the state has two characters. Each read follows the "%d" and "%lf"
// input rules (leading white space skipped); a field that cannot be read
// keeps its previous value.
//
// d is the number of decimal digits of the index's value (as "%d" printed
// it: no sign, no leading zeros), whatever the key's text looked like, so a
// key written with leading blanks, zeros or a plus sign is read at the same
// offsets as the plain one. This counts every digit, also from 10000 on
// where a count capped at 4 would read the state from inside the index.
// An offset beyond the end of the line is a field that cannot be read: the
// line is never read past its terminator. So is a position that is not a
// finite number.

#include "VesselAnimations.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarnhull {

namespace {

constexpr char kKeyPrefix[] = "ANIM_";
constexpr std::size_t kKeyPrefixLength = sizeof kKeyPrefix - 1;
/// From the blank after the index to the position: the blank, one
/// character of the state and the blank after it.
constexpr std::size_t kStateToPosition = 3;

constexpr std::size_t kWidestInt = 11;  // "-2147483648"
// "%f" writes every integer digit: sign, DBL_MAX_10_EXP + 1 digits, point, four decimals.
constexpr std::size_t kWidestPosition = 1 + (DBL_MAX_10_EXP + 1) + 1 + 4;
constexpr std::size_t kKeySize = kKeyPrefixLength + kWidestInt + 1;
constexpr std::size_t kValueSize = kWidestInt + 1 + kWidestPosition + 1;

/// True when `line` begins with "ANIM_" in any case.
bool HasAnimKey(const char* line) {
    for (std::size_t i = 0; i < kKeyPrefixLength; ++i) {
        // A shorter line fails here at its terminator.
        if (std::toupper(static_cast<unsigned char>(line[i])) !=
            static_cast<unsigned char>(kKeyPrefix[i])) {
            return false;
        }
    }
    return true;
}

/// Decimal digits of a value 0 or more, as "%d" writes it.
std::size_t DigitCount(int value) {
    std::size_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

/// Reads a decimal integer as "%d" would, at `offset` of the line of
/// `length` characters, into `value`; false (value left) when there is none
/// there or it does not fit in an int.
bool ReadIntAt(const char* line, std::size_t length, std::size_t offset, int& value) {
    if (offset > length) {
        return false;
    }
    const char* start = line + offset;
    char* end = nullptr;
    errno = 0;
    const long long wide = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || wide < INT_MIN || wide > INT_MAX) {
        return false;
    }
    value = static_cast<int>(wide);
    return true;
}

/// Reads a floating-point number as "%lf" would, at `offset` of the line of
/// `length` characters, into `value`; false (value left) when there is none
/// or it is not finite (NaN, infinity, or beyond the range of a double):
/// such a position would reach the host and every later step.
bool ReadDoubleAt(const char* line, std::size_t length, std::size_t offset, double& value) {
    if (offset > length) {
        return false;
    }
    const char* start = line + offset;
    char* end = nullptr;
    const double read = std::strtod(start, &end);
    if (end == start || !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

}  // namespace

void VesselAnimations::Step(VESSEL& vessel, const VesselDef& def, double stepLength) {
    for (int i = 0; i < count_; ++i) {
        AnimDef& anim = entries_[static_cast<std::size_t>(i)];
        if (anim.state != 1 && anim.state != -1) {
            continue;
        }
        const double delta = anim.speed * stepLength;
        // An end is clamped to on one step; the state rests there on the next.
        if (anim.state == -1) {
            if (anim.position > 0.0) {
                const double moved = anim.position - delta;
                anim.position = moved < 0.0 ? 0.0 : moved;
            } else {
                anim.state = -2;
            }
        } else {
            if (anim.position < 1.0) {
                const double moved = anim.position + delta;
                anim.position = moved > 1.0 ? 1.0 : moved;
            } else {
                anim.state = 2;
            }
        }
        vessel.SetAnimation(anim.animId, anim.position);
        SwitchTouchdown(vessel, def, i);
    }
}

void VesselAnimations::SwitchTouchdown(VESSEL& vessel, const VesselDef& def, int index) const {
    if (index != def.header.gearAnim) {
        return;
    }
    const AnimDef& gear = entries_[static_cast<std::size_t>(index)];
    if (gear.state != 2 && gear.state != -2) {
        return;
    }
    const TouchdownSet* sets = def.tables.touchdownSets;
    if (sets == nullptr) {
        return;
    }
    // Only the exact end positions switch; a position beyond them switches nothing.
    if (def.header.nTouchdownSet >= 1 && gear.position == 0.0) {
        vessel.SetTouchdownPoints(sets[0].p1, sets[0].p2, sets[0].p3);
    }
    if (def.header.nTouchdownSet >= 2 && gear.position == 1.0) {
        vessel.SetTouchdownPoints(sets[1].p1, sets[1].p2, sets[1].p3);
    }
}

void VesselAnimations::Save(FileHandle scn) const {
    for (int i = 0; i < count_; ++i) {
        const AnimDef& anim = entries_[static_cast<std::size_t>(i)];
        char key[kKeySize];
        char value[kValueSize];
        std::snprintf(key, sizeof key, "ANIM_%d", i);
        std::snprintf(value, sizeof value, "%d %0.4f", anim.state, anim.position);
        oapiWriteScenario_string(scn, key, value);
    }
}

bool VesselAnimations::LoadLine(VESSEL& vessel, const VesselDef& def, const char* line) {
    if (line == nullptr || !HasAnimKey(line)) {
        return false;
    }
    const std::size_t length = std::strlen(line);
    int index = 0;
    // A line without a readable index in 0..Count()-1 is dropped.
    if (!ReadIntAt(line, length, kKeyPrefixLength, index) || index < 0 || index >= count_) {
        return true;
    }
    AnimDef& anim = entries_[static_cast<std::size_t>(index)];
    const std::size_t stateOffset = kKeyPrefixLength + DigitCount(index);
    ReadIntAt(line, length, stateOffset, anim.state);
    ReadDoubleAt(line, length, stateOffset + kStateToPosition, anim.position);
    vessel.SetAnimation(anim.animId, anim.position);
    SwitchTouchdown(vessel, def, index);
    return true;
}

}  // namespace tarnhull
