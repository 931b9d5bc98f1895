// The vessels of the universe in creation order, found by name without
// regard to case. Adding, finding by name and removing take constant time
// on average; a removed vessel leaves a gap that iteration skips, and the
// gaps are closed once they make up half of the list or before a vessel is
// asked for by its index.
#pragma once

#include "HostObjects.h"
#include "TextCompare.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sim {

/// A vessel with its core, as the time step walks them: the step's passes
/// read both from one contiguous list instead of through each record.
struct VesselEntry {
    HostObject* object = nullptr;
    HostVesselCore* core = nullptr;
};

class VesselList {
public:
    using Slots = std::vector<std::unique_ptr<HostObject>>;

    /// Walks the live vessels in creation order.
    class Iterator {
    public:
        Iterator(const Slots& slots, std::size_t at) : slots(&slots), at(at) { SkipGaps(); }
        const std::unique_ptr<HostObject>& operator*() const { return (*slots)[at]; }
        Iterator& operator++() {
            ++at;
            SkipGaps();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }

    private:
        void SkipGaps() {
            while (at < slots->size() && (*slots)[at] == nullptr) {
                ++at;
            }
        }
        const Slots* slots;
        std::size_t at;
    };

    /// Takes the vessel; its name must not be taken (FindByName).
    void Add(std::unique_ptr<HostObject> vessel);
    /// Takes the vessel out of the list and hands it back.
    std::unique_ptr<HostObject> Remove(HostObject* vessel);
    /// The vessel of that name in any case, or null.
    HostObject* FindByName(std::string_view name) const;
    /// Every vessel out of the list.
    void Clear();
    /// Replaces `entries` with the live vessels in creation order; reads
    /// none of their records (no allocation once `entries` has the room).
    void ListEntries(std::vector<VesselEntry>& entries) const;

    std::size_t size() const { return live; }
    bool empty() const { return live == 0; }
    /// The first vessel in creation order; the list must not be empty.
    const std::unique_ptr<HostObject>& front();
    /// The vessel at `index` in creation order (closes the gaps first).
    const std::unique_ptr<HostObject>& operator[](std::size_t index);
    Iterator begin() const { return Iterator(slots, head); }
    Iterator end() const { return Iterator(slots, slots.size()); }

private:
    struct NameHash {
        std::size_t operator()(std::string_view name) const { return HashIgnoringCase(name); }
    };
    struct NameEqual {
        bool operator()(std::string_view a, std::string_view b) const { return SameTextIgnoringCase(a, b); }
    };

    /// Moves the live vessels together, in order.
    void CloseGaps();

    Slots slots;                ///< creation order; null where a vessel was removed
    std::vector<HostVesselCore*> cores;  ///< each slot's vessel core, null in the gaps
    std::size_t live = 0;       ///< non-null slots
    std::size_t head = 0;       ///< no live vessel before this slot
    /// Keys view the names the vessels hold; a vessel's name never changes.
    std::unordered_map<std::string_view, HostObject*, NameHash, NameEqual> byName;
};

}  // namespace sim
