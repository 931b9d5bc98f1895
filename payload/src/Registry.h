// The process-wide table of registered carriers.
#pragma once

#include "ManagerRecord.h"

namespace holdrix {

/// Number of carriers the library can hold at once.
constexpr int kRegistrySize = kHoldrixMaxCarriers;

struct RegistryEntry {
    VESSEL* vessel;          ///< null marks a free entry
    ManagerRecord* record;   ///< owned; stale while the entry is free
};

/// The record of the first entry holding `vessel`, or null.
ManagerRecord* FindRecord(const VESSEL* vessel);
/// Index of the first entry holding `vessel`, or -1.
int FindEntry(const VESSEL* vessel);
/// Read access to the table, for tests and the editor page.
const RegistryEntry& EntryAt(int index);

}  // namespace holdrix
