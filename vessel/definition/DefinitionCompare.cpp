/*
 * Decides whether two definitions match by walking both in step and stopping at the first
 * difference. The kinds are compared first, and a static definition then goes through its gap, its
 * header and its tables. The order matters: each record that carries counts is compared before the
 * arrays those counts size, so one side's count can bound the reads on both. Fields are compared
 * through the same Visit functions the decoder reads with.
 */
#include "DefinitionCompare.h"

#include "FieldIo.h"
#include "RecordFields.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tarnhull {

namespace {

// Compares `n` records pairwise; the caller must already know that both arrays hold `n`. With `n`
// at 0 neither pointer is read, so the array of an empty table may be null. Since values compare
// bit for bit, 0.0 and -0.0 differ, while two NaNs with the same bits agree.
template <class T, class Visit>
bool SameRecords(const T* a, const T* b, std::int32_t n, Visit visit) {
    FieldsEqual eq;
    for (std::int32_t i = 0; i < n && eq.equal; ++i) {
        visit(eq, a[i], b[i]);
    }
    return eq.equal;
}

// Needs equal nGroupLists in `a` and `b`, which SameAnims establishes first.
bool SameGroupLists(const AnimDef& a, const AnimDef& b) {
    for (std::int32_t k = 0; k < a.nGroupLists; ++k) {
        const std::uint32_t* x = a.groupLists[k];
        const std::uint32_t* y = b.groupLists[k];
        // Word 0 of a list is its index count, so {2, 5, 7} spans x[0] + 1 = 3 words. Passing both
        // ends makes lists of unequal length differ without reading past the shorter one.
        if (!std::equal(x, x + x[0] + 1, y, y + y[0] + 1)) {
            return false;
        }
    }
    return true;
}

bool SameAnims(const VesselDef& a, const VesselDef& b) {
    for (std::int32_t i = 0; i < a.header.nAnim; ++i) {
        const AnimDef& x = a.tables.anims[i];
        const AnimDef& y = b.tables.anims[i];
        FieldsEqual eq;
        VisitAnimFields(eq, x, y);
        // The order of these tests is needed: equal fields mean equal nGroupLists and nComponents,
        // which bound the two walks that follow.
        if (!eq.equal || !SameGroupLists(x, y) ||
            !SameRecords(x.components, y.components, x.nComponents,
                         [](FieldsEqual& v, const AnimComponentDef& p, const AnimComponentDef& q) {
                             // The file image leaves out the transform and component pointers,
                             // which may differ between equal definitions.
                             const ComponentImage m = ImageOf(p);
                             const ComponentImage n = ImageOf(q);
                             VisitComponentFields(v, m, n);
                         })) {
            return false;
        }
    }
    return true;
}

bool SameVcs(const VesselDef& a, const VesselDef& b) {
    for (std::int32_t i = 0; i < a.header.nVc; ++i) {
        const VcDef& x = a.tables.vcs[i];
        const VcDef& y = b.tables.vcs[i];
        FieldsEqual eq;
        VisitVcFields(eq, x, y);
        // nMfd is among the fields just compared, so x.nMfd holds for y.mfds too.
        if (!eq.equal || !SameRecords(x.mfds, y.mfds, x.nMfd, [](FieldsEqual& v, const VcMfdDef& p, const VcMfdDef& q) {
                VisitVcMfdFields(v, p, q);
            })) {
            return false;
        }
    }
    return true;
}

bool SameBeacons(const VesselDefinition& a, const VesselDefinition& b) {
    const std::int32_t n = a.Def().header.nBeacon;
    const auto& wa = a.Extras().beacons;
    const auto& wb = b.Extras().beacons;
    // With equal sizes, an index lacking file words lacks them on both sides. For 3 beacons and 1
    // entry each, beacons 1 and 2 compare `none` with `none`.
    if (wa.size() != wb.size()) {
        return false;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const BeaconDef& x = a.Def().tables.beacons[i];
        const BeaconDef& y = b.Def().tables.beacons[i];
        const BeaconFileWords none{};
        const auto k = static_cast<std::size_t>(i);
        const BeaconImage<const BeaconDef, const BeaconFileWords> p{x, k < wa.size() ? wa[k] : none};
        const BeaconImage<const BeaconDef, const BeaconFileWords> q{y, k < wb.size() ? wb[k] : none};
        FieldsEqual eq;
        VisitBeaconFields(eq, p, q);
        // spec.active is a bool held apart from the file word: words 1 and 2 both decode to true
        // yet differ as words, and without file words only this test sees a difference.
        if (!eq.equal || x.spec.active != y.spec.active) {
            return false;
        }
    }
    return true;
}

bool SameStatic(const VesselDefinition& da, const VesselDefinition& db) {
    const VesselDef& a = da.Def();
    const VesselDef& b = db.Def();
    FieldsEqual eq;
    VisitHeaderFields(eq, a.header, b.header);
    if (!eq.equal) {
        return false;
    }
    // Equal headers: equal counts, so every array below has as many records.
    const DefTables& x = a.tables;
    const DefTables& y = b.tables;
    const VesselDefHeader& h = a.header;
    return SameRecords(x.propellant, y.propellant, h.nPropellant,
                       [](FieldsEqual& v, const double& p, const double& q) { v("maxMass", p, q); }) &&
           SameRecords(x.thrusters, y.thrusters, h.nThruster,
                       [](FieldsEqual& v, const ThrusterDef& p, const ThrusterDef& q) { VisitThrusterFields(v, p, q); }) &&
           SameRecords(x.exhausts, y.exhausts, h.nExhaust,
                       [](FieldsEqual& v, const ExhaustDef& p, const ExhaustDef& q) { VisitExhaustFields(v, p, q); }) &&
           SameRecords(x.meshes, y.meshes, h.nMesh,
                       [](FieldsEqual& v, const MeshDef& p, const MeshDef& q) { VisitMeshFields(v, p, q); }) &&
           SameAnims(a, b) && SameVcs(a, b) &&
           SameRecords(x.touchdownSets, y.touchdownSets, h.nTouchdownSet,
                       [](FieldsEqual& v, const TouchdownSet& p, const TouchdownSet& q) {
                           VisitTouchdownSetFields(v, p, q);
                       }) &&
           SameBeacons(da, db) &&
           SameRecords(x.docks, y.docks, h.nDock,
                       [](FieldsEqual& v, const DockDef& p, const DockDef& q) { VisitDockFields(v, p, q); }) &&
           SameRecords(x.crew, y.crew, h.nCrew,
                       [](FieldsEqual& v, const CrewDef& p, const CrewDef& q) {
                           const CrewImage m = ImageOf(p);
                           const CrewImage n = ImageOf(q);
                           VisitCrewFields(v, m, n);
                       }) &&
           SameRecords(x.aero, y.aero, h.nAero,
                       [](FieldsEqual& v, const AeroDef& p, const AeroDef& q) { VisitAeroFields(v, p, q); });
}

}  // namespace

bool SameDefinition(const VesselDefinition& a, const VesselDefinition& b) {
    if (a.Kind() != b.Kind()) {
        return false;
    }
    switch (a.Kind()) {
    case BlockKind::None:
        return true;
    case BlockKind::Generator: {
        const DefTables& x = a.Def().tables;
        const DefTables& y = b.Def().tables;
        // The size test must come first, as std::equal gets no end for y.blob and would read
        // x.blobSize bytes from it.
        return x.blobSize == y.blobSize && std::equal(x.blob, x.blob + x.blobSize, y.blob) &&
               a.Extras().gap == b.Extras().gap;
    }
    case BlockKind::Static:
        return a.Extras().gap == b.Extras().gap && SameStatic(a, b);
    }
    // Reached only if Kind() yields a value outside the three enumerators.
    return false;
}

}  // namespace tarnhull
