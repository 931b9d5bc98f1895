// The arrays of records of a definition as the text names them: one
// array of tables per record kind, in block order.
#pragma once

#include "DefinitionCheck.h"

#include <cstddef>
#include <string_view>

namespace tarnhull::deftext {

struct RecordArray {
    const char* key;        ///< the text's array of tables, e.g. "thruster"
    RecordKind kind;
};

constexpr RecordArray kRecordArrays[] = {
    {"propellant", RecordKind::Propellant}, {"thruster", RecordKind::Thruster},
    {"exhaust", RecordKind::Exhaust},       {"mesh", RecordKind::Mesh},
    {"anim", RecordKind::Anim},             {"vc", RecordKind::Vc},
    {"touchdownSet", RecordKind::TouchdownSet}, {"beacon", RecordKind::Beacon},
    {"dock", RecordKind::Dock},             {"crew", RecordKind::Crew},
    {"aero", RecordKind::Aero},
};

/// The text's key of a record kind ("thruster"); "" for the header.
inline const char* RecordArrayKey(RecordKind kind) {
    for (const RecordArray& a : kRecordArrays) {
        if (a.kind == kind) {
            return a.key;
        }
    }
    return "";
}

inline bool IsRecordArrayKey(std::string_view key) {
    for (const RecordArray& a : kRecordArrays) {
        if (key == a.key) {
            return true;
        }
    }
    return false;
}

/// Nested arrays of tables within a record.
constexpr const char* kComponentKey = "component";
constexpr const char* kMfdKey = "mfd";
/// An animation's group lists: an array of arrays of mesh group indices.
constexpr const char* kGroupListsKey = "groupLists";
/// The key of a record that changes a base's record.
constexpr const char* kIndexKey = "index";
/// Top-level keys that are no header field.
constexpr const char* kBaseKey = "base";
constexpr const char* kGapKey = "gap";
constexpr const char* kGeneratorKey = "generator";
constexpr const char* kBlobKey = "blob";

}  // namespace tarnhull::deftext
