// Addresses mapped to addresses in one flat table (open addressing, linear
// probing). A look-up reads one or two neighbouring entries of a
// contiguous table instead of a hash bucket and a node allocated somewhere
// on the heap. (The host's handle checks ask the record pools instead,
// RecordPool.h, whose tables follow the order the records were made in.) Only inserting may
// allocate (when the table grows); erasing closes the gap it leaves, so the
// table never fills with tombstones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

template <typename Key, typename Value>
class AddressMap {
public:
    /// Adds `key` (not null) with `value` (may be null); a key already
    /// there takes the new value.
    void Insert(const Key* key, Value* value) {
        if ((count + 1) * 2 > table.size()) {
            Grow();
        }
        std::size_t at = Home(key);
        while (table[at].key != nullptr) {
            if (table[at].key == key) {
                table[at].value = value;
                return;
            }
            at = (at + 1) & Mask();
        }
        table[at] = Entry{key, value};
        ++count;
    }

    /// Whether `key` is in the map; false for null.
    bool Contains(const Key* key) const { return Find(key) != nullptr; }

    /// The value of `key`, or null when the key is not in the map.
    Value* ValueOf(const Key* key) const {
        const Entry* entry = Find(key);
        return entry != nullptr ? entry->value : nullptr;
    }

    /// Takes `key` out; one not in the map changes nothing.
    void Erase(const Key* key) {
        const Entry* found = Find(key);
        if (found == nullptr) {
            return;
        }
        std::size_t hole = static_cast<std::size_t>(found - table.data());
        table[hole] = Entry{};
        --count;
        // Entries after the hole that could not take their home slot move
        // back into it, so that every probe still ends at its entry.
        for (std::size_t at = (hole + 1) & Mask(); table[at].key != nullptr; at = (at + 1) & Mask()) {
            const std::size_t home = Home(table[at].key);
            const bool homeBeforeHole = ((at - home) & Mask()) >= ((at - hole) & Mask());
            if (homeBeforeHole) {
                table[hole] = table[at];
                table[at] = Entry{};
                hole = at;
            }
        }
    }

    std::size_t size() const { return count; }

private:
    struct Entry {
        const Key* key = nullptr;  ///< null marks a free slot
        Value* value = nullptr;
    };

    std::size_t Mask() const { return table.size() - 1; }

    /// Where the probe for `key` starts: Fibonacci hashing of the address
    /// without its alignment bits.
    std::size_t Home(const Key* key) const {
        const std::uint64_t bitsOfKey = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) >> 3;
        return static_cast<std::size_t>((bitsOfKey * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    const Entry* Find(const Key* key) const {
        if (key == nullptr || count == 0) {
            return nullptr;
        }
        for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
            if (table[at].key == key) {
                return &table[at];
            }
            if (table[at].key == nullptr) {
                return nullptr;
            }
        }
    }

    void Grow() {
        std::vector<Entry> old;
        old.swap(table);
        bits = old.empty() ? 6 : bits + 1;
        table.assign(std::size_t{1} << bits, Entry{});
        count = 0;
        for (const Entry& entry : old) {
            if (entry.key != nullptr) {
                Insert(entry.key, entry.value);
            }
        }
    }

    std::vector<Entry> table;  ///< a power of two long, at most half full
    std::size_t count = 0;
    unsigned bits = 0;  ///< log2 of the table's length
};

}  // namespace sim
