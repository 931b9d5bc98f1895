// A table per record kind: every field on file at its documented offset.
// Two records of the kind get a distinct bit pattern in every field; the
// encoded block must hold each pattern at the field's offset (record stride
// included), and decoding must give each field back.

#include "DefinitionDecoder.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <functional>
#include <utility>

namespace tarnhull::test {
namespace {

// Checks the block layout from data: Kinds() lists a KindCase for each kind, and one parameterised
// test runs them all. For each case the test starts from a valid definition, writes a bit pattern
// into each listed field, encodes, and looks for the patterns in the raw bytes; it then decodes
// the block and reads the fields again. The Field entries carry the accessors, so the test body
// knows no record type. All bits set, the value here, marks a field that has no fixed value and
// takes a generated pattern.
constexpr std::uint64_t kPattern = ~0ull;

/// A field of a record, reached in a definition by value: the records
/// packed on 4 hold doubles no reference may bind to.
struct Field {
    // The text of the access expression, printed when a check fails.
    const char* name;
    // Counted in bytes from the start of the record in the block, which can differ from the place
    // in memory: the block has no words for the pointers that decoded animations, components and
    // VCs carry.
    std::size_t offset;
    // Gives the size of the field in bytes. It must not exceed 8, because get and set pass the
    // value through one 64-bit integer.
    std::size_t (*width)();
    // Returns the raw bits of the field in record i, with the bytes above its width zero.
    std::uint64_t (*get)(VesselDefinition&, int);
    // Copies the low bytes of the pattern into a local value and assigns that to the field, so no
    // pointer or reference to a packed double is formed.
    void (*set)(VesselDefinition&, int, std::uint64_t);
    /// A fixed value instead of the pattern (index fields that are checked).
    std::uint64_t fixed = kPattern;
};

// F(offset, expression of d and i): one field of record i.
#define FIELD_ACCESS(expr)                                                   \
    []() -> std::size_t {                                                     \
        const int i = 0;                                                      \
        (void)i;                                                              \
        return sizeof(std::declval<VesselDefinition&>().expr);                \
    },                                                                        \
        [](VesselDefinition& d, int i) -> std::uint64_t {                     \
            (void)i;                                                          \
            auto v = d.expr;                                                  \
            std::uint64_t bits = 0;                                           \
            std::memcpy(&bits, &v, sizeof v); /* little-endian everywhere */  \
            return bits;                                                      \
        },                                                                    \
        [](VesselDefinition& d, int i, std::uint64_t bits) {                  \
            (void)i;                                                          \
            auto v = d.expr;                                                  \
            std::memcpy(&v, &bits, sizeof v);                                 \
            d.expr = v;                                                       \
        }
// The expression is written without the leading "d.", which the accessors add, and may use i for
// the record number. The accessors capture nothing, which lets them convert to plain function
// pointers.
#define F(offset, expr) Field{#expr, offset, FIELD_ACCESS(expr)}
// For fields that cannot take arbitrary bits, such as counts, kinds and indices into other arrays.
// Both records of a case then get the same value.
#define FX(offset, expr, value) Field{#expr, offset, FIELD_ACCESS(expr), value}
// Expands to three entries separated by commas, so it works only inside a braced list. V3(24, v)
// covers x at 24, y at 32 and z at 40.
#define V3(offset, expr) F(offset, expr.x), F(offset + 8, expr.y), F(offset + 16, expr.z)

// One parameter of the test: which definition to build, where its records lie in the block, and
// which fields to check.
struct KindCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    // Used twice, to build the definition and to compute the start offset, so the two cannot
    // disagree about the counts.
    DefinitionShape shape;
    /// Offset of record 0 in the block, and the distance to record 1.
    std::size_t (*start)(const DefinitionShape&);
    // Distance in the block, not in memory. It is 0 where a case has a single record, since it is
    // then only multiplied by record number 0.
    std::size_t stride;
    // Records 0 to records - 1 are written and read, so the shape must create at least that many.
    int records;
    // The position in this list goes into the pattern, so reordering the entries changes the bits
    // each field gets.
    std::vector<Field> fields;
    /// Runs after the fields are set.
    void (*finish)(VesselDefinition&) = nullptr;
};

// Builds the input from the field number in the upper bits and the record number in the low 8:
// field 2 of record 1 gives 0x201. The steps that follow can each be undone, so different inputs
// never share a 64-bit result.
std::uint64_t PatternFor(std::size_t field, int record) {
    // splitmix64: distinct bytes in every field and record.
    std::uint64_t z = (static_cast<std::uint64_t>(field) << 8 | static_cast<std::uint64_t>(record)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the low bytes a field can hold: width 2 gives the mask 0xFFFF. Width 8 is handled apart
// because shifting a 64-bit value by 64 is undefined.
std::uint64_t Masked(std::uint64_t bits, std::size_t width) {
    return width == 8 ? bits : bits & ((1ull << (8 * width)) - 1);
}

// Puts the value together from the lowest byte up, so the bytes 34 12 read as 0x1234. This fixes
// the byte order of the block whatever the order of the host.
std::uint64_t FromBlock(const Bytes& block, std::size_t at, std::size_t width) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < width; ++k) {
        bits |= static_cast<std::uint64_t>(block.at(at + k)) << (8 * k);
    }
    return bits;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class RecordTable : public ::testing::TestWithParam<KindCase> {};

// Makes three passes over the same records and fields: write, compare with the block, compare with
// the decoded definition. Checking the block as well catches an encoder and decoder that share a
// wrong offset, which a round trip alone would let through.
TEST_P(RecordTable, EveryFieldLiesAtItsOffsetAndDecodesBack) {
    const KindCase& c = GetParam();
    VesselDefinition d = MakeValid(c.shape);
    // Lets the Thruster case use group numbers 0 to 7. It comes before the fields are written, so
    // the Header case can still replace it with its own value.
    d.Def().header.nThrusterGroup = 8;
    // Indexed by record, then by position in c.fields; the write loop fills it in the order in
    // which the later loops read it.
    std::vector<std::vector<std::uint64_t>> expected(static_cast<std::size_t>(c.records));
    for (int r = 0; r < c.records; ++r) {
        for (std::size_t f = 0; f < c.fields.size(); ++f) {
            const Field& field = c.fields[f];
            // The bits are cut to the field width before they are stored as expected, because both
            // ways of reading back return zeros above that width.
            const std::uint64_t bits = Masked(field.fixed != kPattern ? field.fixed : PatternFor(f, r), field.width());
            field.set(d, r, bits);
            expected[static_cast<std::size_t>(r)].push_back(bits);
        }
    }
    // Must run before encoding, since it brings members that depend on the patterns into line with
    // them.
    if (c.finish != nullptr) {
        c.finish(d);
    }
    const Bytes block = Encode(d);
    const std::size_t start = c.start(c.shape);
    for (int r = 0; r < c.records; ++r) {
        for (std::size_t f = 0; f < c.fields.size(); ++f) {
            const Field& field = c.fields[f];
            // For isp in the second thruster this reads at start + 1 * 120 + 56, which is 176
            // bytes past the first thruster.
            EXPECT_EQ(FromBlock(block, start + static_cast<std::size_t>(r) * c.stride + field.offset, field.width()),
                      expected[static_cast<std::size_t>(r)][f])
                << "record " << r << ": " << field.name << " at " << field.offset;
        }
    }

    // Not const, because the accessors in Field take a non-const definition.
    DecodeOutcome out = DecodeBlock(block.data(), block.size());
    // Stops here if the block was refused, since the loops below follow table pointers. The
    // message adds the first reported problem, if there is one.
    ASSERT_EQ(out.status, LoadStatus::Loaded) << LoadStatusName(out.status)
                                              << (out.problems.empty() ? "" : DescribeProblem(out.problems[0]));
    for (int r = 0; r < c.records; ++r) {
        for (std::size_t f = 0; f < c.fields.size(); ++f) {
            const Field& field = c.fields[f];
            // Compares bits and not numbers, so a pattern that happens to form a NaN in a double
            // still equals itself.
            EXPECT_EQ(field.get(out.definition, r), expected[static_cast<std::size_t>(r)][f])
                << "record " << r << ": " << field.name;
        }
    }
}

// Starts from a default shape and lets the caller change the counts it needs, so a shape can be
// written inside the initialiser of a case.
DefinitionShape Shape(const std::function<void(DefinitionShape&)>& set) {
    DefinitionShape s;
    set(s);
    return s;
}

// Builds the list of cases. Offsets and strides are written as plain numbers and not taken from
// sizeof or offsetof, so a change to a struct cannot move the expectation along with it. Longer
// byte arrays are sampled at their first and last elements, which pins down both ends.
std::vector<KindCase> Kinds() {
    std::vector<KindCase> kinds;
    // The header starts the block and occurs once, hence start 0 and stride 0. Of the record
    // counts only nThrusterGroup is overwritten, as it has no array of its own in the tables; the
    // others must keep matching the arrays that the shape created.
    kinds.push_back(KindCase{
        "Header",
        {},
        [](const DefinitionShape&) -> std::size_t { return 0; },
        0,
        1,
        {FX(0, Def().header.magic, VDEF_MAGIC),
         F(4, Def().header.name1[0]),
         F(258, Def().header.name1[254]),
         F(259, Def().header.name2[0]),
         F(513, Def().header.name2[254]),
         F(514, Def().header.pad514[0]),
         F(519, Def().header.pad514[5]),
         F(520, Def().header.size),
         F(528, Def().header.emptyMass),
         V3(536, Def().header.pmi),
         V3(560, Def().header.crossSections),
         V3(584, Def().header.rotDrag),
         F(608, Def().header.gearAnim),
         F(612, Def().header.pad612[0]),
         F(615, Def().header.pad612[3]),
         V3(616, Def().header.cameraOffset),
         F(640, Def().header.muLng),
         F(648, Def().header.muLat),
         F(656, Def().header.cwZPos),
         F(664, Def().header.cwZNeg),
         F(672, Def().header.cwX),
         F(680, Def().header.cwY),
         F(688, Def().header.pitchMomentScale),
         F(696, Def().header.bankMomentScale),
         F(704, Def().header.transponder),
         F(708, Def().header.navRadios),
         F(712, Def().header.reserved1),
         F(716, Def().header.pad716[0]),
         F(719, Def().header.pad716[3]),
         F(720, Def().header.reserved2),
         F(728, Def().header.albedo[0]),
         F(729, Def().header.albedo[1]),
         F(730, Def().header.albedo[2]),
         F(731, Def().header.reserved3),
         F(732, Def().header.pad732[0]),
         F(735, Def().header.pad732[3]),
         F(736, Def().header.gravityGradientDamping),
         F(744, Def().header.wingAspect),
         F(752, Def().header.wingEffectiveness),
         F(760, Def().header.maxWheelbrakeForce),
         F(768, Def().header.visLimit),
         F(776, Def().header.spotVisLimit),
         F(784, Def().header.vcEnabled),
         FX(796, Def().header.nThrusterGroup, 9999),
         F(836, Def().header.pad836[0]),
         F(839, Def().header.pad836[3])}});
    // The array element is itself the field, so the single entry sits at offset 0 and the stride
    // equals its 8 bytes.
    kinds.push_back(KindCase{"Propellant",
                             Shape([](DefinitionShape& s) { s.nPropellant = 2; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).propellant; },
                             8,
                             2,
                             {F(0, Def().tables.propellant[i])}});
    // The eight group slots get different numbers, 7 and then 0 to 6, so a slot read from its
    // neighbour's place shows up. The padding from 116 to 119 closes the 120-byte record.
    kinds.push_back(KindCase{"Thruster",
                             Shape([](DefinitionShape& s) {
                                 // Gives the propellant index 0, which both thrusters use, a
                                 // record to refer to.
                                 s.nPropellant = 1;
                                 s.nThruster = 2;
                             }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).thrusters; },
                             120,
                             2,
                             {V3(0, Def().tables.thrusters[i].pos), V3(24, Def().tables.thrusters[i].dir),
                              F(48, Def().tables.thrusters[i].maxThrust), F(56, Def().tables.thrusters[i].isp),
                              F(64, Def().tables.thrusters[i].ispRef), F(72, Def().tables.thrusters[i].pRef),
                              FX(80, Def().tables.thrusters[i].propellant, 0),
                              FX(84, Def().tables.thrusters[i].groups[0], 7),
                              FX(88, Def().tables.thrusters[i].groups[1], 0),
                              FX(92, Def().tables.thrusters[i].groups[2], 1),
                              FX(96, Def().tables.thrusters[i].groups[3], 2),
                              FX(100, Def().tables.thrusters[i].groups[4], 3),
                              FX(104, Def().tables.thrusters[i].groups[5], 4),
                              FX(108, Def().tables.thrusters[i].groups[6], 5),
                              FX(112, Def().tables.thrusters[i].groups[7], 6),
                              F(116, Def().tables.thrusters[i].pad116[0]),
                              F(119, Def().tables.thrusters[i].pad116[3])}});
    // Both exhausts name thruster 0, and kind is held at 1; the remaining listed fields take
    // patterns.
    kinds.push_back(KindCase{"Exhaust",
                             Shape([](DefinitionShape& s) {
                                 // An exhaust needs a thruster to refer to, and that thruster in
                                 // turn refers to a propellant.
                                 s.nPropellant = 1;
                                 s.nThruster = 1;
                                 s.nExhaust = 2;
                             }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).exhausts; },
                             80,
                             2,
                             {FX(0, Def().tables.exhausts[i].thruster, 0), F(4, Def().tables.exhausts[i].unnamed4),
                              FX(8, Def().tables.exhausts[i].kind, 1), F(12, Def().tables.exhausts[i].pad12[0]),
                              F(15, Def().tables.exhausts[i].pad12[3]), F(16, Def().tables.exhausts[i].lscale),
                              F(24, Def().tables.exhausts[i].wscale), V3(32, Def().tables.exhausts[i].pos),
                              V3(56, Def().tables.exhausts[i].dir)}});
    // The file name fills bytes 0 to 255 and is sampled at its start, middle and end. The last
    // padding byte, at 267, makes the stride 268.
    kinds.push_back(KindCase{"Mesh",
                             Shape([](DefinitionShape& s) { s.nMesh = 2; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).meshes; },
                             268,
                             2,
                             {F(0, Def().tables.meshes[i].file[0]), F(128, Def().tables.meshes[i].file[128]),
                              F(255, Def().tables.meshes[i].file[255]), F(256, Def().tables.meshes[i].kind),
                              F(260, Def().tables.meshes[i].unnamed260),
                              F(264, Def().tables.meshes[i].visibility),
                              F(266, Def().tables.meshes[i].pad266[0]), F(267, Def().tables.meshes[i].pad266[1])}});
    // Each animation with one empty group list: 48 + 4 bytes apart.
    kinds.push_back(KindCase{"Anim",
                             Shape([](DefinitionShape& s) {
                                 // Each pair gives the number of group lists and then of
                                 // components: two animations with one list and no components.
                                 s.anims = {{1, 0}, {1, 0}};
                                 // One size per group list. A size of 0 still takes the 4-byte
                                 // count word in the block, which is why the stride is 52 and not
                                 // 48.
                                 s.groupListSizes = {0, 0};
                             }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).anims; },
                             52,
                             2,
                             {F(0, Def().tables.anims[i].animId), F(4, Def().tables.anims[i].keyMode),
                              F(8, Def().tables.anims[i].key), F(12, Def().tables.anims[i].state),
                              F(16, Def().tables.anims[i].speed), F(24, Def().tables.anims[i].position),
                              F(32, Def().tables.anims[i].initialState),
                              FX(40, Def().tables.anims[i].nGroupLists, 1),
                              FX(44, Def().tables.anims[i].nComponents, 0),
                              FX(48, Def().tables.anims[i].groupLists[0][0], 0)}});
    // Two components after their animation and its one group list (n = 1).
    kinds.push_back(KindCase{"Component",
                             Shape([](DefinitionShape& s) {
                                 // Gives the components' mesh index 0 a mesh to refer to.
                                 s.nMesh = 1;
                                 s.anims = {{1, 2}};
                                 // The list takes 8 bytes, a count and one index, so the first
                                 // component starts 48 + 8 = 56 bytes after its animation. The two
                                 // components then follow each other at 80 bytes.
                                 s.groupListSizes = {1};
                             }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).anims + 48 + 8; },
                             80,
                             2,
                             {FX(0, Def().tables.anims[0].components[i].mesh, 0),
                              FX(4, Def().tables.anims[0].components[i].kind, 2),
                              FX(8, Def().tables.anims[0].components[i].groupList, 0),
                              V3(12, Def().tables.anims[0].components[i].ref),
                              V3(36, Def().tables.anims[0].components[i].vec),
                              F(60, Def().tables.anims[0].components[i].angle),
                              F(64, Def().tables.anims[0].components[i].state0),
                              F(72, Def().tables.anims[0].components[i].state1)}});
    // A group list: its count, then its indices, after the animation.
    kinds.push_back(KindCase{"GroupList",
                             Shape([](DefinitionShape& s) {
                                 // Without components, the list is all that follows the 48 bytes
                                 // of the animation.
                                 s.anims = {{1, 0}};
                                 // Three indices after the count put the last one at byte 12. The
                                 // count is fixed at 3 because it says how many indices follow,
                                 // while the indices themselves take patterns.
                                 s.groupListSizes = {3};
                             }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).anims + 48; },
                             0,
                             1,
                             {FX(0, Def().tables.anims[0].groupLists[0][0], 3),
                              F(4, Def().tables.anims[0].groupLists[0][1]),
                              F(8, Def().tables.anims[0].groupLists[0][2]),
                              F(12, Def().tables.anims[0].groupLists[0][3])}});
    // With no MFDs the records touch, at 180 bytes each. nMfd is fixed at 0 to stay in step with
    // the shape; a pattern there would announce entries that the block does not hold.
    kinds.push_back(KindCase{"Vc",
                             Shape([](DefinitionShape& s) { s.vcMfdCounts = {0, 0}; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).vcs; },
                             180,
                             2,
                             {V3(0, Def().tables.vcs[i].cameraOffset), V3(24, Def().tables.vcs[i].cameraDir),
                              V3(48, Def().tables.vcs[i].shiftFwd), V3(72, Def().tables.vcs[i].shiftLeft),
                              V3(96, Def().tables.vcs[i].shiftRight), F(120, Def().tables.vcs[i].neighbours[0]),
                              F(124, Def().tables.vcs[i].neighbours[1]), F(128, Def().tables.vcs[i].neighbours[2]),
                              F(132, Def().tables.vcs[i].neighbours[3]), F(136, Def().tables.vcs[i].hudMesh),
                              F(140, Def().tables.vcs[i].hudGroup), V3(144, Def().tables.vcs[i].hudCentre),
                              F(168, Def().tables.vcs[i].hudSize), FX(176, Def().tables.vcs[i].nMfd, 0)}});
    // The MFD entries come directly after the 180 bytes of their VC, three 4-byte fields each.
    kinds.push_back(KindCase{"VcMfd",
                             Shape([](DefinitionShape& s) { s.vcMfdCounts = {2}; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).vcs + 180; },
                             12,
                             2,
                             {F(0, Def().tables.vcs[0].mfds[i].mesh), F(4, Def().tables.vcs[0].mfds[i].group),
                              F(8, Def().tables.vcs[0].mfds[i].mfd)}});
    // Three vectors of 24 bytes fill the record, so the stride of 72 leaves no padding.
    kinds.push_back(KindCase{"TouchdownSet",
                             Shape([](DefinitionShape& s) { s.nTouchdownSet = 2; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).touchdownSets; },
                             72,
                             2,
                             {V3(0, Def().tables.touchdownSets[i].p1), V3(24, Def().tables.touchdownSets[i].p2),
                              V3(48, Def().tables.touchdownSets[i].p3)}});
    // In memory spec.pos and spec.col are pointers to the vectors of the same record, so the words
    // stored at 4 and 8 in the block are reached through Extras(). The padding and the raw byte of
    // the active flag are reached there too.
    kinds.push_back(KindCase{
        "Beacon",
        Shape([](DefinitionShape& s) { s.nBeacon = 2; }),
        [](const DefinitionShape& s) { return OffsetsOf(s).beacons; },
        112,
        2,
        {F(0, Def().tables.beacons[i].spec.shape), F(4, Extras().beacons[i].posWord),
         F(8, Extras().beacons[i].colWord), F(12, Extras().beacons[i].pad12[0]),
         F(15, Extras().beacons[i].pad12[3]), F(16, Def().tables.beacons[i].spec.size),
         F(24, Def().tables.beacons[i].spec.falloff), F(32, Def().tables.beacons[i].spec.period),
         F(40, Def().tables.beacons[i].spec.duration), F(48, Def().tables.beacons[i].spec.tofs),
         F(56, Extras().beacons[i].active), F(57, Extras().beacons[i].pad57[0]),
         F(63, Extras().beacons[i].pad57[6]), V3(64, Def().tables.beacons[i].pos),
         V3(88, Def().tables.beacons[i].col)},
        [](VesselDefinition& d) {
            for (int i = 0; i < 2; ++i) {
                // The flag exists twice, as a raw byte in Extras() and as a bool in the spec. The
                // raw byte has just received a pattern, so the bool is derived from it: 0 gives
                // false, any other value true.
                d.Def().tables.beacons[i].spec.active = d.Extras().beacons[i].active != 0;
            }
        }});
    // Position, direction and rotation take 24 bytes each, so the records follow each other
    // without padding.
    kinds.push_back(KindCase{"Dock",
                             Shape([](DefinitionShape& s) { s.nDock = 2; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).docks; },
                             72,
                             2,
                             {V3(0, Def().tables.docks[i].pos), V3(24, Def().tables.docks[i].dir),
                              V3(48, Def().tables.docks[i].rot)}});
    // crewLimit ends the record at 76, which is not a multiple of 8. The doubles of two
    // neighbouring records therefore cannot both be aligned to 8, one reason why fields are read
    // by value.
    kinds.push_back(KindCase{"Crew",
                             Shape([](DefinitionShape& s) { s.nCrew = 2; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).crew; },
                             76,
                             2,
                             {V3(0, Def().tables.crew[i].evaPos), V3(24, Def().tables.crew[i].evaRot),
                              V3(48, Def().tables.crew[i].airlockHalf), F(72, Def().tables.crew[i].crewLimit)}});
    // An airfoil: its anim is never read, so any pattern passes.
    kinds.push_back(KindCase{"Aero",
                             Shape([](DefinitionShape& s) { s.nAero = 2; }),
                             [](const DefinitionShape& s) { return OffsetsOf(s).aero; },
                             64,
                             2,
                             {FX(0, Def().tables.aero[i].kind, 0), F(4, Def().tables.aero[i].anim),
                              F(8, Def().tables.aero[i].type), F(12, Def().tables.aero[i].axis),
                              F(16, Def().tables.aero[i].coef), F(24, Def().tables.aero[i].area),
                              F(32, Def().tables.aero[i].aspectRatio), V3(40, Def().tables.aero[i].ref)}});
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordTable, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnhull::test
