// The limits the module relies on when it builds vessels from a definition,
// checked in one place: for a decoded block (the decoder refuses any
// definition with a problem) and for a definition the generator library
// filled in memory.
//
// A limit applies where the module reads the field:
// - every count 0 or more (header counts, nGroupLists, nComponents, nMfd),
//   and an array present (not null) when its count is above 0;
// - nThrusterGroup at most 9999: 9999 marks "no group", so no higher group
//   can be named, and it bounds what each vessel reserves for its groups;
// - ThrusterDef: propellant in 0..nPropellant-1; each groups entry 9999 or
//   in 0..nThrusterGroup-1; no group named twice by one thruster;
// - ExhaustDef: thruster in 0..nThruster-1, for kinds 0 and 1 only (other
//   kinds add no flame and never read it);
// - AnimComponentDef: kind 0, 1 or 2 (a component of another kind could
//   not be built); groupList in 0..nGroupLists-1 of its animation; mesh
//   below nMesh;
// - AeroDef: anim -1 or in 0..nAnim-1, for control surfaces and drag
//   elements only (an airfoil and other kinds never read it);
// - BeaconDef: spec.pos and spec.col not null (the host reads through them).
#pragma once

#include "TarnhullDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnhull {

/// The kind of record a problem lies in.
enum class RecordKind {
    Header,
    Propellant,
    Thruster,
    Exhaust,
    Mesh,
    Anim,
    Vc,
    TouchdownSet,
    Beacon,
    Dock,
    Crew,
    Aero,
    Blob
};

/// What within a record a problem lies in, when it is nested.
enum class NestedKind { None, GroupList, Component, Mfd };

/// One broken limit, with its place.
struct DefinitionProblem {
    RecordKind record = RecordKind::Header;
    /// Index of the record in its array; -1 for the header and the blob.
    int recordIndex = -1;
    NestedKind nested = NestedKind::None;
    /// Index of the group list, component or MFD entry; -1 when not nested.
    int nestedIndex = -1;
    /// Field name as in the layout header, e.g. "propellant", "groups".
    const char* field = "";
    /// Index within an array field (groups[element]); -1 otherwise.
    int element = -1;
    /// The value found, when hasValue (a record cut short or a missing
    /// pointer has none).
    std::int64_t value = 0;
    bool hasValue = true;
    /// The limit in words, e.g. "must be below nPropellant (2)".
    std::string limit;
};

/// Every problem of `def`, in record order; empty when the module may use
/// it. Reads only through the counts and pointers of `def` that the checks
/// before have found sound.
std::vector<DefinitionProblem> CheckDefinition(const VesselDef& def);

/// A count that bounds indices: the count, or 0 when it is negative.
inline std::int64_t IndexBound(std::int32_t count) { return count > 0 ? count : 0; }

/// True when `index` lies in 0..bound-1.
inline bool IndexInRange(std::int64_t index, std::int64_t bound) { return index >= 0 && index < bound; }

/// True for the component kinds the module builds: 0, 1 and 2.
inline bool KnownComponentKind(std::int32_t kind) {
    return kind == kComponentRotate || kind == kComponentTranslate || kind == kComponentScale;
}

/// True when `component`, of an animation whose group lists give the bound
/// `nGroupLists` in a definition whose meshes give `nMesh` (IndexBound of
/// the counts), is within every limit CheckAnimation tests of a component.
/// The tests are combined without a branch between them.
inline bool ComponentWithinLimits(const AnimComponentDef& component, std::int64_t nGroupLists, std::int64_t nMesh) {
    const int known = static_cast<int>(KnownComponentKind(component.kind));
    const int inList = static_cast<int>(IndexInRange(component.groupList, nGroupLists));
    const int inMesh = static_cast<int>(IndexInRange(component.mesh, nMesh));
    return (known & inList & inMesh) != 0;
}

/// Appends to `out` the problems of animation `index` of `def`, as
/// CheckDefinition lists them; nothing for an animation CheckDefinition
/// does not walk. A reader may check each animation while its records are
/// at hand.
void CheckAnimation(const VesselDef& def, int index, std::vector<DefinitionProblem>& out);

/// CheckDefinition of `def` with the animations' problems found already:
/// `animProblems` holds what CheckAnimation found for every animation, in
/// order, and is taken (left empty). The same problems in the same order as
/// CheckDefinition(def).
std::vector<DefinitionProblem> CheckDefinition(const VesselDef& def, std::vector<DefinitionProblem>& animProblems);

/// The name of a record kind, as a message shows it ("thruster").
const char* RecordKindName(RecordKind kind);

/// The name of a nested kind, as a message shows it ("component"); empty
/// for None.
const char* NestedKindName(NestedKind kind);

/// One line naming the place, field, value and limit, e.g.
/// "thruster 2: groups[3] is 12: must be 9999 or below nThrusterGroup (4)".
std::string DescribeProblem(const DefinitionProblem& problem);

}  // namespace tarnhull
