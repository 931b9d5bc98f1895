/*
 * Keeps the vessels in an array of slots that owns them, beside a parallel array of their cores
 * and a name index pointing at the same objects. An object carries its own slot number, so removal
 * goes straight to it and leaves a null behind. Closing the gaps packs both arrays and renumbers
 * the objects, so a slot number or iterator must not be kept across it.
 */
#include "VesselList.h"

namespace sim {

void VesselList::Add(std::unique_ptr<HostObject> vessel) {
    vessel->listSlot = slots.size();
    // Has to precede the move below, which empties the pointer. The key stays good because the
    // object itself stays put.
    byName.emplace(std::string_view(vessel->name), vessel.get());
    cores.push_back(vessel->vessel.get());
    slots.push_back(std::move(vessel));
    ++live;
}

std::unique_ptr<HostObject> VesselList::Remove(HostObject* vessel) {
    const std::size_t slot = vessel->listSlot;
    // Guards against a slot number that doesn't lead back to this vessel.
    if (slot >= slots.size() || slots[slot].get() != vessel) {
        return nullptr;
    }
    // The key views the vessel's name, so it goes while the object still exists.
    byName.erase(std::string_view(vessel->name));
    std::unique_ptr<HostObject> taken = std::move(slots[slot]);
    cores[slot] = nullptr;
    --live;
    if (slot + 1 == slots.size()) {
        slots.pop_back();
        cores.pop_back();
    } else if (2 * live < slots.size()) {
        // With six slots, three live ones give 6 < 6 and the gaps stay; two give 4 < 6 and they
        // close.
        CloseGaps();
    }
    return taken;
}

HostObject* VesselList::FindByName(std::string_view name) const {
    const auto it = byName.find(name);
    return it != byName.end() ? it->second : nullptr;
}

void VesselList::Clear() {
    byName.clear();
    slots.clear();
    cores.clear();
    live = 0;
    head = 0;
}

const std::unique_ptr<HostObject>& VesselList::front() {
    while (slots[head] == nullptr) {
        ++head;
    }
    return slots[head];
}

const std::unique_ptr<HostObject>& VesselList::operator[](std::size_t index) {
    if (live != slots.size()) {
        CloseGaps();
    }
    return slots[index];
}

void VesselList::CloseGaps() {
    std::size_t to = 0;
    for (std::size_t from = 0; from < slots.size(); ++from) {
        if (slots[from] != nullptr) {
            // Renumbered before the move, which leaves slots[from] null.
            slots[from]->listSlot = to;
            if (from != to) {
                slots[to] = std::move(slots[from]);
                cores[to] = cores[from];
            }
            ++to;
        }
    }
    slots.resize(to);
    cores.resize(to);
    head = 0;
}

void VesselList::ListEntries(std::vector<VesselEntry>& entries) const {
    entries.clear();
    for (std::size_t at = head; at < slots.size(); ++at) {
        if (slots[at] != nullptr) {
            entries.push_back(VesselEntry{slots[at].get(), cores[at]});
        }
    }
}

}  // namespace sim
