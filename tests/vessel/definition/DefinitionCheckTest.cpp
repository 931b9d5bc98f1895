// The limits the module relies on: each refused value with its place, the
// values left alone where the module never reads them, the decoder refusing
// what the check refuses, and a definition filled in memory.

#include "DefinitionCheck.h"
#include "DefinitionDecoder.h"
#include "DefinitionSamples.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarnhull::test {
namespace {

// One row of the parameterised test: an edit to a fresh sample and the first problem that edit
// must produce. The expected fields are compared only when the problem count is above 0, so rows
// for accepted values fill them with placeholders.
struct CheckCase {
    const char* name;
    // A plain function pointer, so a row's lambda can capture nothing and has to spell out its own
    // index and value.
    void (*change)(VesselDef&);
    /// The first problem's place; field "" for a definition without problems.
    RecordKind record;
    // -1 when the problem belongs to the header, which has no record number.
    int recordIndex;
    NestedKind nested;
    // -1 together with NestedKind::None, when the problem is in the record itself and not in
    // something it holds.
    int nestedIndex;
    const char* field;
    // Index within an array field, such as 7 for groups[7]; -1 when the field is a single value.
    int element;
    // 64 bits wide so that signed and unsigned 32-bit fields both keep their value: a propellant
    // of -1 and a mesh of 0xFFFFFFFF would be the same number in 32 bits.
    std::int64_t value;
    // Exact number of problems expected, not a minimum; 0 marks a definition that has to be
    // accepted.
    std::size_t problems;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in failure
// output; without it the struct would be shown as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Check : public ::testing::TestWithParam<CheckCase> {};

// Runs one edit through two routes, the check on the definition in memory and a full encode and
// decode, and requires both to reach the same verdict.
TEST_P(Check, FindsEachBrokenLimitAndTheDecoderRefusesIt) {
    const CheckCase& c = GetParam();
    VesselDefinition d = MakeSample();
    c.change(d.Def());
    const std::vector<DefinitionProblem> problems = CheckDefinition(d.Def());
    // Refused definitions have to encode as well, because Encode fails the test on an empty block.
    // The one count the rows edit is nThrusterGroup, which sizes no array, so the arrays still
    // match their counts.
    const Bytes block = Encode(d);
    const DecodeOutcome out = DecodeBlock(block.data(), block.size());
    if (c.problems == 0) {
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty vector.
        EXPECT_TRUE(problems.empty()) << DescribeProblem(problems.front());
        EXPECT_EQ(out.status, LoadStatus::Loaded);
        return;
    }
    // Has to stop the test on a mismatch: the lines below take the first element of the list.
    ASSERT_EQ(problems.size(), c.problems);
    const DefinitionProblem& p = problems.front();
    EXPECT_EQ(p.record, c.record) << DescribeProblem(p);
    EXPECT_EQ(p.recordIndex, c.recordIndex) << DescribeProblem(p);
    EXPECT_EQ(p.nested, c.nested) << DescribeProblem(p);
    EXPECT_EQ(p.nestedIndex, c.nestedIndex) << DescribeProblem(p);
    // Compares the characters, since the two field names are separate literals whose addresses may
    // differ.
    EXPECT_STREQ(p.field, c.field) << DescribeProblem(p);
    EXPECT_EQ(p.element, c.element) << DescribeProblem(p);
    EXPECT_EQ(p.value, c.value) << DescribeProblem(p);
    EXPECT_FALSE(p.limit.empty());

    // The block is framed correctly and its magic is intact, so the refusal has to come from the
    // values alone.
    EXPECT_EQ(out.status, LoadStatus::InvalidValues);
    // A refused block hands out no definition, not even a partly filled one.
    EXPECT_EQ(out.definition.Kind(), BlockKind::None);
    ASSERT_EQ(out.problems.size(), c.problems);
    // Comparing the whole text covers place, value and limit at once, and shows that the edited
    // value came through encoding and decoding unchanged.
    EXPECT_EQ(DescribeProblem(out.problems.front()), DescribeProblem(p));
}

// The sample: 2 propellant entries, 3 thrusters, 3 thruster groups,
// exhausts of kind 0, 1, 2, 2 meshes, 3 animations (animation 0 with 2
// group lists and 3 components), aerodynamic elements of kind 0, 1, 2.
const RecordKind kHeader = RecordKind::Header;
const RecordKind kThruster = RecordKind::Thruster;
const RecordKind kExhaust = RecordKind::Exhaust;
const RecordKind kAnim = RecordKind::Anim;
const RecordKind kAero = RecordKind::Aero;
const NestedKind kNone = NestedKind::None;
const NestedKind kComponent = NestedKind::Component;

// Most rows step just outside a range. With 2 propellant entries the valid indices are 0 and 1, so
// 2 and -1 are both refused. GroupNamedTwice works because thruster 1 already names group 2 in
// groups[3]; the repeat at groups[6] is the one reported. A group count of 10000 would make 9999 a
// real index as well as the marker for an unused entry. GroupCountNegative gives 5 problems: the
// header count plus the entries set in groups[0] of thruster 0, groups[3] and groups[5] of
// thruster 1 and groups[7] of thruster 2.
INSTANTIATE_TEST_SUITE_P(
    Refused, Check,
    ::testing::Values(
        CheckCase{"PropellantAtCount", [](VesselDef& d) { d.tables.thrusters[1].propellant = 2; }, kThruster, 1,
                  kNone, -1, "propellant", -1, 2, 1},
        CheckCase{"PropellantNegative", [](VesselDef& d) { d.tables.thrusters[0].propellant = -1; }, kThruster, 0,
                  kNone, -1, "propellant", -1, -1, 1},
        CheckCase{"GroupAtCount", [](VesselDef& d) { d.tables.thrusters[2].groups[7] = 3; }, kThruster, 2, kNone, -1,
                  "groups", 7, 3, 1},
        CheckCase{"GroupNegative", [](VesselDef& d) { d.tables.thrusters[2].groups[4] = -1; }, kThruster, 2, kNone,
                  -1, "groups", 4, -1, 1},
        CheckCase{"GroupNeitherMarkerNorGroup", [](VesselDef& d) { d.tables.thrusters[0].groups[1] = 10000; },
                  kThruster, 0, kNone, -1, "groups", 1, 10000, 1},
        CheckCase{"GroupNamedTwice", [](VesselDef& d) { d.tables.thrusters[1].groups[6] = 2; }, kThruster, 1, kNone,
                  -1, "groups", 6, 2, 1},
        CheckCase{"GroupCountAboveMarker", [](VesselDef& d) { d.header.nThrusterGroup = 10000; }, kHeader, -1, kNone,
                  -1, "nThrusterGroup", -1, 10000, 1},
        // The four used groups entries name groups that no longer exist.
        CheckCase{"GroupCountNegative", [](VesselDef& d) { d.header.nThrusterGroup = -1; }, kHeader, -1, kNone, -1,
                  "nThrusterGroup", -1, -1, 5},
        CheckCase{"FlameAtThrusterCount", [](VesselDef& d) { d.tables.exhausts[0].thruster = 3; }, kExhaust, 0,
                  kNone, -1, "thruster", -1, 3, 1},
        CheckCase{"FlameAtPosNegativeThruster", [](VesselDef& d) { d.tables.exhausts[1].thruster = -1; }, kExhaust,
                  1, kNone, -1, "thruster", -1, -1, 1},
        CheckCase{"ComponentKind3", [](VesselDef& d) { d.tables.anims[0].components[1].kind = 3; }, kAnim, 0,
                  kComponent, 1, "kind", -1, 3, 1},
        CheckCase{"ComponentKindNegative", [](VesselDef& d) { d.tables.anims[0].components[2].kind = -1; }, kAnim,
                  0, kComponent, 2, "kind", -1, -1, 1},
        CheckCase{"ComponentGroupListAtCount", [](VesselDef& d) { d.tables.anims[0].components[1].groupList = 2; },
                  kAnim, 0, kComponent, 1, "groupList", -1, 2, 1},
        CheckCase{"ComponentGroupListNegative",
                  [](VesselDef& d) { d.tables.anims[2].components[0].groupList = -1; }, kAnim, 2, kComponent, 0,
                  "groupList", -1, -1, 1},
        CheckCase{"ComponentMeshAtCount", [](VesselDef& d) { d.tables.anims[0].components[0].mesh = 2; }, kAnim, 0,
                  kComponent, 0, "mesh", -1, 2, 1},
        CheckCase{"ComponentMeshHuge", [](VesselDef& d) { d.tables.anims[2].components[0].mesh = 0xFFFFFFFFu; },
                  kAnim, 2, kComponent, 0, "mesh", -1, 0xFFFFFFFF, 1},
        CheckCase{"ControlSurfaceAnimBelowNone", [](VesselDef& d) { d.tables.aero[1].anim = -2; }, kAero, 1, kNone,
                  -1, "anim", -1, -2, 1},
        CheckCase{"DragElementAnimAtCount", [](VesselDef& d) { d.tables.aero[2].anim = 3; }, kAero, 2, kNone, -1,
                  "anim", -1, 3, 1}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Each row expects 0 problems, so its kHeader, -1 and "" are placeholders. MostGroups sits on the
// upper limit: 9999 groups have indices 0..9998, which leaves 9999 free as the marker.
INSTANTIATE_TEST_SUITE_P(
    Accepted, Check,
    ::testing::Values(
        // Never read: no flame, an airfoil's anim, a kind that creates nothing.
        CheckCase{"NoFlameAnyThruster", [](VesselDef& d) { d.tables.exhausts[2].thruster = -50; }, kHeader, -1,
                  kNone, -1, "", -1, 0, 0},
        CheckCase{"AirfoilAnyAnim", [](VesselDef& d) { d.tables.aero[0].anim = -9; }, kHeader, -1, kNone, -1, "", -1,
                  0, 0},
        CheckCase{"AeroKind3AnyAnim",
                  [](VesselDef& d) {
                      // Both fields have to change: with the sample's kind 2, an anim of 40 would
                      // be refused, as only animations 0..2 exist.
                      d.tables.aero[2].kind = 3;
                      d.tables.aero[2].anim = 40;
                  },
                  kHeader, -1, kNone, -1, "", -1, 0, 0},
        CheckCase{"ControlSurfaceLastAnim", [](VesselDef& d) { d.tables.aero[1].anim = 2; }, kHeader, -1, kNone, -1,
                  "", -1, 0, 0},
        CheckCase{"DragElementWithoutAnim", [](VesselDef& d) { d.tables.aero[2].anim = -1; }, kHeader, -1, kNone, -1,
                  "", -1, 0, 0},
        CheckCase{"MarkerRepeated", [](VesselDef& d) { d.tables.thrusters[0].groups[1] = 9999; }, kHeader, -1,
                  kNone, -1, "", -1, 0, 0},
        CheckCase{"MostGroups", [](VesselDef& d) { d.header.nThrusterGroup = 9999; }, kHeader, -1, kNone, -1, "",
                  -1, 0, 0},
        CheckCase{"LastGroupAndMesh",
                  [](VesselDef& d) {
                      // The last of 3 groups. Thruster 1 names group 2 as well, which is accepted:
                      // a repeat counts only within one thruster.
                      d.tables.thrusters[0].groups[2] = 2;
                      // The last of 2 meshes.
                      d.tables.anims[0].components[0].mesh = 1;
                      // The last of animation 0's 2 group lists. Component 2 already uses it, so
                      // components may share a list.
                      d.tables.anims[0].components[0].groupList = 1;
                  },
                  kHeader, -1, kNone, -1, "", -1, 0, 0},
        CheckCase{"GearAnimNamingNone", [](VesselDef& d) { d.header.gearAnim = -7; }, kHeader, -1, kNone, -1, "", -1,
                  0, 0}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CheckDescription, NamesThePlaceTheValueAndTheLimit) {
    VesselDefinition d = MakeSample();
    // Edited before the thruster but reported after it: the order of problems follows the
    // definition's records, not the order of the edits.
    d.Def().tables.anims[0].components[1].groupList = 2;
    d.Def().tables.thrusters[2].groups[3] = 12;
    const std::vector<DefinitionProblem> problems = CheckDefinition(d.Def());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(DescribeProblem(problems[0]),
              "thruster 2: groups[3] is 12: must be 9999 or in 0..nThrusterGroup-1 (nThrusterGroup = 3)");
    EXPECT_EQ(DescribeProblem(problems[1]),
              "animation 0, component 1: groupList is 2: must be in 0..nGroupLists-1 (nGroupLists = 2)");
}

TEST(CheckDescription, NamesATouchdownSet) {
    // As the definition tool reports a touchdown set's field it cannot read.
    DefinitionProblem p;
    p.record = RecordKind::TouchdownSet;
    p.recordIndex = 1;
    p.field = "p2";
    // Without a value the text runs straight from the field to the limit, leaving out the "is 12:"
    // part seen in the test above. The nested and element fields keep their defaults, so no
    // component or index appears.
    p.hasValue = false;
    p.limit = "must be three numbers";
    EXPECT_EQ(DescribeProblem(p), "touchdown set 1: p2 must be three numbers");
}

/// A definition as the generator library leaves it: plain arrays of its own.
struct GeneratedDefinition {
    // Value-initialised, so every count the constructor leaves alone is 0 and its array pointer
    // null. The pointers set later lead into this same object, so a copy would still refer to the
    // original's arrays.
    VesselDef def{};
    ThrusterDef thrusters[1]{};
    double propellant[1] = {100.0};
    AnimDef anims[1]{};
    // The first word is the number of entries, 2, and the entries 5 and 6 follow it.
    std::uint32_t list[3] = {2, 5, 6};
    std::uint32_t* lists[1] = {list};
    AnimComponentDef components[1]{};
    BeaconDef beacons[1]{};
    MeshDef meshes[1]{};
    // Its MFD count stays 0 with a null array, a valid pair; a later case raises only the count to
    // 2.
    VcDef vcs[1]{};

    GeneratedDefinition() {
        def.header.magic = VDEF_MAGIC;
        def.header.nPropellant = 1;
        def.header.nThruster = 1;
        def.header.nThrusterGroup = 1;
        def.header.nAnim = 1;
        def.header.nBeacon = 1;
        def.header.nMesh = 1;
        def.header.nVc = 1;
        def.tables.propellant = propellant;
        def.tables.thrusters = thrusters;
        def.tables.anims = anims;
        def.tables.beacons = beacons;
        def.tables.meshes = meshes;
        def.tables.vcs = vcs;
        // Zero is a real group index, so entries left at 0 would all name group 0 and be refused
        // as repeats.
        for (std::int32_t& g : thrusters[0].groups) {
            g = kNoGroup;
        }
        // Group 0 is the only valid index, since nThrusterGroup is 1.
        thrusters[0].groups[4] = 0;
        // The single component is all zeros and so names group list 0 and mesh 0; both have to
        // exist for the definition to pass.
        anims[0].nGroupLists = 1;
        anims[0].groupLists = lists;
        anims[0].nComponents = 1;
        anims[0].components = components;
        // A beacon's spec refers to its position and colour by pointer, and null is refused, so
        // both are aimed at the storage in the same record.
        beacons[0].spec.pos = &beacons[0].pos;
        beacons[0].spec.col = &beacons[0].col;
    }
};

// The baseline for the next test: as the unchanged definition has no problems, one found there
// must come from the case's edit.
TEST(CheckInMemory, AcceptsASoundGeneratedDefinition) {
    GeneratedDefinition g;
    EXPECT_TRUE(CheckDefinition(g.def).empty());
}

TEST(CheckInMemory, FindsMissingArraysAndNegativeCounts) {
    struct Case {
        const char* name;
        // Takes the whole object, not just its VesselDef, so that an edit can reach the nested
        // arrays directly.
        void (*change)(GeneratedDefinition&);
        RecordKind record;
        NestedKind nested;
        const char* field;
        /// The problem as a message shows it; null where only the place is asked.
        const char* text;
    };
    // Each row breaks one thing and expects one problem. A null array is reported on its count:
    // with nThruster still 1 and no thruster array, the field is nThruster. A null entry inside an
    // existing array is reported on the nested group list instead.
    const Case cases[] = {
        {"no thruster array", [](GeneratedDefinition& g) { g.def.tables.thrusters = nullptr; }, RecordKind::Header,
         NestedKind::None, "nThruster", nullptr},
        {"negative count", [](GeneratedDefinition& g) { g.def.header.nDock = -3; }, RecordKind::Header,
         NestedKind::None, "nDock", nullptr},
        {"count without array", [](GeneratedDefinition& g) { g.def.header.nAero = 2; }, RecordKind::Header,
         NestedKind::None, "nAero", nullptr},
        {"no group-list array", [](GeneratedDefinition& g) { g.anims[0].groupLists = nullptr; }, RecordKind::Anim,
         NestedKind::None, "nGroupLists", nullptr},
        {"null group list", [](GeneratedDefinition& g) { g.lists[0] = nullptr; }, RecordKind::Anim,
         NestedKind::GroupList, "groupLists",
         "animation 0, group list 0: groupLists must point at the group list (null)"},
        {"negative component count", [](GeneratedDefinition& g) { g.anims[0].nComponents = -1; }, RecordKind::Anim,
         NestedKind::None, "nComponents", nullptr},
        {"negative MFD count", [](GeneratedDefinition& g) { g.vcs[0].nMfd = -1; }, RecordKind::Vc, NestedKind::None,
         "nMfd", "cockpit position 0: nMfd is -1: must be 0 or more"},
        {"MFD count without array", [](GeneratedDefinition& g) { g.vcs[0].nMfd = 2; }, RecordKind::Vc,
         NestedKind::None, "nMfd", "cockpit position 0: nMfd is 2: is above 0 but its array is missing (null)"},
        {"beacon without position", [](GeneratedDefinition& g) { g.beacons[0].spec.pos = nullptr; },
         RecordKind::Beacon, NestedKind::None, "spec.pos",
         "beacon 0: spec.pos must point at the beacon's position (null)"},
        {"beacon without colour", [](GeneratedDefinition& g) { g.beacons[0].spec.col = nullptr; },
         RecordKind::Beacon, NestedKind::None, "spec.col",
         "beacon 0: spec.col must point at the beacon's colour (null)"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one edit cannot leak into the next.
        GeneratedDefinition g;
        c.change(g);
        const std::vector<DefinitionProblem> problems = CheckDefinition(g.def);
        // One problem exactly: a missing array or negative count must not lead to further reports
        // from the records it would have covered.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_EQ(problems[0].record, c.record) << c.name;
        EXPECT_EQ(problems[0].nested, c.nested) << c.name;
        EXPECT_STREQ(problems[0].field, c.field) << c.name;
        if (c.text != nullptr) {
            EXPECT_EQ(DescribeProblem(problems[0]), c.text) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarnhull::test
