// An owning in-memory vessel definition: a VesselDef whose header and tables
// point at arrays in the published layout, the arrays themselves, and what
// the block held that the module never reads but a writer must keep.
#pragma once

#include "TarnhullDefinition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarnhull {

class RecordArena;

/// Which kind of block a definition came from, by its trailing magic.
enum class BlockKind { None, Static, Generator };

/// The bytes of a BeaconDef on file that its in-memory record cannot hold:
/// the pointer words (in memory the record points at its own pos and col),
/// the padding of the host's record, and the active byte as it was.
struct BeaconFileWords {
    std::uint32_t posWord = 0;      ///< file bytes 4..7
    std::uint32_t colWord = 0;      ///< file bytes 8..11
    std::uint8_t pad12[4] = {};     ///< file bytes 12..15
    /// File byte 56. Written back as it was while its truth agrees with
    /// spec.active; otherwise spec.active wins (written as 0 or 1).
    std::uint8_t active = 0;
    std::uint8_t pad57[7] = {};     ///< file bytes 57..63
};

/// What a block holds that only a writer needs. The names, padding,
/// reserved and unnamed words of the records are members of the records.
struct DefinitionExtras {
    /// One entry per beacon record (or none: all words 0).
    std::vector<BeaconFileWords> beacons;
    /// The unread bytes between the last array (or the blob) and the
    /// trailing magic.
    std::vector<std::uint8_t> gap;
};

/// How many records each array of a static definition holds, nested lists
/// included: enough to reserve every array before any record is read.
struct DefinitionShape {
    struct Anim {
        std::int32_t nGroupLists = 0;
        std::int32_t nComponents = 0;
    };
    std::int32_t nPropellant = 0;
    std::int32_t nThruster = 0;
    std::int32_t nExhaust = 0;
    std::int32_t nMesh = 0;
    /// One entry per animation (nAnim entries).
    std::vector<Anim> anims;
    /// The n of every group list, of all animations in order.
    std::vector<std::uint32_t> groupListSizes;
    /// nMfd of every cockpit position (nVc entries).
    std::vector<std::int32_t> vcMfdCounts;
    std::int32_t nTouchdownSet = 0;
    std::int32_t nBeacon = 0;
    std::int32_t nDock = 0;
    std::int32_t nCrew = 0;
    std::int32_t nAero = 0;
};

/// An owning definition. Moving it keeps every address (the VesselDef lives
/// in one heap object, and every array in memory that object owns), so the
/// VesselDef may be handed to the generator library and the host for as
/// long as the object lives.
class VesselDefinition {
public:
    /// An empty definition of kind None.
    VesselDefinition();
    VesselDefinition(VesselDefinition&&) noexcept;
    VesselDefinition& operator=(VesselDefinition&&) noexcept;
    VesselDefinition(const VesselDefinition&) = delete;
    VesselDefinition& operator=(const VesselDefinition&) = delete;
    ~VesselDefinition();

    /// A static definition with every record zero except: header magic
    /// VDEF_MAGIC and counts as in `shape`, the tables, each animation's
    /// nGroupLists, nComponents, group-list arrays (each list's count set,
    /// its indices 0) and component array, each cockpit position's nMfd and
    /// MFD array, each beacon's pos and col pointers, and one zero
    /// BeaconFileWords per beacon. Counts below 0 count as 0. Throws
    /// std::bad_alloc when memory runs out.
    static VesselDefinition Allocate(const DefinitionShape& shape);

    /// A static definition for a reader that reaches its tables one after
    /// another: a zero header but for its magic, and no tables. The reader
    /// writes the header and points each table at records it places in
    /// Arena(), so their number need only be known when the table is
    /// reached; `blockBytes`, the size of the block it reads, sizes the
    /// pieces they are taken from.
    static VesselDefinition ForReader(std::size_t blockBytes);
    /// Where a reader places the records of a definition made by ForReader:
    /// what it reserves there lives as long as the definition.
    RecordArena& Arena();

    /// A generator definition: a zero header, tables words 11 and 12 holding
    /// a copy of `blob` and its size, and `gap` kept for a writer. Throws
    /// std::bad_alloc when memory runs out.
    static VesselDefinition ForGenerator(const std::uint8_t* blob, std::uint32_t blobSize,
                                         std::vector<std::uint8_t> gap = {});

    /// Static, Generator, or None for an empty definition.
    BlockKind Kind() const;
    /// The definition; only valid unless Kind() is None.
    VesselDef& Def();
    const VesselDef& Def() const;
    /// What only a writer needs; only valid unless Kind() is None.
    DefinitionExtras& Extras();
    const DefinitionExtras& Extras() const;

private:
    struct Storage;
    explicit VesselDefinition(std::unique_ptr<Storage> storage);
    std::unique_ptr<Storage> storage_;
};

}  // namespace tarnhull
