// The registry's index: vessel pointers hashed into a fixed table.

#include "RegistryIndex.h"

#include "Registry.h"

#include <cstdint>

namespace holdrix {

static_assert((RegistryIndex::kSlots & (RegistryIndex::kSlots - 1)) == 0,
              "the slot count is a power of two");
static_assert(RegistryIndex::kSlots >= 2 * kRegistrySize,
              "every registered vessel finds a slot with short probe runs");

int RegistryIndex::Home(const VESSEL* vessel) {
    // Objects are aligned, so the low bits carry nothing; a multiplicative
    // hash spreads the rest over the table.
    const std::uint64_t bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(vessel));
    const std::uint64_t mixed = (bits >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<int>(mixed >> 40) & (kSlots - 1);
}

int RegistryIndex::Probe(const VESSEL* vessel) const {
    int slot = Home(vessel);
    while (slots[slot].vessel != nullptr && slots[slot].vessel != vessel) {
        slot = (slot + 1) & (kSlots - 1);
    }
    return slot;
}

int RegistryIndex::Find(const VESSEL* vessel) const {
    if (vessel == nullptr) {
        return -1;
    }
    const Slot& slot = slots[Probe(vessel)];
    return slot.vessel != nullptr ? slot.entry : -1;
}

void RegistryIndex::Add(const VESSEL* vessel, int entry) {
    Slot& slot = slots[Probe(vessel)];
    if (slot.vessel == nullptr) {
        slot.vessel = vessel;
        slot.entry = entry;
    } else if (entry < slot.entry) {
        slot.entry = entry;
    }
}

void RegistryIndex::Replace(const VESSEL* vessel, int entry) {
    const int slot = Probe(vessel);
    if (slots[slot].vessel == nullptr) {
        return;
    }
    if (entry >= 0) {
        slots[slot].entry = entry;
    } else {
        Remove(slot);
    }
}

void RegistryIndex::Remove(int slot) {
    int hole = slot;
    int next = slot;
    for (;;) {
        next = (next + 1) & (kSlots - 1);
        if (slots[next].vessel == nullptr) {
            break;
        }
        // A key may fill the hole when the hole lies on its way from its
        // home slot to where it sits now.
        const int home = Home(slots[next].vessel);
        const int fromHome = (next - home) & (kSlots - 1);
        const int fromHole = (next - hole) & (kSlots - 1);
        if (fromHole <= fromHome) {
            slots[hole] = slots[next];
            hole = next;
        }
    }
    slots[hole].vessel = nullptr;
    slots[hole].entry = -1;
}

}  // namespace holdrix
