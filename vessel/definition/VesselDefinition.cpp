/*
 * Builds vessel definitions on the heap and keeps the records behind their raw table pointers
 * alive. The three factories each fill a fresh Storage and hand it to the private constructor.
 * Allocate sizes its arrays from the given shape and wires up the pointers between records,
 * ForReader prepares an arena and leaves the tables null, and ForGenerator copies a blob. The
 * accessors then reach into that one Storage, which a default-constructed or moved-from object
 * lacks, so Kind() has to be checked before the others are used.
 */
#include "VesselDefinition.h"

#include "RecordArena.h"

#include <cstdint>
#include <utility>

namespace tarnhull {

// The raw pointers in def lead into the arrays beside it. Growing or reassigning one of those
// vectors after its table is set would leave def pointing at freed memory.
struct VesselDefinition::Storage {
    BlockKind kind = BlockKind::None;
    VesselDef def{};
    DefinitionExtras extras;
    std::vector<double> propellant;
    std::vector<ThrusterDef> thrusters;
    std::vector<ExhaustDef> exhausts;
    std::vector<MeshDef> meshes;
    /// The animations, their group lists and their components.
    std::unique_ptr<AnimDef[]> anims;
    /// The group-list pointers of all animations, each animation's in turn.
    std::unique_ptr<std::uint32_t*[]> groupListPointers;
    /// The words of all group lists: n, then n indices, list after list.
    std::unique_ptr<std::uint32_t[]> groupListWords;
    /// The components of all animations, each animation's in turn.
    std::unique_ptr<AnimComponentDef[]> components;
    // The unique_ptr arrays above don't know their own length, so the totals are kept here.
    std::size_t nGroupLists = 0;
    std::size_t nGroupListWords = 0;
    std::size_t nComponents = 0;
    std::vector<VcDef> vcs;
    /// The MFD entries of all cockpit positions, each position's in turn.
    std::vector<VcMfdDef> mfds;
    std::vector<TouchdownSet> touchdownSets;
    std::vector<BeaconDef> beacons;
    std::vector<DockDef> docks;
    std::vector<CrewDef> crew;
    std::vector<AeroDef> aero;
    std::vector<std::uint8_t> blob;
    /// Every table of a definition made by ForReader.
    std::unique_ptr<RecordArena> arena;
};

namespace {

// Clamps a signed count before it becomes a size: -1 gives 0, where a plain cast would give a huge
// number.
std::size_t CountOf(std::int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

/// Reserves `n` zero records and returns their address, null for none.
template <class T>
T* ZeroArray(std::vector<T>& array, std::size_t n) {
    // Every member zero; only the memory-only words are set afterwards.
    array.assign(n, T{});
    // The caller stores this address, so the vector must keep its size from here on.
    return n != 0 ? array.data() : nullptr;
}

/// Reserves `n` zero records and returns their address, null for none.
template <class T>
T* NewArray(std::unique_ptr<T[]>& array, std::size_t n) {
    // The trailing parentheses value-initialise the elements; without them, plain words and
    // pointers would start out indeterminate.
    array.reset(new T[n]());
    return n != 0 ? array.get() : nullptr;
}

}  // namespace

VesselDefinition::VesselDefinition(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}

// These members are defaulted here, where Storage is complete, because unique_ptr needs the full
// type to delete it. A move leaves the source with null storage, so its Kind() becomes None.
VesselDefinition::VesselDefinition() = default;
VesselDefinition::VesselDefinition(VesselDefinition&&) noexcept = default;
VesselDefinition& VesselDefinition::operator=(VesselDefinition&&) noexcept = default;
VesselDefinition::~VesselDefinition() = default;

// Works in two passes: it first totals the nested lists and reserves every array at its final
// size, then walks the shape again in the same order to hand out slices. Both passes must compute
// the same sizes, or the slices would run past the arrays.
VesselDefinition VesselDefinition::Allocate(const DefinitionShape& shape) {
    auto s = std::make_unique<Storage>();
    s->kind = BlockKind::Static;
    VesselDefHeader& h = s->def.header;
    DefTables& t = s->def.tables;
    h.magic = VDEF_MAGIC;
    h.nPropellant = static_cast<std::int32_t>(CountOf(shape.nPropellant));
    h.nThruster = static_cast<std::int32_t>(CountOf(shape.nThruster));
    h.nExhaust = static_cast<std::int32_t>(CountOf(shape.nExhaust));
    h.nMesh = static_cast<std::int32_t>(CountOf(shape.nMesh));
    h.nAnim = static_cast<std::int32_t>(shape.anims.size());
    h.nVc = static_cast<std::int32_t>(shape.vcMfdCounts.size());
    h.nTouchdownSet = static_cast<std::int32_t>(CountOf(shape.nTouchdownSet));
    h.nBeacon = static_cast<std::int32_t>(CountOf(shape.nBeacon));
    h.nDock = static_cast<std::int32_t>(CountOf(shape.nDock));
    h.nCrew = static_cast<std::int32_t>(CountOf(shape.nCrew));
    h.nAero = static_cast<std::int32_t>(CountOf(shape.nAero));

    t.propellant = ZeroArray(s->propellant, CountOf(h.nPropellant));
    t.thrusters = ZeroArray(s->thrusters, CountOf(h.nThruster));
    t.exhausts = ZeroArray(s->exhausts, CountOf(h.nExhaust));
    t.meshes = ZeroArray(s->meshes, CountOf(h.nMesh));
    t.touchdownSets = ZeroArray(s->touchdownSets, CountOf(h.nTouchdownSet));
    t.beacons = ZeroArray(s->beacons, CountOf(h.nBeacon));
    t.docks = ZeroArray(s->docks, CountOf(h.nDock));
    t.crew = ZeroArray(s->crew, CountOf(h.nCrew));
    t.aero = ZeroArray(s->aero, CountOf(h.nAero));

    // Animations: all group lists, their pointers and all components in
    // three arrays, handed out to the animations in order.
    std::size_t totalLists = 0;
    // Nested counts go through CountOf in both passes, so a negative one adds nothing to the
    // totals and takes no slice.
    std::size_t totalComponents = 0;
    for (const DefinitionShape::Anim& a : shape.anims) {
        totalLists += CountOf(a.nGroupLists);
        totalComponents += CountOf(a.nComponents);
    }
    std::size_t totalWords = 0;
    for (std::size_t k = 0; k < totalLists; ++k) {
        const std::uint32_t n = k < shape.groupListSizes.size() ? shape.groupListSizes[k] : 0;
        // Each list takes one extra word for its count. Sizes 3, 0 and 2 need 4 + 1 + 3 = 8 words,
        // and the lists start at words 0, 4 and 5. A list without an entry in groupListSizes
        // counts as empty but still takes its one word.
        totalWords += static_cast<std::size_t>(n) + 1;
    }
    t.anims = NewArray(s->anims, shape.anims.size());
    NewArray(s->groupListPointers, totalLists);
    NewArray(s->groupListWords, totalWords);
    NewArray(s->components, totalComponents);
    s->nGroupLists = totalLists;
    s->nGroupListWords = totalWords;
    s->nComponents = totalComponents;
    // Running positions in the three shared arrays; they carry on from one animation to the next
    // and are never reset.
    std::size_t list = 0;
    std::size_t word = 0;
    std::size_t component = 0;
    for (std::size_t i = 0; i < shape.anims.size(); ++i) {
        AnimDef& anim = s->anims[i];
        const std::size_t nLists = CountOf(shape.anims[i].nGroupLists);
        const std::size_t nComponents = CountOf(shape.anims[i].nComponents);
        anim.nGroupLists = static_cast<std::int32_t>(nLists);
        anim.nComponents = static_cast<std::int32_t>(nComponents);
        // Null for an animation without lists. If no later animation has any either, list already
        // equals the total, and indexing there would go past the end.
        anim.groupLists = nLists != 0 ? &s->groupListPointers[list] : nullptr;
        for (std::size_t k = 0; k < nLists; ++k, ++list) {
            const std::uint32_t n = list < shape.groupListSizes.size() ? shape.groupListSizes[list] : 0;
            s->groupListPointers[list] = &s->groupListWords[word];
            s->groupListWords[word] = n;
            word += static_cast<std::size_t>(n) + 1;
        }
        anim.components = nComponents != 0 ? &s->components[component] : nullptr;
        component += nComponents;
    }

    std::size_t totalMfds = 0;
    for (const std::int32_t n : shape.vcMfdCounts) {
        totalMfds += CountOf(n);
    }
    t.vcs = ZeroArray(s->vcs, shape.vcMfdCounts.size());
    ZeroArray(s->mfds, totalMfds);
    std::size_t mfd = 0;
    // Counts 2, 0 and 3 share five MFD entries: the first position starts at entry 0, the second
    // gets null and the third starts at entry 2.
    for (std::size_t i = 0; i < shape.vcMfdCounts.size(); ++i) {
        const std::size_t n = CountOf(shape.vcMfdCounts[i]);
        s->vcs[i].nMfd = static_cast<std::int32_t>(n);
        s->vcs[i].mfds = n != 0 ? &s->mfds[mfd] : nullptr;
        mfd += n;
    }

    // Set only once the vector has its final size, since each record points into itself. A
    // BeaconDef copied elsewhere would still point at the pos and col of the record it came from.
    for (BeaconDef& beacon : s->beacons) {
        beacon.spec.pos = &beacon.pos;
        beacon.spec.col = &beacon.col;
    }
    // Runs parallel to the beacon records: entry i belongs to beacon i.
    s->extras.beacons.assign(s->beacons.size(), BeaconFileWords{});
    return VesselDefinition(std::move(s));
}

// The estimate divides before it multiplies, so 1000 bytes give 1250 and 1003 also give 1250. A
// block too large for the product to fit gets SIZE_MAX instead of a wrapped, small number.
VesselDefinition VesselDefinition::ForReader(std::size_t blockBytes) {
    // Held in memory, the tables take about the block's size and a fifth
    // (the components grow by their two pointers), a quarter to be safe.
    const std::size_t expected = blockBytes > SIZE_MAX / 5 * 4 ? SIZE_MAX : blockBytes / 4 * 5;
    auto s = std::make_unique<Storage>();
    s->kind = BlockKind::Static;
    s->def.header.magic = VDEF_MAGIC;
    s->arena = std::make_unique<RecordArena>(expected);
    return VesselDefinition(std::move(s));
}

// Requires a definition made by ForReader; the other factories leave arena null.
RecordArena& VesselDefinition::Arena() { return *storage_->arena; }

// The blob is copied, so the caller's buffer may go away afterwards. The header stays zero, its
// magic included, unlike in the two static factories.
VesselDefinition VesselDefinition::ForGenerator(const std::uint8_t* blob, std::uint32_t blobSize,
                                                std::vector<std::uint8_t> gap) {
    auto s = std::make_unique<Storage>();
    s->kind = BlockKind::Generator;
    s->blob.assign(blob, blob + blobSize);
    // An empty blob is recorded as a null pointer with size 0, whatever data() returns for an
    // empty vector.
    s->def.tables.blob = blobSize != 0 ? s->blob.data() : nullptr;
    s->def.tables.blobSize = blobSize;
    s->extras.gap = std::move(gap);
    return VesselDefinition(std::move(s));
}

// The one accessor that tests storage_ first, which makes it usable on an empty or moved-from
// definition.
BlockKind VesselDefinition::Kind() const { return storage_ ? storage_->kind : BlockKind::None; }

// References from here and from Extras() lead into the heap Storage. They survive a move of the
// definition but end when it is destroyed or assigned over.
VesselDef& VesselDefinition::Def() { return storage_->def; }

const VesselDef& VesselDefinition::Def() const { return storage_->def; }

DefinitionExtras& VesselDefinition::Extras() { return storage_->extras; }

const DefinitionExtras& VesselDefinition::Extras() const { return storage_->extras; }

}  // namespace tarnhull
