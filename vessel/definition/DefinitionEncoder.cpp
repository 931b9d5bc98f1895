/*
 * Turns a definition held in memory back into block bytes. EncodeBlock picks the encoder by kind.
 * For a static definition, StaticBodySize first walks the tables to add up the exact length and to
 * find missing arrays, then WriteStaticBody walks them again in the same order and fills a buffer
 * of that length. The two walks must stay in step, because the writer has no bounds check of its
 * own. A generator block is just a length, the blob and the gap. Both encoders finish with
 * AppendTail and report failure as an empty vector.
 */
#include "DefinitionEncoder.h"

#include "BlockLocation.h"
#include "FieldIo.h"
#include "LittleEndian.h"
#include "RecordFields.h"
#include "TarnhullDefinition.h"

#include <cstddef>
#include <cstdint>

namespace tarnhull {

namespace {

// A negative count adds no bytes, which matches the signed write loops: they run zero times for
// it, while the header still stores the negative value.
std::uint64_t CountOf(std::int32_t n) { return n > 0 ? static_cast<std::uint64_t>(n) : 0; }

/// Bytes of the body (everything before the trailing words), or 0 when an
/// array with a positive count is missing.
std::uint64_t StaticBodySize(const VesselDef& def, const DefinitionExtras& extras) {
    const VesselDefHeader& h = def.header;
    const DefTables& t = def.tables;
    // Null is acceptable for a count of 0 or below, since nothing will be read through the
    // pointer.
    const auto present = [](std::int32_t n, const void* array) { return n <= 0 || array != nullptr; };
    // nThrusterGroup is not checked here because it has no array in the body; it is written only
    // as a header field.
    if (!present(h.nPropellant, t.propellant) || !present(h.nThruster, t.thrusters) ||
        !present(h.nExhaust, t.exhausts) || !present(h.nMesh, t.meshes) || !present(h.nAnim, t.anims) ||
        !present(h.nVc, t.vcs) || !present(h.nTouchdownSet, t.touchdownSets) || !present(h.nBeacon, t.beacons) ||
        !present(h.nDock, t.docks) || !present(h.nCrew, t.crew) || !present(h.nAero, t.aero)) {
        return 0;
    }
    // The sum is kept in 64 bits so that large counts give a large total for EncodeStaticBlock to
    // refuse, even where size_t has 32 bits.
    std::uint64_t size = kHeaderFileSize + CountOf(h.nPropellant) * kPropellantFileSize +
                         CountOf(h.nThruster) * kThrusterFileSize + CountOf(h.nExhaust) * kExhaustFileSize +
                         CountOf(h.nMesh) * kMeshFileSize;
    for (std::uint64_t i = 0; i < CountOf(h.nAnim); ++i) {
        const AnimDef& anim = t.anims[i];
        if (!present(anim.nGroupLists, anim.groupLists) || !present(anim.nComponents, anim.components)) {
            return 0;
        }
        size += kAnimFileSize + CountOf(anim.nComponents) * kComponentFileSize;
        for (std::uint64_t k = 0; k < CountOf(anim.nGroupLists); ++k) {
            if (anim.groupLists[k] == nullptr) {
                return 0;
            }
            // Word 0 of a list is its length, not counting itself: a list starting with 3 takes 4
            // words. Widening comes before the + 1, since 0xFFFFFFFF + 1 would wrap to 0 in 32
            // bits and hide a huge list.
            size += (static_cast<std::uint64_t>(anim.groupLists[k][0]) + 1) * kGroupIndexFileSize;
        }
    }
    for (std::uint64_t i = 0; i < CountOf(h.nVc); ++i) {
        const VcDef& vc = t.vcs[i];
        if (!present(vc.nMfd, vc.mfds)) {
            return 0;
        }
        size += kVcFileSize + CountOf(vc.nMfd) * kVcMfdFileSize;
    }
    size += CountOf(h.nTouchdownSet) * kTouchdownSetFileSize + CountOf(h.nBeacon) * kBeaconFileSize +
            CountOf(h.nDock) * kDockFileSize + CountOf(h.nCrew) * kCrewFileSize + CountOf(h.nAero) * kAeroFileSize;
    return size + extras.gap.size();
}

/// Writes `n` records with `visit(writer, record)`, advancing `w`.
template <class T, class Visit>
void WriteRecords(FieldWriter& w, const T* records, std::int32_t n, Visit visit) {
    for (std::int32_t i = 0; i < n; ++i) {
        visit(w, records[i]);
    }
}

/// The beacon's file words as they will be written: the active byte as
/// kept while it agrees with spec.active.
BeaconFileWords WordsToWrite(const BeaconDef& beacon, const DefinitionExtras& extras, std::size_t i) {
    BeaconFileWords words = i < extras.beacons.size() ? extras.beacons[i] : BeaconFileWords{};
    // The file byte may be any value, the flag only true or false. A kept 2 with the flag set is
    // written as 2, so the block round-trips; with the flag cleared it becomes 0, so an edit of
    // the flag wins over the kept byte.
    if ((words.active != 0) != beacon.spec.active) {
        words.active = beacon.spec.active ? 1 : 0;
    }
    return words;
}

// Needs a definition that StaticBodySize has accepted: pointers are followed without a null check,
// and `w` must have room for exactly that many bytes. A record added here must be added to the
// size as well.
void WriteStaticBody(const VesselDef& def, const DefinitionExtras& extras, FieldWriter& w) {
    const VesselDefHeader& h = def.header;
    const DefTables& t = def.tables;
    VisitHeaderFields(w, h);
    // A propellant record is a single double, so it has no field list of its own in
    // RecordFields.h.
    WriteRecords(w, t.propellant, h.nPropellant, [](FieldWriter& v, const double& m) { v("maxMass", m); });
    WriteRecords(w, t.thrusters, h.nThruster, [](FieldWriter& v, const ThrusterDef& x) { VisitThrusterFields(v, x); });
    WriteRecords(w, t.exhausts, h.nExhaust, [](FieldWriter& v, const ExhaustDef& x) { VisitExhaustFields(v, x); });
    WriteRecords(w, t.meshes, h.nMesh, [](FieldWriter& v, const MeshDef& x) { VisitMeshFields(v, x); });
    for (std::int32_t i = 0; i < h.nAnim; ++i) {
        const AnimDef& anim = t.anims[i];
        VisitAnimFields(w, anim);
        // Group lists vary in length and sit between their animation's record and its components,
        // so animations cannot go through one WriteRecords call.
        for (std::int32_t k = 0; k < anim.nGroupLists; ++k) {
            const std::uint32_t* words = anim.groupLists[k];
            // The bound is inclusive because words[0] is written too. A length of 0xFFFFFFFF would
            // keep this loop from ending, but such a list exceeds kMaxBodySize and is refused
            // before writing starts.
            for (std::uint32_t j = 0; j <= words[0]; ++j) {
                w("groupList", words[j]);
            }
        }
        WriteRecords(w, anim.components, anim.nComponents,
                     [](FieldWriter& v, const AnimComponentDef& x) {
                         // The record is packed on 4, so its doubles cannot be bound to the
                         // visitor's references; an aligned copy is visited instead.
                         const ComponentImage m = ImageOf(x);
                         VisitComponentFields(v, m);
                     });
    }
    for (std::int32_t i = 0; i < h.nVc; ++i) {
        const VcDef& vc = t.vcs[i];
        VisitVcFields(w, vc);
        WriteRecords(w, vc.mfds, vc.nMfd, [](FieldWriter& v, const VcMfdDef& x) { VisitVcMfdFields(v, x); });
    }
    WriteRecords(w, t.touchdownSets, h.nTouchdownSet,
                 [](FieldWriter& v, const TouchdownSet& x) { VisitTouchdownSetFields(v, x); });
    for (std::int32_t i = 0; i < h.nBeacon; ++i) {
        const BeaconDef& beacon = t.beacons[i];
        const BeaconFileWords words = WordsToWrite(beacon, extras, static_cast<std::size_t>(i));
        // The image only refers to the record and to `words`, so both have to outlive the visit.
        const BeaconImage<const BeaconDef, const BeaconFileWords> b{beacon, words};
        VisitBeaconFields(w, b);
    }
    WriteRecords(w, t.docks, h.nDock, [](FieldWriter& v, const DockDef& x) { VisitDockFields(v, x); });
    WriteRecords(w, t.crew, h.nCrew, [](FieldWriter& v, const CrewDef& x) {
        const CrewImage m = ImageOf(x);
        VisitCrewFields(v, m);
    });
    WriteRecords(w, t.aero, h.nAero, [](FieldWriter& v, const AeroDef& x) { VisitAeroFields(v, x); });
    // The gap goes last, directly before the trailing words.
    for (const std::uint8_t byte : extras.gap) {
        w("gap", byte);
    }
}

/// Largest body whose tailSize (body + magic) fits a u32.
constexpr std::uint64_t kMaxBodySize = UINT32_MAX - 4;

}  // namespace

std::vector<std::uint8_t> EncodeStaticBlock(const VesselDef& def, const DefinitionExtras& extras) {
    const std::uint64_t bodySize = StaticBodySize(def, extras);
    // A real body holds at least the header, so 0 can only mean a missing array. The last test
    // keeps the body plus tail within size_t.
    if (bodySize == 0 || bodySize > kMaxBodySize || bodySize > SIZE_MAX - kTailFileSize) {
        return {};
    }
    std::vector<std::uint8_t> block(static_cast<std::size_t>(bodySize));
    // Reserving the tail's room before the writer takes its pointer means that no reallocation can
    // leave that pointer dangling, and AppendTail need not move the body.
    block.reserve(block.size() + kTailFileSize);
    FieldWriter w{block.data()};
    WriteStaticBody(def, extras, w);
    AppendTail(block, VDEF_MAGIC);
    return block;
}

std::vector<std::uint8_t> EncodeGeneratorBlock(const std::uint8_t* blob, std::uint32_t blobSize,
                                               const std::vector<std::uint8_t>& gap) {
    // Widened first so that a blobSize near the u32 limit cannot wrap. A blob of 10 bytes with a
    // gap of 3 gives a body of 17 and, with the magic counted, a tailSize of 21.
    const std::uint64_t bodySize = 4 + static_cast<std::uint64_t>(blobSize) + gap.size();
    // A null blob is accepted when its size is 0; the insert below then copies an empty range.
    if ((blob == nullptr && blobSize != 0) || bodySize > kMaxBodySize || bodySize > SIZE_MAX - kTailFileSize) {
        return {};
    }
    std::vector<std::uint8_t> block;
    block.reserve(static_cast<std::size_t>(bodySize) + kTailFileSize);
    block.resize(4);
    StoreU32(block.data(), blobSize);
    block.insert(block.end(), blob, blob + blobSize);
    block.insert(block.end(), gap.begin(), gap.end());
    AppendTail(block, VGEN_MAGIC);
    return block;
}

std::vector<std::uint8_t> EncodeBlock(const VesselDefinition& definition) {
    switch (definition.Kind()) {
    case BlockKind::Static:
        return EncodeStaticBlock(definition.Def(), definition.Extras());
    case BlockKind::Generator:
        return EncodeGeneratorBlock(definition.Def().tables.blob, definition.Def().tables.blobSize,
                                    definition.Extras().gap);
    case BlockKind::None:
        break;
    }
    return {};
}

}  // namespace tarnhull
