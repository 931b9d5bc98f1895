// A static block is decoded in one pass over its bytes, record after record
// as they lie on file: each count is checked against the bytes left when it
// is reached, and only then is room placed for the records it counts, in
// pieces that the definition owns. A record that holds its file image in
// memory as it lies on file (RecordImages.h) is read as a copy of its bytes,
// any other field by field. The bytes come from memory (ByteReader) or from
// a file a piece at a time (FileBlockReader), through the same code.

#include "DefinitionDecoder.h"

#include "ByteReader.h"
#include "FieldIo.h"
#include "FileBlockReader.h"
#include "LittleEndian.h"
#include "RecordArena.h"
#include "RecordFields.h"
#include "RecordImages.h"
#include "TarnhullDefinition.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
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

/// Whether a reader stopped because its file failed, not its block.
bool FileFailed(const ByteReader&) { return false; }
bool FileFailed(const FileBlockReader& in) { return in.ReadFailed(); }

/// Places `n` records of a table in `arena`: zero, or left unset for a
/// reader that writes every byte of each (`zero` false). Null for none.
template <class T>
T* PlaceRecords(RecordArena& arena, std::size_t n, bool zero) {
    static_assert(alignof(T) <= RecordArena::kAlign, "the arena aligns every record");
    // Records larger in memory than on file could wrap the size on 32 bits.
    if (n > SIZE_MAX / sizeof(T)) {
        throw std::bad_alloc();
    }
    auto* records = static_cast<T*>(arena.Reserve(n * sizeof(T)));
    for (std::size_t i = 0; i < n; ++i) {
        if (zero) {
            ::new (static_cast<void*>(records + i)) T();
        } else {
            ::new (static_cast<void*>(records + i)) T;
        }
    }
    return records;
}

/// Copies `n` record images of `fileSize` bytes each into `records`. When
/// the record holds its file image in memory (`InMemory`, RecordImages.h)
/// the image is copied as it is, all records at once where the record is
/// its image alone; otherwise each record is read with `visit(reader,
/// record)`, field by field. Either way every file field of each record is
/// set and its memory-only words stay.
template <bool InMemory, class T, class Visit>
void CopyRecords(const std::uint8_t* images, T* records, std::int32_t n, std::size_t fileSize, Visit visit) {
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
}

/// Reads a table whose count the header holds: checks the count against the
/// bytes left, places that many zero records and reads them into place.
template <bool InMemory, class T, class Reader, class Visit>
bool ReadTable(Reader& in, VesselDefinition& definition, std::int32_t n, std::size_t fileSize, const char* name,
               Refusal& refusal, T*& table, Visit visit) {
    if (!refusal.FitCount(in.Left(), n, fileSize, RecordKind::Header, -1, NestedKind::None, -1, name)) {
        return false;
    }
    const std::uint8_t* images = in.Take(static_cast<std::size_t>(n) * fileSize);
    if (images == nullptr) {
        return false;
    }
    table = PlaceRecords<T>(definition.Arena(), static_cast<std::size_t>(n), true);
    if (n != 0) {
        CopyRecords<InMemory>(images, table, n, fileSize, visit);
    }
    return true;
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

/// Reads `n` components from their images into records whose bytes may be
/// unset: every field of each record is written, its memory-only words null
/// (the records name all their bytes; packed on 4, they have no padding).
/// Each record is tested against the limits on components as it is
/// written, while its fields are at hand (a later walk over the records
/// just written costs more than the copy): the result tells whether every
/// one is within them (ComponentWithinLimits with `nGroupLists` and `nMesh`).
bool ReadComponents(const std::uint8_t* images, AnimComponentDef* components, std::int32_t n,
                    std::int64_t nGroupLists, std::int64_t nMesh) {
    static_assert(sizeof(AnimComponentDef) ==
                      kComponentFileSize + sizeof(MGROUP_TRANSFORM*) + sizeof(AnimationComponentHandle),
                  "every byte of a component is one of its fields");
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
    return within;
}

/// Reads animation `i`, whose record `anim` may be unset, with its group
/// lists and components, each count checked against the bytes left before
/// its records are placed; then checks it while its records are at hand,
/// appending its problems to `animProblems`.
template <class Reader>
bool ReadAnim(Reader& in, VesselDefinition& definition, int i, AnimDef& anim, Refusal& refusal,
              std::vector<DefinitionProblem>& animProblems) {
    const std::uint8_t* image = in.Take(kAnimFileSize);
    if (image == nullptr) {
        return refusal.Cut(RecordKind::Anim, i, NestedKind::None, -1, "animation");
    }
    // The counts are taken from the image: the record it is copied to is
    // not read back while the copy may still be on its way.
    const std::int32_t nGroupLists = LoadI32(image + offsetof(AnimDef, nGroupLists));
    const std::int32_t nComponents = LoadI32(image + offsetof(AnimDef, nComponents));
    if constexpr (kAnimImageInMemory) {
        CopyInPieces<kAnimFileSize>(&anim, image);
    } else {
        VisitAnimFields(FieldReader{image}, anim);
    }
    if (!refusal.NotNegative(nGroupLists, RecordKind::Anim, i, NestedKind::None, -1, "nGroupLists")) {
        return false;
    }
    RecordArena& arena = definition.Arena();
    // Each list takes at least its count's word: more lists than words left
    // are refused at the first that is cut short, and none is placed for.
    const std::size_t nLists =
        std::min<std::size_t>(static_cast<std::size_t>(nGroupLists), in.Left() / kGroupIndexFileSize);
    std::uint32_t** const lists = PlaceRecords<std::uint32_t*>(arena, nLists, false);
    for (std::int32_t k = 0; k < nGroupLists; ++k) {
        const std::uint8_t* count = in.Take(kGroupIndexFileSize);
        if (count == nullptr) {
            return refusal.Cut(RecordKind::Anim, i, NestedKind::GroupList, k, "n");
        }
        const std::uint32_t n = LoadU32(count);
        if (!refusal.FitCount(in.Left(), n, kGroupIndexFileSize, RecordKind::Anim, i, NestedKind::GroupList, k,
                              "n")) {
            return false;
        }
        const std::uint8_t* indices = in.Take(static_cast<std::size_t>(n) * kGroupIndexFileSize);
        if (indices == nullptr) {
            return false;
        }
        // The list in memory as on file: its count, then its indices.
        std::uint32_t* const words = PlaceRecords<std::uint32_t>(arena, std::size_t{n} + 1, false);
        words[0] = n;
        if constexpr (kGroupIndexImageInMemory) {
            std::memcpy(words + 1, indices, std::size_t{n} * kGroupIndexFileSize);
        } else {
            for (std::uint32_t j = 0; j < n; ++j) {
                words[j + 1] = LoadU32(indices + std::size_t{j} * kGroupIndexFileSize);
            }
        }
        lists[k] = words;
    }
    anim.groupLists = lists;
    if (!refusal.FitCount(in.Left(), nComponents, kComponentFileSize, RecordKind::Anim, i, NestedKind::None, -1,
                          "nComponents")) {
        return false;
    }
    const std::uint8_t* images = in.Take(static_cast<std::size_t>(nComponents) * kComponentFileSize);
    if (images == nullptr) {
        return false;
    }
    AnimComponentDef* const components =
        PlaceRecords<AnimComponentDef>(arena, static_cast<std::size_t>(nComponents), false);
    anim.components = components;
    // The counts and pointers CheckAnimation tests were set here from
    // counts the block holds, so only a component can break a limit.
    if (!ReadComponents(images, components, nComponents, IndexBound(nGroupLists),
                        IndexBound(definition.Def().header.nMesh))) {
        CheckAnimation(definition.Def(), i, animProblems);
    }
    return true;
}

/// Reads the animations, placed unset: ReadAnim writes every byte of each.
template <class Reader>
bool ReadAnims(Reader& in, VesselDefinition& definition, Refusal& refusal,
               std::vector<DefinitionProblem>& animProblems) {
    VesselDef& def = definition.Def();
    const std::int32_t nAnim = def.header.nAnim;
    if (!refusal.NotNegative(nAnim, RecordKind::Header, -1, NestedKind::None, -1, "nAnim")) {
        return false;
    }
    // As many as the bytes left could hold: an animation past them is
    // refused as cut short before it is reached.
    const std::size_t placed = std::min<std::size_t>(static_cast<std::size_t>(nAnim), in.Left() / kAnimFileSize);
    def.tables.anims = PlaceRecords<AnimDef>(definition.Arena(), placed, false);
    for (std::int32_t i = 0; i < nAnim; ++i) {
        if (static_cast<std::size_t>(i) == placed) {
            return refusal.Cut(RecordKind::Anim, i, NestedKind::None, -1, "animation");
        }
        if (!ReadAnim(in, definition, i, def.tables.anims[i], refusal, animProblems)) {
            return false;
        }
    }
    return true;
}

/// Reads the cockpit positions, each with its MFD entries.
template <class Reader>
bool ReadVcs(Reader& in, VesselDefinition& definition, Refusal& refusal) {
    VesselDef& def = definition.Def();
    const std::int32_t nVc = def.header.nVc;
    if (!refusal.NotNegative(nVc, RecordKind::Header, -1, NestedKind::None, -1, "nVc")) {
        return false;
    }
    const std::size_t placed = std::min<std::size_t>(static_cast<std::size_t>(nVc), in.Left() / kVcFileSize);
    def.tables.vcs = PlaceRecords<VcDef>(definition.Arena(), placed, true);
    for (std::int32_t i = 0; i < nVc; ++i) {
        const std::uint8_t* image = static_cast<std::size_t>(i) < placed ? in.Take(kVcFileSize) : nullptr;
        if (image == nullptr) {
            return refusal.Cut(RecordKind::Vc, i, NestedKind::None, -1, "cockpit position");
        }
        VcDef& vc = def.tables.vcs[i];
        CopyRecords<kVcImageInMemory>(image, &vc, 1, kVcFileSize,
                                      [](FieldReader r, VcDef& x) { VisitVcFields(r, x); });
        if (!refusal.FitCount(in.Left(), vc.nMfd, kVcMfdFileSize, RecordKind::Vc, i, NestedKind::None, -1, "nMfd")) {
            return false;
        }
        const std::uint8_t* mfds = in.Take(static_cast<std::size_t>(vc.nMfd) * kVcMfdFileSize);
        if (mfds == nullptr) {
            return false;
        }
        vc.mfds = PlaceRecords<VcMfdDef>(definition.Arena(), static_cast<std::size_t>(vc.nMfd), true);
        if (vc.nMfd != 0) {
            CopyRecords<kVcMfdImageInMemory>(mfds, vc.mfds, vc.nMfd, kVcMfdFileSize,
                                             [](FieldReader r, VcMfdDef& x) { VisitVcMfdFields(r, x); });
        }
    }
    return true;
}

/// Reads the beacons: each record points at its own pos and col, and the
/// pointer words on file are kept in the extras only.
template <class Reader>
bool ReadBeacons(Reader& in, VesselDefinition& definition, Refusal& refusal) {
    VesselDef& def = definition.Def();
    const std::int32_t n = def.header.nBeacon;
    if (!refusal.FitCount(in.Left(), n, kBeaconFileSize, RecordKind::Header, -1, NestedKind::None, -1, "nBeacon")) {
        return false;
    }
    const std::uint8_t* images = in.Take(static_cast<std::size_t>(n) * kBeaconFileSize);
    if (images == nullptr) {
        return false;
    }
    BeaconDef* const beacons = PlaceRecords<BeaconDef>(definition.Arena(), static_cast<std::size_t>(n), true);
    DefinitionExtras& extras = definition.Extras();
    extras.beacons.assign(static_cast<std::size_t>(n), BeaconFileWords{});
    for (std::int32_t i = 0; i < n; ++i) {
        BeaconDef& beacon = beacons[i];
        beacon.spec.pos = &beacon.pos;
        beacon.spec.col = &beacon.col;
        BeaconFileWords& words = extras.beacons[i];
        BeaconImage<BeaconDef, BeaconFileWords> b{beacon, words};
        VisitBeaconFields(FieldReader{images + static_cast<std::size_t>(i) * kBeaconFileSize}, b);
        beacon.spec.active = words.active != 0;
    }
    def.tables.beacons = beacons;
    return true;
}

/// Reads a static block's body in one pass, record after record: each count
/// is checked against the bytes left when it is reached, before anything is
/// placed for the records it counts, so a refusal names the first record
/// the block cannot hold. The animations' problems (CheckAnimation) go to
/// `animProblems`.
template <class Reader>
bool ReadStatic(Reader& in, VesselDefinition& definition, Refusal& refusal,
                std::vector<DefinitionProblem>& animProblems) {
    const std::size_t size = in.Left();
    const std::uint8_t* header = in.Take(kHeaderFileSize);
    if (header == nullptr) {
        return refusal.Fail(LoadStatus::Truncated, RecordKind::Header, -1, NestedKind::None, -1, "header",
                            static_cast<std::int64_t>(size), "needs 840 bytes before the trailing words");
    }
    const std::uint32_t magic = LoadU32(header);
    if (magic != VDEF_MAGIC) {
        return refusal.Fail(LoadStatus::WrongHeaderMagic, RecordKind::Header, -1, NestedKind::None, -1, "magic",
                            magic, "must be VDEF_MAGIC (0xAEAADBCD)");
    }
    VesselDef& def = definition.Def();
    if constexpr (kHeaderImageInMemory) {
        std::memcpy(static_cast<void*>(&def.header), header, kHeaderFileSize);
    } else {
        VisitHeaderFields(FieldReader{header}, def.header);
    }
    DefTables& t = def.tables;
    const VesselDefHeader& h = def.header;
    bool ok = ReadTable<kPropellantImageInMemory>(in, definition, h.nPropellant, kPropellantFileSize, "nPropellant",
                                                  refusal, t.propellant,
                                                  [](FieldReader r, double& maxMass) { r("maxMass", maxMass); }) &&
              ReadTable<kThrusterImageInMemory>(in, definition, h.nThruster, kThrusterFileSize, "nThruster", refusal,
                                                t.thrusters,
                                                [](FieldReader r, ThrusterDef& x) { VisitThrusterFields(r, x); }) &&
              ReadTable<kExhaustImageInMemory>(in, definition, h.nExhaust, kExhaustFileSize, "nExhaust", refusal,
                                               t.exhausts,
                                               [](FieldReader r, ExhaustDef& x) { VisitExhaustFields(r, x); }) &&
              ReadTable<kMeshImageInMemory>(in, definition, h.nMesh, kMeshFileSize, "nMesh", refusal, t.meshes,
                                            [](FieldReader r, MeshDef& x) { VisitMeshFields(r, x); }) &&
              ReadAnims(in, definition, refusal, animProblems) && ReadVcs(in, definition, refusal) &&
              ReadTable<kTouchdownSetImageInMemory>(
                  in, definition, h.nTouchdownSet, kTouchdownSetFileSize, "nTouchdownSet", refusal, t.touchdownSets,
                  [](FieldReader r, TouchdownSet& x) { VisitTouchdownSetFields(r, x); }) &&
              ReadBeacons(in, definition, refusal) &&
              ReadTable<kDockImageInMemory>(in, definition, h.nDock, kDockFileSize, "nDock", refusal, t.docks,
                                            [](FieldReader r, DockDef& x) { VisitDockFields(r, x); }) &&
              ReadTable<kCrewImageInMemory>(in, definition, h.nCrew, kCrewFileSize, "nCrew", refusal, t.crew,
                                            [](FieldReader r, CrewDef& x) {
                                                CrewImage m;
                                                VisitCrewFields(r, m);
                                                FromImage(m, x);
                                            }) &&
              ReadTable<kAeroImageInMemory>(in, definition, h.nAero, kAeroFileSize, "nAero", refusal, t.aero,
                                            [](FieldReader r, AeroDef& x) { VisitAeroFields(r, x); });
    if (!ok) {
        return false;
    }
    const std::size_t gapSize = in.Left();
    const std::uint8_t* gap = in.Take(gapSize);
    if (gap == nullptr) {
        return false;
    }
    definition.Extras().gap.assign(gap, gap + gapSize);
    return true;
}

template <class Reader>
void DecodeStatic(Reader& in, DecodeOutcome& out) {
    Refusal refusal(out);
    VesselDefinition definition = VesselDefinition::ForReader(in.Left());
    std::vector<DefinitionProblem> animProblems;
    if (!ReadStatic(in, definition, refusal, animProblems)) {
        if (out.problems.empty()) {
            // A read the counts admitted failed: only a file can do that
            // (DecodeBody then names the failed read).
            refusal.Cut(RecordKind::Header, -1, NestedKind::None, -1, "block");
        }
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

template <class Reader>
void DecodeGenerator(Reader& in, DecodeOutcome& out) {
    Refusal refusal(out);
    const std::uint8_t* blobSizeWord = in.Take(4);
    if (blobSizeWord == nullptr) {
        refusal.Cut(RecordKind::Blob, -1, NestedKind::None, -1, "blobSize");
        return;
    }
    const std::uint32_t blobSize = LoadU32(blobSizeWord);
    if (blobSize > in.Left()) {
        refusal.Fail(LoadStatus::BlobTooLong, RecordKind::Blob, -1, NestedKind::None, -1, "blobSize", blobSize,
                     "must be at most " + std::to_string(in.Left()) +
                         ": the block holds no more before its trailing words");
        return;
    }
    // The blob and the gap after it, taken at once: the bytes a reader hands
    // out may be reused by its next read.
    const std::size_t restSize = in.Left();
    const std::uint8_t* rest = in.Take(restSize);
    if (rest == nullptr) {
        refusal.Cut(RecordKind::Blob, -1, NestedKind::None, -1, "blob");
        return;
    }
    std::vector<std::uint8_t> gap(rest + blobSize, rest + restSize);
    out.definition = VesselDefinition::ForGenerator(rest, blobSize, std::move(gap));
    out.status = LoadStatus::Loaded;
}

/// Decodes the body (the bytes before the trailing words) of a block of
/// `kind` from `in`.
template <class Reader>
void DecodeBody(Reader& in, BlockKind kind, DecodeOutcome& out) {
    out.kind = kind;
    try {
        if (kind == BlockKind::Static) {
            DecodeStatic(in, out);
        } else {
            DecodeGenerator(in, out);
        }
        if (FileFailed(in)) {
            out.problems.clear();
            out.status = LoadStatus::ReadFailed;
        }
    } catch (const std::exception&) {
        // Memory ran out (every size reserved is bounded by the block).
        out.definition = VesselDefinition();
        out.problems.clear();
        out.status = LoadStatus::OutOfMemory;
    }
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
    ByteReader in(block, size - kTailFileSize);
    DecodeBody(in, out.kind, out);
    return out;
}

DecodeOutcome DecodeFileBlock(std::FILE* file, const BlockLocation& where, std::size_t pieceBytes) noexcept {
    DecodeOutcome out;
    out.kind = where.kind;
    if (where.size < kTailFileSize || where.size - kTailFileSize > SIZE_MAX) {
        out.status = LoadStatus::OutOfMemory;
        return out;
    }
    try {
        FileBlockReader in(file, static_cast<std::size_t>(where.size - kTailFileSize), pieceBytes);
        DecodeBody(in, where.kind, out);
    } catch (const std::exception&) {
        out.status = LoadStatus::OutOfMemory;
    }
    return out;
}

}  // namespace tarnhull
