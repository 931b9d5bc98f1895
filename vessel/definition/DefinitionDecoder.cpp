// A static block is decoded in two passes over its bytes. The first walks
// the framing only: the header's counts, each animation's group lists and
// components, each cockpit position's MFD entries, checking every count
// against the bytes left, and yields the definition's shape. Only then is
// anything reserved, all at once, and the second pass reads every field
// into the reserved records: a record that holds its file image in memory
// as it lies on file (RecordImages.h) as a copy of its bytes, any other
// field by field.

#include "DefinitionDecoder.h"

#include "ByteReader.h"
#include "FieldIo.h"
#include "LittleEndian.h"
#include "RecordFields.h"
#include "RecordImages.h"
#include "TarnhullDefinition.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace tarnhull {

namespace {

/// Ends a decode with `status` and the place where it failed.
class Refusal {
public:
    explicit Refusal(DecodeOutcome& out) : out_(out) {}

    bool Fail(LoadStatus status, RecordKind record, int recordIndex, NestedKind nested, int nestedIndex,
              const char* field, std::int64_t value, std::string limit) {
        out_.status = status;
        DefinitionProblem p;
        p.record = record;
        p.recordIndex = recordIndex;
        p.nested = nested;
        p.nestedIndex = nestedIndex;
        p.field = field;
        p.value = value;
        p.limit = std::move(limit);
        out_.problems.push_back(std::move(p));
        return false;
    }

    /// Checks that a count is 0 or more; the count is a field of the given
    /// record.
    bool NotNegative(std::int64_t count, RecordKind record, int recordIndex, NestedKind nested, int nestedIndex,
                     const char* field) {
        // Small enough to be inlined, as FitCount.
        if (count >= 0) {
            return true;
        }
        return RefuseNegative(count, record, recordIndex, nested, nestedIndex, field);
    }

    /// Checks that `count` records of `recordSize` bytes fit in the `left`
    /// bytes of the block; the count is a field of the given record.
    bool FitCount(std::size_t left, std::int64_t count, std::size_t recordSize, RecordKind record,
                  int recordIndex, NestedKind nested, int nestedIndex, const char* field) {
        // A load admits thousands of counts: this test stays small enough to
        // be inlined, and is exact as a product in 64 bits (a count below
        // 2^32 times a record size below 2^16). The reader is not passed,
        // so that it can stay in registers.
        if (count >= 0 && static_cast<std::uint64_t>(count) * recordSize <= left) {
            return true;
        }
        return RefuseCount(left, count, recordSize, record, recordIndex, nested, nestedIndex, field);
    }

    /// Fails as a record cut short by the end of the block.
    bool Cut(RecordKind record, int recordIndex, NestedKind nested, int nestedIndex, const char* field) {
        Fail(LoadStatus::Truncated, record, recordIndex, nested, nestedIndex, field, 0,
             "is cut short by the trailing words");
        out_.problems.back().hasValue = false;
        return false;
    }

private:
    /// Fails for a count below 0.
    bool RefuseNegative(std::int64_t count, RecordKind record, int recordIndex, NestedKind nested, int nestedIndex,
                        const char* field) {
        return Fail(LoadStatus::NegativeCount, record, recordIndex, nested, nestedIndex, field, count,
                    "must be 0 or more");
    }

    /// Fails for a count that FitCount does not admit.
    bool RefuseCount(std::size_t left, std::int64_t count, std::size_t recordSize, RecordKind record,
                     int recordIndex, NestedKind nested, int nestedIndex, const char* field) {
        if (count < 0) {
            return RefuseNegative(count, record, recordIndex, nested, nestedIndex, field);
        }
        const std::size_t fit = left / recordSize;
        return Fail(LoadStatus::Truncated, record, recordIndex, nested, nestedIndex, field, count,
                    "must be at most " + std::to_string(fit) + ": the block holds no more before its trailing words");
    }

    DecodeOutcome& out_;
};

/// How far ahead of an animation the framing walk asks for bytes: a few
/// records of a typical animation.
constexpr std::size_t kMeasureLookAhead = 4096;

std::int32_t HeaderCount(const std::uint8_t* header, std::size_t offset) { return LoadI32(header + offset); }

/// Skips `count` records that FitCount has admitted.
void SkipRecords(ByteReader& in, std::int32_t count, std::size_t recordSize) {
    in.Take(static_cast<std::size_t>(count) * recordSize);
}

/// The first pass: checks the framing of a static block's body (the bytes
/// before its trailing words) and fills `shape`.
bool MeasureStatic(const std::uint8_t* body, std::size_t size, DefinitionShape& shape, Refusal& refusal) {
    ByteReader in(body, size);
    const std::uint8_t* header = in.Take(kHeaderFileSize);
    if (header == nullptr) {
        return refusal.Fail(LoadStatus::Truncated, RecordKind::Header, -1, NestedKind::None, -1, "header",
                            static_cast<std::int64_t>(size),
                            "needs 840 bytes before the trailing words");
    }
    const std::uint32_t magic = LoadU32(header);
    if (magic != VDEF_MAGIC) {
        return refusal.Fail(LoadStatus::WrongHeaderMagic, RecordKind::Header, -1, NestedKind::None, -1, "magic",
                            magic, "must be VDEF_MAGIC (0xAEAADBCD)");
    }
    struct Fixed {
        std::size_t offset;
        const char* name;
        std::size_t recordSize;
        std::int32_t DefinitionShape::*count;
    };
    const auto fitFixed = [&](const Fixed& f) {
        const std::int32_t n = HeaderCount(header, f.offset);
        if (!refusal.FitCount(in.Left(), n, f.recordSize, RecordKind::Header, -1, NestedKind::None, -1, f.name)) {
            return false;
        }
        SkipRecords(in, n, f.recordSize);
        shape.*f.count = n;
        return true;
    };

    const Fixed before[] = {
        {offsetof(VesselDefHeader, nPropellant), "nPropellant", kPropellantFileSize, &DefinitionShape::nPropellant},
        {offsetof(VesselDefHeader, nThruster), "nThruster", kThrusterFileSize, &DefinitionShape::nThruster},
        {offsetof(VesselDefHeader, nExhaust), "nExhaust", kExhaustFileSize, &DefinitionShape::nExhaust},
        {offsetof(VesselDefHeader, nMesh), "nMesh", kMeshFileSize, &DefinitionShape::nMesh},
    };
    for (const Fixed& f : before) {
        if (!fitFixed(f)) {
            return false;
        }
    }

    // Animations and cockpit positions vary in size: each record is checked
    // as it is reached, so a refusal names the record that is cut short.
    const std::int32_t nAnim = HeaderCount(header, offsetof(VesselDefHeader, nAnim));
    if (!refusal.NotNegative(nAnim, RecordKind::Header, -1, NestedKind::None, -1, "nAnim")) {
        return false;
    }
    shape.anims.reserve(std::min<std::size_t>(static_cast<std::size_t>(nAnim), in.Left() / kAnimFileSize));
    for (int i = 0; i < nAnim; ++i) {
        // Where the next animation starts depends on this one's counts, so
        // each record's load would wait for the one before: the bytes a few
        // animations on are asked for while this one is read.
        in.PrefetchAhead(kMeasureLookAhead);
        const std::uint8_t* anim = in.Take(kAnimFileSize);
        if (anim == nullptr) {
            return refusal.Cut(RecordKind::Anim, i, NestedKind::None, -1, "animation");
        }
        DefinitionShape::Anim a;
        a.nGroupLists = LoadI32(anim + offsetof(AnimDef, nGroupLists));
        a.nComponents = LoadI32(anim + offsetof(AnimDef, nComponents));
        if (!refusal.NotNegative(a.nGroupLists, RecordKind::Anim, i, NestedKind::None, -1, "nGroupLists")) {
            return false;
        }
        for (int k = 0; k < a.nGroupLists; ++k) {
            const std::uint8_t* count = in.Take(kGroupIndexFileSize);
            if (count == nullptr) {
                return refusal.Cut(RecordKind::Anim, i, NestedKind::GroupList, k, "n");
            }
            const std::uint32_t n = LoadU32(count);
            if (!refusal.FitCount(in.Left(), n, kGroupIndexFileSize, RecordKind::Anim, i, NestedKind::GroupList, k,
                                  "n")) {
                return false;
            }
            in.Take(static_cast<std::size_t>(n) * kGroupIndexFileSize);
            shape.groupListSizes.push_back(n);
        }
        if (!refusal.FitCount(in.Left(), a.nComponents, kComponentFileSize, RecordKind::Anim, i, NestedKind::None, -1,
                              "nComponents")) {
            return false;
        }
        SkipRecords(in, a.nComponents, kComponentFileSize);
        shape.anims.push_back(a);
    }

    const std::int32_t nVc = HeaderCount(header, offsetof(VesselDefHeader, nVc));
    if (!refusal.NotNegative(nVc, RecordKind::Header, -1, NestedKind::None, -1, "nVc")) {
        return false;
    }
    shape.vcMfdCounts.reserve(std::min<std::size_t>(static_cast<std::size_t>(nVc), in.Left() / kVcFileSize));
    for (int i = 0; i < nVc; ++i) {
        const std::uint8_t* vc = in.Take(kVcFileSize);
        if (vc == nullptr) {
            return refusal.Cut(RecordKind::Vc, i, NestedKind::None, -1, "cockpit position");
        }
        const std::int32_t nMfd = LoadI32(vc + offsetof(VcDef, nMfd));
        if (!refusal.FitCount(in.Left(), nMfd, kVcMfdFileSize, RecordKind::Vc, i, NestedKind::None, -1, "nMfd")) {
            return false;
        }
        SkipRecords(in, nMfd, kVcMfdFileSize);
        shape.vcMfdCounts.push_back(nMfd);
    }

    const Fixed after[] = {
        {offsetof(VesselDefHeader, nTouchdownSet), "nTouchdownSet", kTouchdownSetFileSize,
         &DefinitionShape::nTouchdownSet},
        {offsetof(VesselDefHeader, nBeacon), "nBeacon", kBeaconFileSize, &DefinitionShape::nBeacon},
        {offsetof(VesselDefHeader, nDock), "nDock", kDockFileSize, &DefinitionShape::nDock},
        {offsetof(VesselDefHeader, nCrew), "nCrew", kCrewFileSize, &DefinitionShape::nCrew},
        {offsetof(VesselDefHeader, nAero), "nAero", kAeroFileSize, &DefinitionShape::nAero},
    };
    for (const Fixed& f : after) {
        if (!fitFixed(f)) {
            return false;
        }
    }
    return true;
}

/// Reads `n` records of `fileSize` bytes each. When the record holds its
/// file image in memory (`InMemory`, RecordImages.h) the image is copied as
/// it is, all records at once where the record is its image alone;
/// otherwise each record is read with `visit(reader, record)`, field by
/// field. Either way every file field of each record is set and its
/// memory-only words stay.
template <bool InMemory, class T, class Visit>
bool ReadRecords(ByteReader& in, T* records, std::int32_t n, std::size_t fileSize, Visit visit) {
    const std::uint8_t* images = in.Take(static_cast<std::size_t>(n) * fileSize);
    if (images == nullptr) {
        return false;
    }
    if (n <= 0) {
        // The array of an empty table may be null: nothing is copied to it.
        return true;
    }
    if constexpr (InMemory) {
        if (sizeof(T) == fileSize) {
            std::memcpy(static_cast<void*>(records), images, static_cast<std::size_t>(n) * fileSize);
        } else {
            for (std::int32_t i = 0; i < n; ++i) {
                std::memcpy(static_cast<void*>(&records[i]), images + static_cast<std::size_t>(i) * fileSize,
                            fileSize);
            }
        }
    } else {
        for (std::int32_t i = 0; i < n; ++i) {
            visit(FieldReader{images + static_cast<std::size_t>(i) * fileSize}, records[i]);
        }
    }
    return true;
}

/// Reads `n` words of group lists (counts and indices) into `words`.
void ReadGroupListWords(const std::uint8_t* images, std::size_t n, std::uint32_t* words) {
    if (n == 0) {
        return;
    }
    if constexpr (kGroupIndexImageInMemory) {
        std::memcpy(words, images, n * kGroupIndexFileSize);
    } else {
        for (std::size_t j = 0; j < n; ++j) {
            words[j] = LoadU32(images + j * kGroupIndexFileSize);
        }
    }
}

/// Copies the first `size` bytes of `record` from `image`, in pieces of 16
/// bytes and a last one: each piece becomes a pair of moves, where a single
/// copy of a whole record, repeated for thousands of small records, may be
/// compiled to a string instruction whose start-up costs more than the copy.
template <std::size_t size, class T>
void CopyInPieces(T* record, const std::uint8_t* image) {
    constexpr std::size_t kPiece = 16;
    auto* bytes = reinterpret_cast<unsigned char*>(record);
    for (std::size_t at = 0; at + kPiece <= size; at += kPiece) {
        std::memcpy(bytes + at, image + at, kPiece);
    }
    if constexpr (size % kPiece != 0) {
        std::memcpy(bytes + size - size % kPiece, image + size - size % kPiece, size % kPiece);
    }
}

/// Reads `n` components into records whose bytes may be unset: every field
/// of each record is written, its memory-only words null (the records name
/// all their bytes; packed on 4, they have no padding). Each record is tested
/// against the limits on components as it is written, while its fields are
/// at hand (a later walk over the records just written costs more than the
/// copy): `withinLimits` tells whether every one is within them
/// (ComponentWithinLimits with `nGroupLists` and `nMesh`).
bool ReadComponents(ByteReader& in, AnimComponentDef* components, std::int32_t n, std::int64_t nGroupLists,
                    std::int64_t nMesh, bool& withinLimits) {
    static_assert(sizeof(AnimComponentDef) ==
                      kComponentFileSize + sizeof(MGROUP_TRANSFORM*) + sizeof(AnimationComponentHandle),
                  "every byte of a component is one of its fields");
    const std::uint8_t* images = in.Take(static_cast<std::size_t>(n) * kComponentFileSize);
    if (images == nullptr) {
        return false;
    }
    bool within = true;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::uint8_t* image = images + static_cast<std::size_t>(i) * kComponentFileSize;
        AnimComponentDef& c = components[i];
        if constexpr (kComponentImageInMemory) {
            CopyInPieces<kComponentFileSize>(&c, image);
        } else {
            ComponentImage m;
            VisitComponentFields(FieldReader{image}, m);
            FromImage(m, c);
        }
        c.transform = nullptr;
        c.component = nullptr;
        // Without a branch: one per component would cost more than the test.
        within &= ComponentWithinLimits(c, nGroupLists, nMesh);
    }
    withinLimits = within;
    return true;
}

/// Reads the animations and checks each one as soon as it is read, while
/// its records are at hand: its problems are appended to `animProblems`.
/// Each animation is pointed at its part of `arrays` (Allocate left them
/// unset for the reader) in order, never past their ends: what the records
/// are handed is written here and read again while it is in the cache.
bool ReadAnims(ByteReader& in, VesselDef& def, const VesselDefinition::AnimationArrays& arrays,
               std::vector<DefinitionProblem>& animProblems) {
    std::size_t list = 0;
    std::size_t word = 0;
    std::size_t component = 0;
    for (std::int32_t i = 0; i < def.header.nAnim; ++i) {
        AnimDef& anim = def.tables.anims[i];
        if (!ReadRecords<kAnimImageInMemory>(in, &anim, 1, kAnimFileSize,
                                             [](FieldReader r, AnimDef& a) { VisitAnimFields(r, a); })) {
            return false;
        }
        if (anim.nGroupLists < 0 || anim.nComponents < 0 ||
            static_cast<std::size_t>(anim.nGroupLists) > arrays.nLists - list ||
            static_cast<std::size_t>(anim.nComponents) > arrays.nComponents - component) {
            return false;
        }
        anim.groupLists = anim.nGroupLists != 0 ? arrays.listPointers + list : nullptr;
        anim.components = anim.nComponents != 0 ? arrays.components + component : nullptr;
        component += static_cast<std::size_t>(anim.nComponents);
        // An animation's group lists lie one after the other on file as in
        // memory (each its count, then its indices): the counts are walked to
        // point at each list, and then all of them are read at once.
        const std::uint8_t* listImages = in.Position();
        std::uint32_t* const listWords = arrays.listWords + word;
        std::size_t nWords = 0;
        for (std::int32_t k = 0; k < anim.nGroupLists; ++k, ++list) {
            const std::uint8_t* count = in.Take(kGroupIndexFileSize);
            if (count == nullptr) {
                return false;
            }
            const std::uint32_t n = LoadU32(count);
            // The list's count and its n indices, within the block and the
            // words reserved.
            if (in.Take(static_cast<std::size_t>(n) * kGroupIndexFileSize) == nullptr ||
                n >= arrays.nWords - word - nWords) {
                return false;
            }
            arrays.listPointers[list] = listWords + nWords;
            nWords += static_cast<std::size_t>(n) + 1;
        }
        ReadGroupListWords(listImages, nWords, listWords);
        word += nWords;
        bool componentsWithinLimits = false;
        if (!ReadComponents(in, anim.components, anim.nComponents, IndexBound(anim.nGroupLists),
                            IndexBound(def.header.nMesh), componentsWithinLimits)) {
            return false;
        }
        // The counts and pointers CheckAnimation tests were set here from
        // counts the block holds, so only a component can break a limit.
        if (!componentsWithinLimits) {
            CheckAnimation(def, i, animProblems);
        }
    }
    return true;
}

/// The second pass: reads every field of the body into `definition`, which
/// was allocated to the shape the first pass found, and the animations'
/// problems (CheckAnimation) into `animProblems`.
bool FillStatic(const std::uint8_t* body, std::size_t size, VesselDefinition& definition,
                std::vector<DefinitionProblem>& animProblems) {
    ByteReader in(body, size);
    VesselDef& def = definition.Def();
    DefinitionExtras& extras = definition.Extras();
    const std::uint8_t* header = in.Take(kHeaderFileSize);
    if (header == nullptr) {
        return false;
    }
    if constexpr (kHeaderImageInMemory) {
        std::memcpy(static_cast<void*>(&def.header), header, kHeaderFileSize);
    } else {
        VisitHeaderFields(FieldReader{header}, def.header);
    }
    const DefTables& t = def.tables;
    const VesselDefHeader& h = def.header;
    bool ok = ReadRecords<kPropellantImageInMemory>(in, t.propellant, h.nPropellant, kPropellantFileSize,
                                                    [](FieldReader r, double& maxMass) { r("maxMass", maxMass); }) &&
              ReadRecords<kThrusterImageInMemory>(in, t.thrusters, h.nThruster, kThrusterFileSize,
                                                  [](FieldReader r, ThrusterDef& x) { VisitThrusterFields(r, x); }) &&
              ReadRecords<kExhaustImageInMemory>(in, t.exhausts, h.nExhaust, kExhaustFileSize,
                                                 [](FieldReader r, ExhaustDef& x) { VisitExhaustFields(r, x); }) &&
              ReadRecords<kMeshImageInMemory>(in, t.meshes, h.nMesh, kMeshFileSize,
                                              [](FieldReader r, MeshDef& x) { VisitMeshFields(r, x); }) &&
              ReadAnims(in, def, definition.AnimationStorage(), animProblems);
    for (std::int32_t i = 0; ok && i < h.nVc; ++i) {
        VcDef& vc = t.vcs[i];
        ok = ReadRecords<kVcImageInMemory>(in, &vc, 1, kVcFileSize,
                                           [](FieldReader r, VcDef& x) { VisitVcFields(r, x); }) &&
             ReadRecords<kVcMfdImageInMemory>(in, vc.mfds, vc.nMfd, kVcMfdFileSize,
                                              [](FieldReader r, VcMfdDef& x) { VisitVcMfdFields(r, x); });
    }
    ok = ok && ReadRecords<kTouchdownSetImageInMemory>(
                   in, t.touchdownSets, h.nTouchdownSet, kTouchdownSetFileSize,
                   [](FieldReader r, TouchdownSet& x) { VisitTouchdownSetFields(r, x); });
    for (std::int32_t i = 0; ok && i < h.nBeacon; ++i) {
        const std::uint8_t* image = in.Take(kBeaconFileSize);
        if (image == nullptr) {
            return false;
        }
        BeaconDef& beacon = t.beacons[i];
        BeaconFileWords& words = extras.beacons[i];
        BeaconImage<BeaconDef, BeaconFileWords> b{beacon, words};
        VisitBeaconFields(FieldReader{image}, b);
        // The pointer words on file are kept in `words` only: the record
        // points at its own pos and col.
        beacon.spec.active = words.active != 0;
    }
    ok = ok &&
         ReadRecords<kDockImageInMemory>(in, t.docks, h.nDock, kDockFileSize,
                                         [](FieldReader r, DockDef& x) { VisitDockFields(r, x); }) &&
         ReadRecords<kCrewImageInMemory>(in, t.crew, h.nCrew, kCrewFileSize,
                                         [](FieldReader r, CrewDef& x) {
                                             CrewImage m;
                                             VisitCrewFields(r, m);
                                             FromImage(m, x);
                                         }) &&
         ReadRecords<kAeroImageInMemory>(in, t.aero, h.nAero, kAeroFileSize,
                                         [](FieldReader r, AeroDef& x) { VisitAeroFields(r, x); });
    if (!ok) {
        return false;
    }
    extras.gap.assign(in.Position(), in.Position() + in.Left());
    return true;
}

void DecodeStatic(const std::uint8_t* body, std::size_t size, DecodeOutcome& out) {
    Refusal refusal(out);
    DefinitionShape shape;
    if (!MeasureStatic(body, size, shape, refusal)) {
        return;
    }
    VesselDefinition definition =
        VesselDefinition::Allocate(shape, VesselDefinition::AnimationBytes::LeftForReader);
    std::vector<DefinitionProblem> animProblems;
    if (!FillStatic(body, size, definition, animProblems)) {
        // The first pass admitted every read of the second.
        refusal.Cut(RecordKind::Header, -1, NestedKind::None, -1, "block");
        return;
    }
    std::vector<DefinitionProblem> problems = CheckDefinition(definition.Def(), animProblems);
    if (!problems.empty()) {
        out.status = LoadStatus::InvalidValues;
        out.problems = std::move(problems);
        return;
    }
    out.definition = std::move(definition);
    out.status = LoadStatus::Loaded;
}

void DecodeGenerator(const std::uint8_t* body, std::size_t size, DecodeOutcome& out) {
    Refusal refusal(out);
    ByteReader in(body, size);
    const std::uint32_t blobSize = in.U32();
    if (in.Failed()) {
        refusal.Cut(RecordKind::Blob, -1, NestedKind::None, -1, "blobSize");
        return;
    }
    if (blobSize > in.Left()) {
        refusal.Fail(LoadStatus::BlobTooLong, RecordKind::Blob, -1, NestedKind::None, -1, "blobSize", blobSize,
                     "must be at most " + std::to_string(in.Left()) +
                         ": the block holds no more before its trailing words");
        return;
    }
    const std::uint8_t* blob = in.Take(blobSize);
    std::vector<std::uint8_t> gap(in.Position(), in.Position() + in.Left());
    out.definition = VesselDefinition::ForGenerator(blob, blobSize, std::move(gap));
    out.status = LoadStatus::Loaded;
}

}  // namespace

DecodeOutcome DecodeBlock(const std::uint8_t* block, std::size_t size) noexcept {
    DecodeOutcome out;
    if (size < kTailFileSize) {
        out.status = LoadStatus::NoTail;
        return out;
    }
    const std::uint8_t* tail = block + size - kTailFileSize;
    const std::uint32_t magic = LoadU32(tail);
    if (magic == VDEF_MAGIC) {
        out.kind = BlockKind::Static;
    } else if (magic == VGEN_MAGIC) {
        out.kind = BlockKind::Generator;
    } else {
        out.status = LoadStatus::UnknownMagic;
        return out;
    }
    if (static_cast<std::uint64_t>(LoadU32(tail + 4)) + 4 != size) {
        out.status = LoadStatus::BadTailSize;
        return out;
    }
    const std::size_t bodySize = size - kTailFileSize;
    try {
        if (out.kind == BlockKind::Static) {
            DecodeStatic(block, bodySize, out);
        } else {
            DecodeGenerator(block, bodySize, out);
        }
    } catch (const std::exception&) {
        // Memory ran out (every size reserved is bounded by the block).
        out.definition = VesselDefinition();
        out.problems.clear();
        out.status = LoadStatus::OutOfMemory;
    }
    return out;
}

}  // namespace tarnhull
