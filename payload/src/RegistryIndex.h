// A fixed-size index beside the registry: for each vessel some entry
// holds, the lowest such entry, found without scanning the table.
#pragma once

class VESSEL;

namespace holdrix {

/// Open addressing with linear probing over twice as many slots as the
/// registry has entries, so that at most half of them are ever taken.
class RegistryIndex {
public:
    /// Number of slots; a power of two.
    static constexpr int kSlots = 512;

    /// The entry recorded for `vessel`, or -1.
    int Find(const VESSEL* vessel) const;
    /// Records that `entry` holds `vessel`; the lower of the recorded and
    /// the new entry is kept.
    void Add(const VESSEL* vessel, int entry);
    /// Records `entry` as the lowest one holding `vessel`, or, with -1, that
    /// no entry holds it any more.
    void Replace(const VESSEL* vessel, int entry);

private:
    struct Slot {
        const VESSEL* vessel;  ///< null marks a free slot
        int entry;
    };

    static int Home(const VESSEL* vessel);
    /// The slot holding `vessel`, or the free slot where its probe ends.
    int Probe(const VESSEL* vessel) const;
    /// Frees `slot` and moves later slots of its probe run back into it, so
    /// that no lookup needs markers of removed keys.
    void Remove(int slot);

    Slot slots[kSlots];
};

}  // namespace holdrix
