// Asking the processor for the records of the vessels a step's pass will
// reach next. Every pass of a step walks all vessels in step order and
// reads a few lines of each vessel's object and core, and the callbacks
// read the vessel's own object, which its module allocated wherever it
// did. With thousands of vessels these lines are no longer in the cache,
// and without a hint each vessel's reads would wait for memory one after
// the other; asked for a few vessels ahead, they arrive while the vessels
// before are worked on. A hint only: it never faults and changes nothing
// that the step computes.
#pragma once

#include "Universe.h"

#include <cstddef>

namespace sim {

/// How many vessels ahead of the one being worked on a pass asks for the
/// records: enough to cover a read from memory, few enough that they are
/// still in the cache when their turn comes.
constexpr std::size_t kPrefetchVesselsAhead = 3;

/// The bytes at the front of a vessel's object and of its core that the
/// passes of a step read (HostObjects.h keeps those fields first).
constexpr std::size_t kObjectStepBytes = 192;
constexpr std::size_t kCoreStepBytes = 320;

/// A hint that the `bytes` bytes from `address` will be read soon.
inline void PrefetchBytes(const void* address, std::size_t bytes) {
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::size_t kLine = 64;
    for (std::size_t at = 0; at < bytes; at += kLine) {
        __builtin_prefetch(static_cast<const char*>(address) + at);
    }
#else
    (void)address;
    (void)bytes;
#endif
}

/// Asks for the object's and core's step fields of the vessel `ahead`
/// places after `index` in the step order, when there is one.
inline void PrefetchStepRecords(const Universe& u, std::size_t index, std::size_t ahead = kPrefetchVesselsAhead) {
    if (index + ahead < u.stepOrder.size()) {
        const VesselEntry& entry = u.stepOrder[index + ahead];
        PrefetchBytes(entry.object, kObjectStepBytes);
        PrefetchBytes(entry.core, kCoreStepBytes);
    }
}

/// Asks, besides, for the start of the vessel's own object (its module's)
/// of the vessel one place nearer, whose core was asked for before: the
/// callbacks read it first.
inline void PrefetchCallbackRecords(const Universe& u, std::size_t index) {
    PrefetchStepRecords(u, index);
    const std::size_t nearer = index + kPrefetchVesselsAhead - 1;
    if (nearer < u.stepOrder.size() && InStep(u, u.stepOrder[nearer])) {
        PrefetchBytes(u.stepOrder[nearer].core->iface, 2 * 64);
    }
}

}  // namespace sim
