/*
 * Tests the counts, array pointers and indices of a VesselDef against each other and gathers what
 * is broken instead of stopping at the first fault. CheckDefinition runs its passes in a fixed
 * order, header first, and each appends through a Problems wrapper to one shared vector, so the
 * order of the passes is the order of the report. A broken count does not end the check: the
 * passes walk an array just as far as Usable allows. Animations can also be checked one at a time
 * with CheckAnimation and their problems handed to the second CheckDefinition, which puts them in
 * the same place. DescribeProblem turns a problem into text.
 */
#include "DefinitionCheck.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

namespace tarnhull {

namespace {

/// Collects problems with their place.
class Problems {
public:
    // Keeps a reference, so the vector must outlive the wrapper, and problems already in it stay
    // in front.
    explicit Problems(std::vector<DefinitionProblem>& out) : out_(out) {}

    // For a field of the record itself. `element` is the place within an array field, and -1 means
    // the field as a whole.
    void Add(RecordKind record, int recordIndex, const char* field, std::int64_t value, std::string limit,
             int element = -1) {
        AddNested(record, recordIndex, NestedKind::None, -1, field, value, std::move(limit), element);
    }

    void AddNested(RecordKind record, int recordIndex, NestedKind nested, int nestedIndex, const char* field,
                   std::int64_t value, std::string limit, int element = -1) {
        // hasValue is not set here: a caller whose problem is a null pointer has no number to show
        // and clears it through Last() right after adding.
        DefinitionProblem p;
        p.record = record;
        p.recordIndex = recordIndex;
        p.nested = nested;
        p.nestedIndex = nestedIndex;
        p.field = field;
        p.element = element;
        p.value = value;
        p.limit = std::move(limit);
        out_.push_back(std::move(p));
    }

    /// The problem added last.
    DefinitionProblem& Last() { return out_.back(); }

private:
    std::vector<DefinitionProblem>& out_;
};

const char* const kAtLeastZero = "must be 0 or more";
const char* const kArrayMissing = "is above 0 but its array is missing (null)";

/// "must be in 0..name-1 (name = bound)".
std::string IndexBelow(const char* name, std::int64_t bound) {
    // A bound of 0 still prints as a range, "0..nMesh-1 (nMesh = 0)", which holds no index at all.
    return std::string("must be in 0..") + name + "-1 (" + name + " = " + std::to_string(bound) + ")";
}

/// The records an array holds as far as the module will walk it: none when
/// its count is not above 0 or the array is missing.
int Usable(std::int32_t count, const void* array) { return count > 0 && array != nullptr ? count : 0; }

/// Adds the problem of a count that CheckCount found broken.
void AddCountProblem(Problems& problems, RecordKind record, int recordIndex, const char* field, std::int32_t count) {
    // CheckCount lets just two causes through, so a count that is not negative can mean nothing
    // but a missing array.
    problems.Add(record, recordIndex, field, count, count < 0 ? kAtLeastZero : kArrayMissing);
}

/// Checks a count and, when `hasArray`, that its array is present. Called
/// for every animation: the test stays small enough to be inlined.
void CheckCount(Problems& problems, RecordKind record, int recordIndex, const char* field, std::int32_t count,
                const void* array, bool hasArray) {
    // A count of 0 may go with a null array. A negative count is a problem whether or not there is
    // an array.
    if (count < 0 || (hasArray && count > 0 && array == nullptr)) {
        AddCountProblem(problems, record, recordIndex, field, count);
    }
}

void CheckHeader(Problems& problems, const VesselDef& def) {
    const VesselDefHeader& h = def.header;
    const DefTables& t = def.tables;
    struct Count {
        const char* name;
        const void* array;
        std::int32_t value;
        bool hasArray;
    };
    // nThrusterGroup has no array behind it, since groups are just numbers that thrusters name;
    // hasArray = false keeps its null from counting as a missing array.
    const Count counts[] = {
        {"nPropellant", t.propellant, h.nPropellant, true},
        {"nThruster", t.thrusters, h.nThruster, true},
        {"nThrusterGroup", nullptr, h.nThrusterGroup, false},
        {"nExhaust", t.exhausts, h.nExhaust, true},
        {"nMesh", t.meshes, h.nMesh, true},
        {"nAnim", t.anims, h.nAnim, true},
        {"nVc", t.vcs, h.nVc, true},
        {"nTouchdownSet", t.touchdownSets, h.nTouchdownSet, true},
        {"nBeacon", t.beacons, h.nBeacon, true},
        {"nDock", t.docks, h.nDock, true},
        {"nCrew", t.crew, h.nCrew, true},
        {"nAero", t.aero, h.nAero, true},
    };
    for (const Count& c : counts) {
        CheckCount(problems, RecordKind::Header, -1, c.name, c.value, c.array, c.hasArray);
    }
    // A negative count was caught in the loop above; this is the upper end. A group numbered
    // kNoGroup could never be used, because CheckThrusters takes that value as an empty place
    // before it tests the range.
    if (h.nThrusterGroup > kMaxThrusterGroups) {
        problems.Add(RecordKind::Header, -1, "nThrusterGroup", h.nThrusterGroup,
                     "must be at most " + std::to_string(kMaxThrusterGroups) +
                         " (9999 marks a place without a group)");
    }
}

void CheckThrusters(Problems& problems, const VesselDef& def) {
    const VesselDefHeader& h = def.header;
    // The bounds come from the header's counts, not from Usable. With nPropellant = 3 and no
    // propellant array, a thruster naming propellant 2 adds no problem of its own; the missing
    // array is told once, by CheckHeader.
    const std::int64_t nPropellant = IndexBound(h.nPropellant);
    const std::int64_t nGroups = IndexBound(h.nThrusterGroup);
    const int n = Usable(h.nThruster, def.tables.thrusters);
    for (int i = 0; i < n; ++i) {
        const ThrusterDef& thruster = def.tables.thrusters[i];
        if (!IndexInRange(thruster.propellant, nPropellant)) {
            problems.Add(RecordKind::Thruster, i, "propellant", thruster.propellant,
                         IndexBelow("nPropellant", nPropellant));
        }
        for (int k = 0; k < kThrusterGroupSlots; ++k) {
            const std::int32_t g = thruster.groups[k];
            // Must come before the range test, which would otherwise refuse the mark, and before
            // the repeat test, since several places may be empty.
            if (g == kNoGroup) {
                continue;
            }
            if (!IndexInRange(g, nGroups)) {
                problems.Add(RecordKind::Thruster, i, "groups", g,
                             "must be 9999 or in 0..nThrusterGroup-1 (nThrusterGroup = " +
                                 std::to_string(nGroups) + ")",
                             k);
                // A group out of range is reported for its range alone. With 4 groups, the number
                // 12 in two places gives two range problems and no repeat.
                continue;
            }
            // Looks back at earlier places, so the first use of a group is accepted and each later
            // one is reported. For groups 0, 3, 3, 3 the places 2 and 3 are problems, and both
            // messages point at groups[1], because the search stops at the first match.
            for (int j = 0; j < k; ++j) {
                if (thruster.groups[j] == g) {
                    problems.Add(RecordKind::Thruster, i, "groups", g,
                                 "must not repeat a group (groups[" + std::to_string(j) + "] names it already)",
                                 k);
                    break;
                }
            }
        }
    }
}

void CheckExhausts(Problems& problems, const VesselDef& def) {
    const VesselDefHeader& h = def.header;
    const std::int64_t nThruster = IndexBound(h.nThruster);
    const int n = Usable(h.nExhaust, def.tables.exhausts);
    for (int i = 0; i < n; ++i) {
        const ExhaustDef& exhaust = def.tables.exhausts[i];
        // The thruster index matters for these two kinds; in an exhaust of another kind it may
        // hold any value without a problem.
        const bool addsFlame = exhaust.kind == kExhaustAtThruster || exhaust.kind == kExhaustAtPos;
        if (addsFlame && !IndexInRange(exhaust.thruster, nThruster)) {
            problems.Add(RecordKind::Exhaust, i, "thruster", exhaust.thruster,
                         IndexBelow("nThruster", nThruster));
        }
    }
}

/// True when every one of the `n` components is within its limits
/// (ComponentWithinLimits): a sound animation, the common case, costs a
/// glance at each component, and only one with a problem is walked again to
/// name it.
bool ComponentsWithinLimits(const AnimComponentDef* components, int n, std::int64_t nGroupLists,
                            std::int64_t nMesh) {
    // With n = 0 the answer is true and `components` is not touched, so it may be null then.
    bool within = true;
    for (int c = 0; c < n; ++c) {
        within &= ComponentWithinLimits(components[c], nGroupLists, nMesh);
    }
    return within;
}

/// The problems of animation `i`, an animation CheckAnims walks; its
/// components are walked unless `tested` says they are all within limits.
void CheckAnim(Problems& problems, const VesselDef& def, int i) {
    const std::int64_t nMesh = IndexBound(def.header.nMesh);
    const AnimDef& anim = def.tables.anims[i];
    CheckCount(problems, RecordKind::Anim, i, "nGroupLists", anim.nGroupLists, anim.groupLists, true);
    const int nLists = Usable(anim.nGroupLists, anim.groupLists);
    for (int k = 0; k < nLists; ++k) {
        // The array of lists being present is not enough: each entry is itself a pointer and is
        // tested separately.
        if (anim.groupLists[k] == nullptr) {
            problems.AddNested(RecordKind::Anim, i, NestedKind::GroupList, k, "groupLists", 0,
                               "must point at the group list (null)");
            problems.Last().hasValue = false;
        }
    }
    CheckCount(problems, RecordKind::Anim, i, "nComponents", anim.nComponents, anim.components, true);
    const int nComponents = Usable(anim.nComponents, anim.components);
    const std::int64_t nGroupLists = IndexBound(anim.nGroupLists);
    // The loop below must name the same limits that ComponentWithinLimits tests. A limit added
    // just to the loop is not reached when this test passes, and one added just to the test leaves
    // the loop with nothing to report.
    if (ComponentsWithinLimits(anim.components, nComponents, nGroupLists, nMesh)) {
        return;
    }
    for (int c = 0; c < nComponents; ++c) {
        const AnimComponentDef& component = anim.components[c];
        if (!KnownComponentKind(component.kind)) {
            problems.AddNested(RecordKind::Anim, i, NestedKind::Component, c, "kind", component.kind,
                               "must be 0 (rotation), 1 (translation) or 2 (scaling)");
        }
        // Group lists belong to the animation, so the bound is its own count, while meshes are
        // counted for the whole vessel. In an animation with 2 lists, groupList 2 is a problem
        // even if another animation has 5. The three tests are independent, so one component can
        // yield three problems.
        if (!IndexInRange(component.groupList, nGroupLists)) {
            problems.AddNested(RecordKind::Anim, i, NestedKind::Component, c, "groupList", component.groupList,
                               IndexBelow("nGroupLists", nGroupLists));
        }
        if (!IndexInRange(component.mesh, nMesh)) {
            problems.AddNested(RecordKind::Anim, i, NestedKind::Component, c, "mesh", component.mesh,
                               IndexBelow("nMesh", nMesh));
        }
    }
}

void CheckAnims(Problems& problems, const VesselDef& def) {
    const int n = Usable(def.header.nAnim, def.tables.anims);
    for (int i = 0; i < n; ++i) {
        CheckAnim(problems, def, i);
    }
}

void CheckVcs(Problems& problems, const VesselDef& def) {
    const int n = Usable(def.header.nVc, def.tables.vcs);
    for (int i = 0; i < n; ++i) {
        const VcDef& vc = def.tables.vcs[i];
        // Just the count and the presence of the array are tested; the MFD entries themselves are
        // not looked at.
        CheckCount(problems, RecordKind::Vc, i, "nMfd", vc.nMfd, vc.mfds, true);
    }
}

void CheckBeacons(Problems& problems, const VesselDef& def) {
    const int n = Usable(def.header.nBeacon, def.tables.beacons);
    for (int i = 0; i < n; ++i) {
        const BeaconDef& beacon = def.tables.beacons[i];
        // Position and colour are reached through pointers and tested apart, so a beacon lacking
        // both gives two problems.
        if (beacon.spec.pos == nullptr) {
            problems.Add(RecordKind::Beacon, i, "spec.pos", 0, "must point at the beacon's position (null)");
            problems.Last().hasValue = false;
        }
        if (beacon.spec.col == nullptr) {
            problems.Add(RecordKind::Beacon, i, "spec.col", 0, "must point at the beacon's colour (null)");
            problems.Last().hasValue = false;
        }
    }
}

void CheckAero(Problems& problems, const VesselDef& def) {
    const std::int64_t nAnim = IndexBound(def.header.nAnim);
    const int n = Usable(def.header.nAero, def.tables.aero);
    for (int i = 0; i < n; ++i) {
        const AeroDef& aero = def.tables.aero[i];
        const bool readsAnim = aero.kind == kAeroControlSurface || aero.kind == kAeroDragElement;
        // kNoAnim is let through before the range test. With nAnim = 2 the values -1, 0 and 1 pass
        // and 2 is a problem; elements of other kinds are not tested.
        if (readsAnim && aero.anim != kNoAnim && !IndexInRange(aero.anim, nAnim)) {
            problems.Add(RecordKind::Aero, i, "anim", aero.anim,
                         "must be -1 or in 0..nAnim-1 (nAnim = " + std::to_string(nAnim) + ")");
        }
    }
}

}  // namespace

const char* NestedKindName(NestedKind kind) {
    switch (kind) {
    case NestedKind::GroupList:
        return "group list";
    case NestedKind::Component:
        return "component";
    case NestedKind::Mfd:
        return "MFD entry";
    case NestedKind::None:
        break;
    }
    return "";
}

// An empty result means that every pass was satisfied.
std::vector<DefinitionProblem> CheckDefinition(const VesselDef& def) {
    std::vector<DefinitionProblem> found;
    Problems problems(found);
    CheckHeader(problems, def);
    CheckThrusters(problems, def);
    CheckExhausts(problems, def);
    CheckAnims(problems, def);
    CheckVcs(problems, def);
    CheckBeacons(problems, def);
    CheckAero(problems, def);
    return found;
}

// Appends to `out` without clearing it. An index outside the usable animations adds nothing; the
// broken count or missing array behind it is for CheckHeader to report.
void CheckAnimation(const VesselDef& def, int index, std::vector<DefinitionProblem>& out) {
    if (index >= 0 && index < Usable(def.header.nAnim, def.tables.anims)) {
        Problems problems(out);
        CheckAnim(problems, def, index);
    }
}

// Does not look at the animations itself. The result equals that of the other overload when
// `animProblems` holds what CheckAnimation found for each animation, in ascending order. The
// vector is empty on return.
std::vector<DefinitionProblem> CheckDefinition(const VesselDef& def, std::vector<DefinitionProblem>& animProblems) {
    std::vector<DefinitionProblem> found;
    Problems problems(found);
    CheckHeader(problems, def);
    CheckThrusters(problems, def);
    CheckExhausts(problems, def);
    // The animation problems must go in here, before the cockpit positions, to keep the report's
    // order. The swap spares moving them one by one; `problems` refers to the vector `found`
    // itself, not to its storage, so later passes still append correctly.
    if (found.empty()) {
        found.swap(animProblems);
    } else {
        found.insert(found.end(), std::make_move_iterator(animProblems.begin()),
                     std::make_move_iterator(animProblems.end()));
    }
    // After the insert the elements are still there but moved from, so they are dropped.
    animProblems.clear();
    CheckVcs(problems, def);
    CheckBeacons(problems, def);
    CheckAero(problems, def);
    return found;
}

const char* RecordKindName(RecordKind kind) {
    switch (kind) {
    case RecordKind::Header:
        return "header";
    case RecordKind::Propellant:
        return "propellant entry";
    case RecordKind::Thruster:
        return "thruster";
    case RecordKind::Exhaust:
        return "exhaust";
    case RecordKind::Mesh:
        return "mesh";
    case RecordKind::Anim:
        return "animation";
    case RecordKind::Vc:
        return "cockpit position";
    case RecordKind::TouchdownSet:
        return "touchdown set";
    case RecordKind::Beacon:
        return "beacon";
    case RecordKind::Dock:
        return "dock";
    case RecordKind::Crew:
        return "crew record";
    case RecordKind::Aero:
        return "aerodynamic element";
    case RecordKind::Blob:
        return "blob";
    }
    return "record";
}

// Component 1 of animation 0 with mesh 5 where nMesh is 4 reads "animation 0, component 1: mesh is
// 5: must be in 0..nMesh-1 (nMesh = 4)". The header has recordIndex -1 and so gets no number.
std::string DescribeProblem(const DefinitionProblem& problem) {
    std::string text = RecordKindName(problem.record);
    if (problem.recordIndex >= 0) {
        text += " " + std::to_string(problem.recordIndex);
    }
    if (problem.nested != NestedKind::None) {
        text += std::string(", ") + NestedKindName(problem.nested) + " " + std::to_string(problem.nestedIndex);
    }
    text += ": ";
    text += problem.field;
    if (problem.element >= 0) {
        text += "[" + std::to_string(problem.element) + "]";
    }
    // Without a value the limit follows the field name directly, as in "beacon 0: spec.pos must
    // point at the beacon's position (null)", so a limit has to start with a verb.
    if (problem.hasValue) {
        text += " is " + std::to_string(problem.value) + ":";
    }
    text += " " + problem.limit;
    return text;
}

}  // namespace tarnhull
