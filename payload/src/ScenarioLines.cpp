// The carrier's scenario lines: one PL_DESCRIPTION per occupied slot, then
// IN_JETTISON and J_MARKER.

#include "ManagerRecord.h"
#include "ScenarioKeys.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace holdrix {

namespace {

/// What reading one integer field of a line found.
enum class IntField { Missing, Read, OutOfRange };

/// Reads a decimal integer as "%d" would, from `cursor` on, and moves the
/// cursor past it. It is read wide, so that a value beyond int is told apart
/// instead of overflowing: such a value is OutOfRange and `value` is left.
IntField ReadIntField(const char*& cursor, int& value) {
    char* end = nullptr;
    errno = 0;
    const long long wide = std::strtoll(cursor, &end, 10);
    if (end == cursor) {
        return IntField::Missing;
    }
    cursor = end;
    if (errno == ERANGE || wide < INT_MIN || wide > INT_MAX) {
        return IntField::OutOfRange;
    }
    value = static_cast<int>(wide);
    return IntField::Read;
}

bool IsFinite(const VECTOR3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void ManagerRecord::SaveState(FileHandle scn) const {
    char value[kSlotValueSize];
    for (int i = 0; i < maxPayloads; ++i) {
        const PayloadSlot& slot = slots[i];
        // A line without a name would not read back: the value would start
        // with a blank and every field would shift.
        if (slot.payload == nullptr || slot.payloadName[0] == '\0') {
            continue;
        }
        // The precision only guards a name that lost its terminator; a kept
        // name never has more than kNameLength characters.
        std::snprintf(value, sizeof value,
                      "%.256s %3.3f %3.3f %3.3f %0.4f %0.4f %0.4f %0.4f %0.4f %0.4f %d",
                      slot.payloadName, slot.pos.x, slot.pos.y, slot.pos.z, slot.childDir.x,
                      slot.childDir.y, slot.childDir.z, slot.childRot.x, slot.childRot.y,
                      slot.childRot.z, i);
        WritableKey key(kSlotKey);
        oapiWriteScenario_string(scn, key.text, value);
    }
    char jettison[2 * kWidestIndex + 2];
    std::snprintf(jettison, sizeof jettison, "%d %d", inJettison ? 1 : 0,
                  jettisonReleased ? 1 : 0);
    WritableKey jettisonKey(kJettisonKey);
    oapiWriteScenario_string(scn, jettisonKey.text, jettison);
    WritableKey timerKey(kTimerKey);
    oapiWriteScenario_float(scn, timerKey.text, jettisonTimer);
}

bool ManagerRecord::LoadStateLine(const char* line) {
    if (StartsWithKey(line, kSlotKey, kSlotKeyLength)) {
        PayloadSlot image{};
        InitSlot(image);
        int k = loadedSlots;
        const char* value = line + kSlotKeyLength;
        // "%256s" stores up to 256 characters and the terminator, exactly
        // what payloadName holds. Fields that fail to read keep their value;
        // the index is read only when all nine numbers before it were.
        int indexAt = -1;
        std::sscanf(value, "%256s%lf%lf%lf%lf%lf%lf%lf%lf%lf%n", image.payloadName, &image.pos.x,
                    &image.pos.y, &image.pos.z, &image.childDir.x, &image.childDir.y,
                    &image.childDir.z, &image.childRot.x, &image.childRot.y, &image.childRot.z,
                    &indexAt);
        // NaN or infinity would spread into the carrier's inertia: such a
        // line is not taken at all.
        if (!IsFinite(image.pos) || !IsFinite(image.childDir) || !IsFinite(image.childRot)) {
            return false;
        }
        if (indexAt >= 0) {
            const char* cursor = value + indexAt;
            // An index beyond int is out of range like one beyond maxPayloads.
            if (ReadIntField(cursor, k) == IntField::OutOfRange) {
                return true;
            }
        }
        if (!IsUsableSlot(k)) {
            return true;
        }
        PayloadSlot& slot = slots[k];
        // A slot the vessel set up before loading keeps its orientation.
        image.dir = slot.dir;
        image.rot = slot.rot;
        if (VESSEL* carrier = Carrier()) {
            // The points of an earlier line (or attachment) for this slot go
            // unless a vessel still hangs on them.
            RetireSlotPoints(slot);
            image.parentAttachment = carrier->CreateAttachment(false, image.pos, image.dir,
                                                               image.rot, kAttachmentId, false);
        }
        slot = image;
        if (slot.parentAttachment != nullptr) {
            NoteSlotInUse(k);
        }
        ++loadedSlots;
        return true;
    }
    if (StartsWithKey(line, kJettisonKey, kJettisonKeyLength)) {
        // Read as "%d%d": each 0 when missing, the second read only after
        // the first. A field beyond int drops the whole line, as on every
        // target, rather than being taken as some other value.
        const char* cursor = line + kJettisonKeyLength;
        int running = 0;
        int released = 0;
        const IntField first = ReadIntField(cursor, running);
        if (first == IntField::OutOfRange) {
            return true;
        }
        if (first == IntField::Read && ReadIntField(cursor, released) == IntField::OutOfRange) {
            return true;
        }
        inJettison = running != 0;
        jettisonReleased = released != 0;
        return true;
    }
    if (StartsWithKey(line, kTimerKey, kTimerKeyLength)) {
        std::sscanf(line + kTimerKeyLength, "%lf", &jettisonTimer);
        return true;
    }
    return false;
}

}  // namespace holdrix
