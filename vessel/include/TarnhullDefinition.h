// The vessel definition of a Tarnhull class: the records of the block that
// is appended to the module's file (or stands at the end of "test.ves"), in
// their in-memory layout.
//
// This header is a published contract. The outside generator library fills a
// VesselDef in exactly this layout on the 32-bit host (pointers and handles 4
// bytes wide), and the definition tool writes and reads the block through it.
// Every record's size and field offsets are pinned below.
//
// The block on file, little-endian throughout, offsets from the block start:
//
//     header        840 bytes   VesselDefHeader, first word VDEF_MAGIC
//     arrays        varies      the eleven arrays, in the order of DefTables
//     unread gap    0 or more   bytes nothing reads
//     magic         u32         VDEF_MAGIC (static) or VGEN_MAGIC (generator)
//     tailSize      u32         bytes from the block start up to and including
//                               the magic; the last word of the file
//
// so the block starts tailSize + 4 bytes before the end of the file. Each
// record on file is the byte image of its 32-bit in-memory record without the
// memory-only words at its end (marked below). AnimDef is followed on file by
// its group lists (u32 n, then n u32 mesh group indices) and then its
// components; VcDef by its MFD entries. A generator block holds a u32
// blobSize and blobSize bytes of blob instead of header and arrays.
//
// Padding and words the module does not read are named members, so that a
// definition read from a block writes back to the same bytes.
#pragma once

#include "HostTypes.h"

#include <cstddef>
#include <cstdint>

/// The host's mesh-group transform base (HostAnimation.h); components only
/// point at one.
class MGROUP_TRANSFORM;

/// Trailing magic (and header magic) of a static definition.
constexpr std::uint32_t VDEF_MAGIC = 0xAEAADBCDu;
/// Trailing magic of a block for the generator library.
constexpr std::uint32_t VGEN_MAGIC = 0xAEAADBDCu;

namespace tarnhull {

/// Bytes of each record on file.
constexpr std::size_t kHeaderFileSize = 840;
constexpr std::size_t kPropellantFileSize = 8;
constexpr std::size_t kThrusterFileSize = 120;
constexpr std::size_t kExhaustFileSize = 80;
constexpr std::size_t kMeshFileSize = 268;
constexpr std::size_t kAnimFileSize = 48;
constexpr std::size_t kGroupIndexFileSize = 4;
constexpr std::size_t kComponentFileSize = 80;
constexpr std::size_t kVcFileSize = 180;
constexpr std::size_t kVcMfdFileSize = 12;
constexpr std::size_t kTouchdownSetFileSize = 72;
constexpr std::size_t kBeaconFileSize = 112;
constexpr std::size_t kDockFileSize = 72;
constexpr std::size_t kCrewFileSize = 76;
constexpr std::size_t kAeroFileSize = 64;
/// The trailing magic and tailSize.
constexpr std::size_t kTailFileSize = 8;

/// ThrusterDef::groups entry that names no group.
constexpr std::int32_t kNoGroup = 9999;
/// Entries of ThrusterDef::groups.
constexpr int kThrusterGroupSlots = 8;
/// Highest nThrusterGroup: group kNoGroup could never be named.
constexpr std::int32_t kMaxThrusterGroups = kNoGroup;
/// AeroDef::anim of an element that follows no animation.
constexpr std::int32_t kNoAnim = -1;

/// ExhaustDef::kind values that add a flame; other kinds add none.
enum ExhaustKind : std::int32_t { kExhaustAtThruster = 0, kExhaustAtPos = 1 };
/// MeshDef::kind values that add a mesh; other kinds skip the record.
enum MeshKind : std::int32_t { kMeshFromFile = 0, kMeshGenerated = 1 };
/// AnimComponentDef::kind values; no other kind is valid.
enum ComponentKind : std::int32_t { kComponentRotate = 0, kComponentTranslate = 1, kComponentScale = 2 };
/// AeroDef::kind values; other kinds create nothing.
enum AeroKind : std::int32_t { kAeroAirfoil = 0, kAeroControlSurface = 1, kAeroDragElement = 2 };

}  // namespace tarnhull

/// The 840-byte header of a static definition. Doubles on 8-byte boundaries.
struct alignas(8) VesselDefHeader {
    std::uint32_t magic;            ///< VDEF_MAGIC
    char name1[255];                ///< text; not read by the module
    char name2[255];                ///< text; not read by the module
    std::uint8_t pad514[6];
    double size;                    ///< mean radius, m
    double emptyMass;               ///< kg
    VECTOR3 pmi;                    ///< principal moments of inertia, mass-normalised, m^2
    VECTOR3 crossSections;          ///< m^2, along x, y, z
    VECTOR3 rotDrag;                ///< rotational drag coefficients
    std::int32_t gearAnim;          ///< animation switching the touchdown sets; others switch nothing
    std::uint8_t pad612[4];
    VECTOR3 cameraOffset;           ///< cockpit camera offset, m
    double muLng;                   ///< longitudinal surface friction coefficient
    double muLat;                   ///< lateral surface friction coefficient
    double cwZPos;                  ///< drag coefficient, +z
    double cwZNeg;                  ///< drag coefficient, -z
    double cwX;                     ///< drag coefficient, x
    double cwY;                     ///< drag coefficient, y
    double pitchMomentScale;
    double bankMomentScale;
    std::int32_t transponder;       ///< nonzero: transponder enabled
    std::int32_t navRadios;         ///< navigation radio receivers
    std::int32_t reserved1;         ///< not read by the module
    std::uint8_t pad716[4];
    double reserved2;               ///< not read by the module
    std::uint8_t albedo[3];         ///< r, g, b, each 0..255
    std::uint8_t reserved3;         ///< not read by the module
    std::uint8_t pad732[4];
    double gravityGradientDamping;
    double wingAspect;
    double wingEffectiveness;
    double maxWheelbrakeForce;      ///< N
    double visLimit;
    double spotVisLimit;
    std::int32_t vcEnabled;         ///< 0 none, 1 available, other: positions set up, none reported
    std::int32_t nPropellant;       ///< propellant entries (double maxMass, kg)
    std::int32_t nThruster;
    std::int32_t nThrusterGroup;    ///< groups formed from ThrusterDef::groups; no array
    std::int32_t nExhaust;
    std::int32_t nMesh;
    std::int32_t nAnim;
    std::int32_t nVc;
    std::int32_t nTouchdownSet;
    std::int32_t nBeacon;
    std::int32_t nDock;
    std::int32_t nCrew;
    std::int32_t nAero;
    std::uint8_t pad836[4];
};

/// One thruster, 120 bytes.
struct alignas(8) ThrusterDef {
    VECTOR3 pos;                    ///< thrust attack point, m
    VECTOR3 dir;                    ///< thrust direction
    double maxThrust;               ///< vacuum thrust, N
    double isp;                     ///< vacuum specific impulse, m/s
    double ispRef;                  ///< specific impulse at pRef, m/s
    double pRef;                    ///< reference pressure, Pa
    std::int32_t propellant;        ///< index of the propellant entry
    std::int32_t groups[tarnhull::kThrusterGroupSlots];  ///< group indices; kNoGroup = no group
    std::uint8_t pad116[4];
};

/// One exhaust flame, 80 bytes.
struct alignas(8) ExhaustDef {
    std::int32_t thruster;          ///< thruster the flame belongs to; read for flame kinds only
    std::int32_t unnamed4;          ///< not read by the module
    std::int32_t kind;              ///< ExhaustKind; other values: no flame
    std::uint8_t pad12[4];
    double lscale;                  ///< flame length scale
    double wscale;                  ///< flame width scale
    VECTOR3 pos;                    ///< flame position (kind 1)
    VECTOR3 dir;                    ///< flame direction (kind 1)
};

/// One mesh, 268 bytes.
struct MeshDef {
    char file[256];                 ///< mesh name for the host's global loader (kind 0)
    std::int32_t kind;              ///< MeshKind; other values: skipped
    std::int32_t unnamed260;        ///< not read by the module
    std::uint16_t visibility;       ///< host mesh visibility flags
    std::uint8_t pad266[2];
};

/// A component of an animation: 80 bytes on file, 88 in memory on the
/// 32-bit host. Packed on 4: its vectors lie at 12 and 36.
#pragma pack(push, 4)
struct AnimComponentDef {
    std::uint32_t mesh;             ///< the vessel's mesh index of the groups
    std::int32_t kind;              ///< ComponentKind
    std::int32_t groupList;         ///< the owning animation's group list this moves
    VECTOR3 ref;                    ///< reference point (rotation, scaling)
    VECTOR3 vec;                    ///< axis (rotation), shift (translation) or scale factors
    float angle;                    ///< rotation angle, rad
    double state0;                  ///< animation state at which the component starts
    double state1;                  ///< animation state at which it ends
    // Memory only:
    /// The vessel's transform object of this component (MGROUP_ROTATE,
    /// MGROUP_TRANSLATE or MGROUP_SCALE by kind); null in the module's
    /// definition.
    MGROUP_TRANSFORM* transform;
    /// The host's handle of the component; null in the module's definition.
    AnimationComponentHandle component;
};
#pragma pack(pop)

/// One animation: 48 bytes on file, 56 in memory on the 32-bit host. On
/// file it is followed by its group lists and then its components.
struct alignas(8) AnimDef {
    std::uint32_t animId;           ///< host animation handle; replaced at vessel set-up
    std::int32_t keyMode;           ///< 0: `key` toggles it; other: no key does
    std::int32_t key;               ///< host keyboard scan code
    std::int32_t state;             ///< -2 rest at 0, -1 to 0, 1 to 1, 2 rest at 1, other: rest
    double speed;                   ///< travel per second, fraction of 0..1
    double position;                ///< start position 0..1
    double initialState;            ///< state handed to the host at creation
    std::int32_t nGroupLists;
    std::int32_t nComponents;
    // Memory only:
    /// nGroupLists pointers, each to one group list: n + 1 u32, the count n
    /// first, then n mesh group indices. Null when nGroupLists is 0.
    std::uint32_t** groupLists;
    /// nComponents components. Null when nComponents is 0.
    AnimComponentDef* components;
};

/// One MFD of a cockpit position, 12 bytes.
struct VcMfdDef {
    std::uint32_t mesh;             ///< mesh index
    std::uint32_t group;            ///< group index of the display surface
    std::int32_t mfd;               ///< host MFD identifier
};

/// One virtual-cockpit position: 180 bytes on file, 184 in memory on the
/// 32-bit host. On file it is followed by its MFD entries. Bytes 136..175
/// are the host's record of the cockpit HUD (mesh, group, centre, size).
struct alignas(8) VcDef {
    VECTOR3 cameraOffset;           ///< camera position, m
    VECTOR3 cameraDir;              ///< default camera direction
    VECTOR3 shiftFwd;               ///< camera shift range, forward
    VECTOR3 shiftLeft;              ///< camera shift looking left
    VECTOR3 shiftRight;             ///< camera shift looking right
    std::int32_t neighbours[4];     ///< left, right, top, bottom position indices
    std::uint32_t hudMesh;          ///< mesh index of the HUD surface
    std::uint32_t hudGroup;         ///< group index of the HUD surface
    VECTOR3 hudCentre;
    double hudSize;
    std::int32_t nMfd;
    // Memory only:
    /// nMfd entries. Null when nMfd is 0.
    VcMfdDef* mfds;
};

/// Three touchdown points, 72 bytes. Set 0 applies with the gear at 0, set
/// 1 with the gear at 1.
struct alignas(8) TouchdownSet {
    VECTOR3 p1;
    VECTOR3 p2;
    VECTOR3 p3;
};

/// One beacon light, 112 bytes on the 32-bit host. The host keeps the
/// record's address: `spec.pos` and `spec.col` point at this record's own
/// `pos` and `col` (the pointer words on file are never used).
struct alignas(8) BeaconDef {
    BEACONLIGHTSPEC spec;
    VECTOR3 pos;                    ///< position in the vessel frame, m
    VECTOR3 col;                    ///< colour, r g b in 0..1
};

/// One docking port, 72 bytes.
struct alignas(8) DockDef {
    VECTOR3 pos;                    ///< port position, m
    VECTOR3 dir;                    ///< approach direction
    VECTOR3 rot;                    ///< longitudinal rotation reference
};

/// Crew set-up, 76 bytes, packed on 4 (records follow at a 76-byte stride).
/// Only record 0 is used.
#pragma pack(push, 4)
struct CrewDef {
    VECTOR3 evaPos;                 ///< where a leaving member is placed, m
    VECTOR3 evaRot;                 ///< orientation of a leaving member
    VECTOR3 airlockHalf;            ///< half extents of the airlock box about evaPos, m
    std::int32_t crewLimit;         ///< seats; 0 = no crew
};
#pragma pack(pop)

/// One aerodynamic element, 64 bytes. `anim` is read for control surfaces
/// and drag elements only; `type` and `axis` as each kind needs them.
struct alignas(8) AeroDef {
    std::int32_t kind;              ///< AeroKind; other values create nothing
    std::int32_t anim;              ///< animation index, kNoAnim = none
    std::int32_t type;              ///< airfoil orientation or control-surface type
    std::int32_t axis;              ///< control-surface axis
    double coef;                    ///< chord, lift-coefficient derivative or drag factor
    double area;                    ///< wing or control-surface area, m^2
    double aspectRatio;             ///< wing aspect ratio
    VECTOR3 ref;                    ///< centre of pressure or attack point, m
};

/// The arrays of a definition: 13 consecutive words on the 32-bit host.
/// An array whose count is 0 may be null.
struct DefTables {
    double* propellant;             ///< nPropellant maximum masses, kg
    ThrusterDef* thrusters;
    ExhaustDef* exhausts;
    MeshDef* meshes;
    AnimDef* anims;
    VcDef* vcs;
    TouchdownSet* touchdownSets;
    BeaconDef* beacons;
    DockDef* docks;
    CrewDef* crew;
    AeroDef* aero;
    std::uint8_t* blob;             ///< generator block only: the blob
    std::uint32_t blobSize;         ///< generator block only: its size
};

/// The whole in-memory definition. The generator library receives the
/// addresses of `header` and `tables`.
struct VesselDef {
    VesselDefHeader header;
    DefTables tables;
};

// Layouts that hold on every target (no pointers involved).
static_assert(sizeof(VesselDefHeader) == 840, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, name1) == 4, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, name2) == 259, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pad514) == 514, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, size) == 520, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, emptyMass) == 528, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pmi) == 536, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, crossSections) == 560, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, rotDrag) == 584, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, gearAnim) == 608, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pad612) == 612, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, cameraOffset) == 616, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, muLng) == 640, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, muLat) == 648, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, cwZPos) == 656, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, cwZNeg) == 664, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, cwX) == 672, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, cwY) == 680, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pitchMomentScale) == 688, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, bankMomentScale) == 696, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, transponder) == 704, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, navRadios) == 708, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, reserved1) == 712, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pad716) == 716, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, reserved2) == 720, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, albedo) == 728, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, reserved3) == 731, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pad732) == 732, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, gravityGradientDamping) == 736, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, wingAspect) == 744, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, wingEffectiveness) == 752, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, maxWheelbrakeForce) == 760, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, visLimit) == 768, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, spotVisLimit) == 776, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, vcEnabled) == 784, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nPropellant) == 788, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nThruster) == 792, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nThrusterGroup) == 796, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nExhaust) == 800, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nMesh) == 804, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nAnim) == 808, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nVc) == 812, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nTouchdownSet) == 816, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nBeacon) == 820, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nDock) == 824, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nCrew) == 828, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, nAero) == 832, "VesselDefHeader layout");
static_assert(offsetof(VesselDefHeader, pad836) == 836, "VesselDefHeader layout");
static_assert(alignof(VesselDefHeader) == 8, "VesselDefHeader layout");

static_assert(sizeof(ThrusterDef) == 120, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, dir) == 24, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, maxThrust) == 48, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, isp) == 56, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, ispRef) == 64, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, pRef) == 72, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, propellant) == 80, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, groups) == 84, "ThrusterDef layout");
static_assert(offsetof(ThrusterDef, pad116) == 116, "ThrusterDef layout");
static_assert(alignof(ThrusterDef) == 8, "ThrusterDef layout");

static_assert(sizeof(ExhaustDef) == 80, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, unnamed4) == 4, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, kind) == 8, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, pad12) == 12, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, lscale) == 16, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, wscale) == 24, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, pos) == 32, "ExhaustDef layout");
static_assert(offsetof(ExhaustDef, dir) == 56, "ExhaustDef layout");
static_assert(alignof(ExhaustDef) == 8, "ExhaustDef layout");

static_assert(sizeof(MeshDef) == 268, "MeshDef layout");
static_assert(offsetof(MeshDef, kind) == 256, "MeshDef layout");
static_assert(offsetof(MeshDef, unnamed260) == 260, "MeshDef layout");
static_assert(offsetof(MeshDef, visibility) == 264, "MeshDef layout");
static_assert(offsetof(MeshDef, pad266) == 266, "MeshDef layout");

static_assert(offsetof(AnimComponentDef, kind) == 4, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, groupList) == 8, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, ref) == 12, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, vec) == 36, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, angle) == 60, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, state0) == 64, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, state1) == 72, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, transform) == 80, "AnimComponentDef layout");
static_assert(alignof(AnimComponentDef) == 4, "AnimComponentDef layout");

static_assert(offsetof(AnimDef, keyMode) == 4, "AnimDef layout");
static_assert(offsetof(AnimDef, key) == 8, "AnimDef layout");
static_assert(offsetof(AnimDef, state) == 12, "AnimDef layout");
static_assert(offsetof(AnimDef, speed) == 16, "AnimDef layout");
static_assert(offsetof(AnimDef, position) == 24, "AnimDef layout");
static_assert(offsetof(AnimDef, initialState) == 32, "AnimDef layout");
static_assert(offsetof(AnimDef, nGroupLists) == 40, "AnimDef layout");
static_assert(offsetof(AnimDef, nComponents) == 44, "AnimDef layout");
static_assert(offsetof(AnimDef, groupLists) == 48, "AnimDef layout");
static_assert(alignof(AnimDef) == 8, "AnimDef layout");

static_assert(sizeof(VcMfdDef) == 12, "VcMfdDef layout");
static_assert(offsetof(VcMfdDef, group) == 4, "VcMfdDef layout");
static_assert(offsetof(VcMfdDef, mfd) == 8, "VcMfdDef layout");

static_assert(offsetof(VcDef, cameraDir) == 24, "VcDef layout");
static_assert(offsetof(VcDef, shiftFwd) == 48, "VcDef layout");
static_assert(offsetof(VcDef, shiftLeft) == 72, "VcDef layout");
static_assert(offsetof(VcDef, shiftRight) == 96, "VcDef layout");
static_assert(offsetof(VcDef, neighbours) == 120, "VcDef layout");
static_assert(offsetof(VcDef, hudMesh) == 136, "VcDef layout");
static_assert(offsetof(VcDef, hudGroup) == 140, "VcDef layout");
static_assert(offsetof(VcDef, hudCentre) == 144, "VcDef layout");
static_assert(offsetof(VcDef, hudSize) == 168, "VcDef layout");
static_assert(offsetof(VcDef, nMfd) == 176, "VcDef layout");
static_assert(alignof(VcDef) == 8, "VcDef layout");

static_assert(sizeof(TouchdownSet) == 72, "TouchdownSet layout");
static_assert(offsetof(TouchdownSet, p2) == 24, "TouchdownSet layout");
static_assert(offsetof(TouchdownSet, p3) == 48, "TouchdownSet layout");
static_assert(alignof(TouchdownSet) == 8, "TouchdownSet layout");

static_assert(alignof(BeaconDef) == 8, "BeaconDef layout");

static_assert(sizeof(DockDef) == 72, "DockDef layout");
static_assert(offsetof(DockDef, dir) == 24, "DockDef layout");
static_assert(offsetof(DockDef, rot) == 48, "DockDef layout");
static_assert(alignof(DockDef) == 8, "DockDef layout");

static_assert(sizeof(CrewDef) == 76, "CrewDef layout");
static_assert(offsetof(CrewDef, evaRot) == 24, "CrewDef layout");
static_assert(offsetof(CrewDef, airlockHalf) == 48, "CrewDef layout");
static_assert(offsetof(CrewDef, crewLimit) == 72, "CrewDef layout");
static_assert(alignof(CrewDef) == 4, "CrewDef layout");

static_assert(sizeof(AeroDef) == 64, "AeroDef layout");
static_assert(offsetof(AeroDef, anim) == 4, "AeroDef layout");
static_assert(offsetof(AeroDef, type) == 8, "AeroDef layout");
static_assert(offsetof(AeroDef, axis) == 12, "AeroDef layout");
static_assert(offsetof(AeroDef, coef) == 16, "AeroDef layout");
static_assert(offsetof(AeroDef, area) == 24, "AeroDef layout");
static_assert(offsetof(AeroDef, aspectRatio) == 32, "AeroDef layout");
static_assert(offsetof(AeroDef, ref) == 40, "AeroDef layout");
static_assert(alignof(AeroDef) == 8, "AeroDef layout");

static_assert(offsetof(VesselDef, tables) == 840, "VesselDef layout");

// The memory contract of the 32-bit host, pointers and handles included.
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(AnimComponentDef) == 88, "AnimComponentDef layout");
static_assert(offsetof(AnimComponentDef, component) == 84, "AnimComponentDef layout");

static_assert(sizeof(AnimDef) == 56, "AnimDef layout");
static_assert(offsetof(AnimDef, components) == 52, "AnimDef layout");

static_assert(sizeof(VcDef) == 184, "VcDef layout");
static_assert(offsetof(VcDef, mfds) == 180, "VcDef layout");

static_assert(sizeof(BEACONLIGHTSPEC) == 64, "BeaconDef layout");
static_assert(sizeof(BeaconDef) == 112, "BeaconDef layout");
static_assert(offsetof(BeaconDef, pos) == 64, "BeaconDef layout");
static_assert(offsetof(BeaconDef, col) == 88, "BeaconDef layout");
static_assert(offsetof(BeaconDef, spec) + offsetof(BEACONLIGHTSPEC, pos) == 4, "BeaconDef layout");
static_assert(offsetof(BeaconDef, spec) + offsetof(BEACONLIGHTSPEC, col) == 8, "BeaconDef layout");
static_assert(offsetof(BEACONLIGHTSPEC, size) == 16, "BeaconDef layout");
static_assert(offsetof(BEACONLIGHTSPEC, falloff) == 24, "BeaconDef layout");
static_assert(offsetof(BEACONLIGHTSPEC, period) == 32, "BeaconDef layout");
static_assert(offsetof(BEACONLIGHTSPEC, duration) == 40, "BeaconDef layout");
static_assert(offsetof(BEACONLIGHTSPEC, tofs) == 48, "BeaconDef layout");
static_assert(offsetof(BEACONLIGHTSPEC, active) == 56, "BeaconDef layout");

static_assert(sizeof(DefTables) == 52, "DefTables layout");
static_assert(offsetof(DefTables, thrusters) == 4, "DefTables layout");
static_assert(offsetof(DefTables, exhausts) == 8, "DefTables layout");
static_assert(offsetof(DefTables, meshes) == 12, "DefTables layout");
static_assert(offsetof(DefTables, anims) == 16, "DefTables layout");
static_assert(offsetof(DefTables, vcs) == 20, "DefTables layout");
static_assert(offsetof(DefTables, touchdownSets) == 24, "DefTables layout");
static_assert(offsetof(DefTables, beacons) == 28, "DefTables layout");
static_assert(offsetof(DefTables, docks) == 32, "DefTables layout");
static_assert(offsetof(DefTables, crew) == 36, "DefTables layout");
static_assert(offsetof(DefTables, aero) == 40, "DefTables layout");
static_assert(offsetof(DefTables, blob) == 44, "DefTables layout");
static_assert(offsetof(DefTables, blobSize) == 48, "DefTables layout");
#endif
