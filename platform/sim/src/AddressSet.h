// A set of addresses in one flat table (open addressing, linear probing),
// for the questions the host asks on every call that takes a handle: is
// this object or this vessel still alive? A look-up reads one or two
// neighbouring entries of a contiguous table instead of a hash bucket and
// a node allocated somewhere on the heap, so it stays cheap however many
// vessels there are. Only inserting may allocate (when the table grows);
// erasing closes the gap it leaves, so the table never fills with
// tombstones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

template <typename T>
class AddressSet {
public:
    /// Adds `address` (not null); adding one already there changes nothing.
    void Insert(const T* address) {
        if ((count + 1) * 2 > table.size()) {
            Grow();
        }
        std::size_t at = Home(address);
        while (table[at] != nullptr) {
            if (table[at] == address) {
                return;
            }
            at = (at + 1) & Mask();
        }
        table[at] = address;
        ++count;
    }

    /// Whether `address` is in the set; false for null.
    bool Contains(const T* address) const {
        if (address == nullptr || count == 0) {
            return false;
        }
        for (std::size_t at = Home(address);; at = (at + 1) & Mask()) {
            if (table[at] == address) {
                return true;
            }
            if (table[at] == nullptr) {
                return false;
            }
        }
    }

    /// Takes `address` out; one not in the set changes nothing.
    void Erase(const T* address) {
        if (address == nullptr || count == 0) {
            return;
        }
        std::size_t hole = Home(address);
        while (table[hole] != address) {
            if (table[hole] == nullptr) {
                return;
            }
            hole = (hole + 1) & Mask();
        }
        table[hole] = nullptr;
        --count;
        // Entries after the hole that could not take their home slot move
        // back into it, so that every probe still ends at its entry.
        for (std::size_t at = (hole + 1) & Mask(); table[at] != nullptr; at = (at + 1) & Mask()) {
            const std::size_t home = Home(table[at]);
            const bool homeBeforeHole = ((at - home) & Mask()) >= ((at - hole) & Mask());
            if (homeBeforeHole) {
                table[hole] = table[at];
                table[at] = nullptr;
                hole = at;
            }
        }
    }

    std::size_t size() const { return count; }

private:
    std::size_t Mask() const { return table.size() - 1; }

    /// Where the probe for `address` starts: Fibonacci hashing of the
    /// address without its alignment bits.
    std::size_t Home(const T* address) const {
        const std::uint64_t key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) >> 3;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    void Grow() {
        std::vector<const T*> old;
        old.swap(table);
        bits = old.empty() ? 6 : bits + 1;
        table.assign(std::size_t{1} << bits, nullptr);
        count = 0;
        for (const T* address : old) {
            if (address != nullptr) {
                Insert(address);
            }
        }
    }

    std::vector<const T*> table;  ///< a power of two long, at most half full
    std::size_t count = 0;
    unsigned bits = 0;  ///< log2 of the table's length
};

}  // namespace sim
