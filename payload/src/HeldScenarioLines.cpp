#include "HeldScenarioLines.h"

#include "ManagerRecord.h"
#include "ScenarioKeys.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace holdrix {
namespace {

struct HeldLines {
    std::vector<std::string> slotValues;  ///< PL_DESCRIPTION values in the order read
    std::string jettisonValue;
    std::string timerValue;
    bool hasJettison = false;
    bool hasTimer = false;
};

std::unordered_map<const VESSEL*, HeldLines>& Refused() {
    static std::unordered_map<const VESSEL*, HeldLines> refused;
    return refused;
}

/// The value of a line after its key and the blanks that follow it; false
/// when it is longer than any value the library writes.
bool ValueAfterKey(const char* line, std::size_t keyLength, std::string& value) {
    const char* start = line + keyLength;
    while (*start == ' ' || *start == '\t') {
        ++start;
    }
    const std::size_t length = std::strlen(start);
    if (length >= kSlotValueSize) {
        return false;
    }
    value.assign(start, length);
    return true;
}

}  // namespace

void NoteRefusedVessel(const VESSEL* vessel) {
    if (vessel != nullptr) {
        Refused()[vessel] = HeldLines{};
    }
}

void ForgetRefusedVessel(const VESSEL* vessel) {
    Refused().erase(vessel);
}

bool HoldLineOfRefusedVessel(const VESSEL* vessel, const char* line) {
    if (line == nullptr) {
        return false;
    }
    const auto it = Refused().find(vessel);
    if (it == Refused().end()) {
        return false;
    }
    HeldLines& held = it->second;
    std::string value;
    if (StartsWithKey(line, kSlotKey, kSlotKeyLength)) {
        // More lines than slots could never all be bound.
        if (held.slotValues.size() < static_cast<std::size_t>(kSlotCount) &&
            ValueAfterKey(line, kSlotKeyLength, value)) {
            held.slotValues.push_back(std::move(value));
        }
        return true;
    }
    // Of the other two keys a later line replaces an earlier one, as when
    // a carrier reads them.
    if (StartsWithKey(line, kJettisonKey, kJettisonKeyLength)) {
        if (ValueAfterKey(line, kJettisonKeyLength, value)) {
            held.jettisonValue = std::move(value);
            held.hasJettison = true;
        }
        return true;
    }
    if (StartsWithKey(line, kTimerKey, kTimerKeyLength)) {
        if (ValueAfterKey(line, kTimerKeyLength, value)) {
            held.timerValue = std::move(value);
            held.hasTimer = true;
        }
        return true;
    }
    return false;
}

void WriteHeldLines(const VESSEL* vessel, FileHandle scn) {
    const auto it = Refused().find(vessel);
    if (it == Refused().end()) {
        return;
    }
    // The simulator's writer takes writable texts; the held ones are handed
    // over as they are (it only reads them), the keys as copies.
    HeldLines& held = it->second;
    WritableKey slotKey(kSlotKey);
    for (std::string& value : held.slotValues) {
        oapiWriteScenario_string(scn, slotKey.text, &value[0]);
    }
    if (held.hasJettison) {
        WritableKey key(kJettisonKey);
        oapiWriteScenario_string(scn, key.text, &held.jettisonValue[0]);
    }
    if (held.hasTimer) {
        WritableKey key(kTimerKey);
        oapiWriteScenario_string(scn, key.text, &held.timerValue[0]);
    }
}

}  // namespace holdrix
