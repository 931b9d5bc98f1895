// Class set-up of the module's vessels: what the simulator is given, in
// which order and with which values, for the records of a definition.

#include "ModuleDefinitions.h"

#include "Holdrix.h"

#include <cstring>
#include <string>
#include <vector>

namespace module_test {
namespace {

using tarnhull::DefinitionShape;
using tarnhull::VesselDefinition;

// Build writes the class "Tarn" once per test, and the tests then compare either the recorded
// calls or the view that GetVesselSetup returns. The first suits order and raw arguments, the
// second suits links between parts, which the call text shows only as "ptr".
class Construction : public ModuleFixture {
protected:
    /// Builds one vessel "Ship" of a class with `definition`, recording its set-up.
    ObjectHandle Build(const VesselDefinition& definition, const std::string& name = "Ship") {
        // Only the first call in a test writes the class. A later call ignores its `definition`
        // and builds another vessel of the first one, so a test that needs several definitions has
        // to add classes itself.
        if (!classWritten) {
            AddModuleClass("Tarn", BlockOf(definition));
            classWritten = true;
        }
        // Recording brackets Create alone, so the list holds the set-up calls from construction on
        // and nothing from writing the class.
        headless::ClearCalls();
        headless::RecordCalls(true);
        const ObjectHandle vessel = Create(name, "Tarn");
        headless::RecordCalls(false);
        EXPECT_FALSE(IsPlain(vessel));
        return vessel;
    }

    static DefinitionShape Shape(int nPropellant, int nThruster, int nExhaust, int nMesh) {
        DefinitionShape shape;
        shape.nPropellant = nPropellant;
        shape.nThruster = nThruster;
        shape.nExhaust = nExhaust;
        shape.nMesh = nMesh;
        return shape;
    }

    // Overwrites all slots of the thruster, so no group from MakeDefinition remains: {1} gives
    // group 1 in slot 0 and kNoGroup in the rest. Entries beyond kThrusterGroupSlots are dropped
    // without a message.
    static void SetGroups(ThrusterDef& thruster, std::vector<std::int32_t> groups) {
        for (int k = 0; k < tarnhull::kThrusterGroupSlots; ++k) {
            thruster.groups[k] = k < static_cast<int>(groups.size()) ? groups[static_cast<std::size_t>(k)]
                                                                     : tarnhull::kNoGroup;
        }
    }

    bool classWritten = false;
};

// Gives the definition parts of many kinds at once, so that the order between the kinds is checked
// too. The crew record adds no call to the expected list.
TEST_F(Construction, SetsUpEveryPartInOrderWithTheDefinitionsValues) {
    DefinitionShape shape = Shape(2, 2, 2, 2);
    shape.anims = {{1, 1}};
    shape.groupListSizes = {2};
    shape.nTouchdownSet = 1;
    shape.nBeacon = 1;
    shape.nDock = 1;
    shape.nCrew = 1;
    shape.nAero = 1;
    VesselDefinition definition = MakeDefinition(shape);
    VesselDef& def = definition.Def();
    def.header.nThrusterGroup = 2;
    // Thruster 0 keeps propellant 0, so the two thrusters draw on different resources and the view
    // can tell them apart.
    def.tables.thrusters[1].propellant = 1;
    SetGroups(def.tables.thrusters[0], {1});
    // Thruster 1 is in both groups and thruster 0 only in group 1, so the members expected below
    // are {1} for group 0 and {0, 1} for group 1.
    SetGroups(def.tables.thrusters[1], {0, 1});
    // Exhaust 0 hangs on thruster 1 and exhaust 1 stays on thruster 0, which is why the expected
    // calls name T1 before T0: they follow the exhaust records, not the thrusters.
    def.tables.exhausts[0].thruster = 1;
    def.tables.exhausts[1].kind = tarnhull::kExhaustAtPos;
    def.tables.exhausts[1].pos = VECTOR3{0.5, 0.0, -2.0};
    def.tables.exhausts[1].dir = VECTOR3{0.0, 0.0, -1.0};
    std::strcpy(def.tables.meshes[0].file, "hull");
    def.tables.meshes[0].visibility = MESHVIS_ALWAYS;
    // No file name is set for this record. A generated mesh is expected to be loaded as
    // "flex_craft" and added under the next index.
    def.tables.meshes[1].kind = tarnhull::kMeshGenerated;
    // The two mesh groups stand in elements 1 and 2 of the list, and the component is expected to
    // receive exactly {4, 7}; element 0 is not one of them.
    def.tables.anims[0].groupLists[0][1] = 4;
    def.tables.anims[0].groupLists[0][2] = 7;
    def.tables.touchdownSets[0] = TouchdownSet{{0.0, -1.0, 2.0}, {-1.0, -1.0, -2.0}, {1.0, -1.0, -2.0}};
    // Coefficient, area and aspect ratio come out as the last three arguments of CreateAirfoil3: 2
    // 30 4.
    def.tables.aero[0].kind = tarnhull::kAeroAirfoil;
    def.tables.aero[0].coef = 2.0;
    def.tables.aero[0].area = 30.0;
    def.tables.aero[0].aspectRatio = 4.0;
    const ObjectHandle ship = Build(definition);

    const std::vector<std::string> expected = {
        // The library's registration, when the vessel object is constructed.
        "GetHandle",
        "SetSize 3.5",
        "SetEmptyMass 1234",
        "SetPMI 1.5 2.5 3.5",
        "SetCrossSections 11 12 13",
        "SetRotDrag 0.1 0.2 0.3",
        "SetTouchdownPoints 0 -1 2 -1 -1 -2 1 -1 -2",
        "SetSurfaceFrictionCoeff 0.6 0.7",
        "SetCW 0.11 0.12 0.13 0.14",
        "EnableTransponder 1",
        "InitNavRadios 2",
        "SetCameraOffset 0.25 0.5 0.75",
        "SetVisibilityLimit 0.001 0.002",
        "SetAlbedoRGB 0.0392157 0.0784314 0.117647",
        "SetGravityGradientDamping 15",
        "SetWingAspect 6",
        "SetWingEffectiveness 2.5",
        "SetMaxWheelbrakeForce 200000",
        "SetBankMomentScale 0.0002",
        "SetPitchMomentScale 0.0001",
        "CreatePropellantResource 100 -1 1",
        "CreatePropellantResource 200 -1 1",
        "CreateThruster 0 0 -1 0 0 1 1000 ptr 3000 2500 90000",
        "CreateThruster 1 0 -1 0 0 1 2000 ptr 3001 2501 90001",
        "CreateThrusterGroup 1 0",
        "CreateThrusterGroup 2 1",
        "AddExhaust T1 10 1 null",
        "AddExhaust T0 11 2 0.5 0 -2 0 0 -1 null",
        "oapiLoadMeshGlobal hull",
        "AddMesh hull null",
        "SetMeshVisibilityMode 0 3",
        "oapiLoadMeshGlobal flex_craft",
        "AddMesh flex_craft null",
        "SetMeshVisibilityMode 1 1",
        "CreateAnimation 0",
        "AddAnimationComponent 0 0 1 rotate null",
        "AddBeacon ptr",
        "CreateDock 0 0 5 0 0 1 0 1 0",
        "CreateAirfoil3 0 0 0 0 ptr null 2 30 4",
    };
    const std::vector<std::string> calls = CallsOn(ship);
    // Runs to the end of the longer list and fills the shorter one with "(none)", so a missing
    // call and a surplus one both fail, with their index. Comparing the sizes alone would not tell
    // where the lists part.
    for (std::size_t i = 0; i < expected.size() || i < calls.size(); ++i) {
        EXPECT_EQ(i < expected.size() ? expected[i] : "(none)", i < calls.size() ? calls[i] : "(none)")
            << "call " << i;
    }

    // The call text prints a propellant handle as "ptr" and a group only by its member count and
    // type, so which resource and which thrusters were meant is read from the view.
    const headless::VesselSetupView view = headless::GetVesselSetup(ship);
    // The size checks are ASSERTs because the lines after them index the vectors; going on with a
    // shorter one would read out of bounds.
    ASSERT_EQ(2u, view.thrusters.size());
    EXPECT_EQ(0, view.thrusters[0].propellantIndex);
    EXPECT_EQ(1, view.thrusters[1].propellantIndex);
    ASSERT_EQ(2u, view.thrusterGroups.size());
    EXPECT_EQ(std::vector<int>{1}, view.thrusterGroups[0].thrusterIndices);
    EXPECT_EQ((std::vector<int>{0, 1}), view.thrusterGroups[1].thrusterIndices);
    ASSERT_EQ(1u, view.components.size());
    EXPECT_EQ((std::vector<UINT>{4, 7}), view.components[0].groups);
}

// The empty shape has no touchdown set, and the vessel is then expected to get one point ahead and
// two behind, all at height 0, in place of points from a record.
TEST_F(Construction, VesselWithoutTouchdownSetsRestsOnTheDefaultTriangle) {
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(MakeDefinition(DefinitionShape{})));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, view.settings.touchdown[0]));
    EXPECT_TRUE(VectorNear(VECTOR3{-1.0, 0.0, -1.0}, view.settings.touchdown[1]));
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.0, -1.0}, view.settings.touchdown[2]));
}

TEST_F(Construction, AnyNonzeroTransponderValueEnablesIt) {
    const struct {
        std::int32_t transponder;
        bool enabled;
    } cases[] = {{0, false}, {1, true}, {5, true}, {-1, true}};
    // Numbers the names Ship1 to Ship4. Each value needs a class of its own, so this test does not
    // go through Build, which writes only one class per test.
    int copy = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transponder);
        VesselDefinition definition = MakeDefinition(DefinitionShape{});
        definition.Def().header.transponder = c.transponder;
        const std::string name = "Ship" + std::to_string(++copy);
        AddModuleClass(name, BlockOf(definition));
        headless::ClearCalls();
        headless::RecordCalls(true);
        const ObjectHandle ship = Create(name, name);
        headless::RecordCalls(false);
        EXPECT_EQ(c.enabled, headless::GetVesselSetup(ship).settings.transponder);
        // One call is expected for the value 0 as well: the transponder is switched off explicitly
        // and not left at the simulator's default.
        EXPECT_EQ(1, headless::CountCalls("EnableTransponder", ship));
    }
}

TEST_F(Construction, AlbedoBytesBecomeFractionsOf255) {
    VesselDefinition definition = MakeDefinition(DefinitionShape{});
    definition.Def().header.albedo[0] = 255;
    definition.Def().header.albedo[1] = 128;
    definition.Def().header.albedo[2] = 0;
    const VECTOR3 albedo = headless::GetVesselSetup(Build(definition)).settings.albedo;
    EXPECT_EQ(1.0, albedo.x);
    EXPECT_EQ(128.0 / 255.0, albedo.y);
    EXPECT_EQ(0.0, albedo.z);
}

// 21 groups are asked for, but only groups 0, 1, 3 and 20 have members. The others are expected to
// exist with an empty list, so that a group's number stays its index in the view.
TEST_F(Construction, ThrusterGroupsAreAllCreatedWithTheirTypesAndMembersInDefinitionOrder) {
    VesselDefinition definition = MakeDefinition(Shape(1, 6, 0, 0));
    VesselDef& def = definition.Def();
    def.header.nThrusterGroup = 21;
    SetGroups(def.tables.thrusters[0], {0, 20});
    // Group 3 stands at different places in the two records.
    SetGroups(def.tables.thrusters[2], {tarnhull::kNoGroup, tarnhull::kNoGroup, 3});
    // Group 3 is in slot 2 of thruster 2 and in slot 0 of thruster 5. The members are expected as
    // {2, 5}, in the order of the thruster records, whatever slot names the group.
    SetGroups(def.tables.thrusters[5], {3, 1});
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(definition));

    ASSERT_EQ(21u, view.thrusterGroups.size());
    for (int g = 0; g < 21; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const headless::ThrusterGroupView& group = view.thrusterGroups[static_cast<std::size_t>(g)];
        // Groups 0 to 14 take the simulator's type of the same number, and 15 to 20 become user
        // groups. The border lies between 14 and 15.
        EXPECT_EQ(g <= 14 ? static_cast<THGROUP_TYPE>(g) : THGROUP_USER, group.type);
        std::vector<int> members;
        // Groups not named in these three lines keep an empty `members`, which is then the
        // expected value.
        if (g == 0 || g == 20) members = {0};
        if (g == 1) members = {5};
        if (g == 3) members = {2, 5};
        EXPECT_EQ(members, group.thrusterIndices);
    }
}

// Uses the full count kMaxThrusterGroups, with a thruster only in the last group, so a table or
// loop one short would lose the member or the group.
TEST_F(Construction, HighestGroupIndexIsAUserGroup) {
    VesselDefinition definition = MakeDefinition(Shape(1, 2, 0, 0));
    VesselDef& def = definition.Def();
    def.header.nThrusterGroup = tarnhull::kMaxThrusterGroups;
    SetGroups(def.tables.thrusters[1], {tarnhull::kMaxThrusterGroups - 1});
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(definition));
    ASSERT_EQ(static_cast<std::size_t>(tarnhull::kMaxThrusterGroups), view.thrusterGroups.size());
    EXPECT_EQ(THGROUP_USER, view.thrusterGroups.back().type);
    EXPECT_EQ(std::vector<int>{1}, view.thrusterGroups.back().thrusterIndices);
    // One of the groups without a thruster, checked to be empty. The fixed index 100 relies on
    // kMaxThrusterGroups being at least 102, or it would be missing or be the last group itself.
    EXPECT_TRUE(view.thrusterGroups[100].thrusterIndices.empty());
}

TEST_F(Construction, ThrustersGetTheirImpulsesAndPressureReference) {
    VesselDefinition definition = MakeDefinition(Shape(2, 2, 0, 0));
    // Crosses the links: thruster 0 draws on resource 1 and thruster 1 on resource 0. With equal
    // numbers, a thruster's own index taken for the resource would pass unseen.
    definition.Def().tables.thrusters[0].propellant = 1;
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(definition));
    ASSERT_EQ(2u, view.propellants.size());
    EXPECT_EQ(200.0, view.propellants[1].maxMass);
    // The resource starts full: its mass equals its maximum of 200.
    EXPECT_EQ(200.0, view.propellants[1].mass);
    EXPECT_EQ(1.0, view.propellants[1].efficiency);
    ASSERT_EQ(2u, view.thrusters.size());
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const headless::ThrusterView& thruster = view.thrusters[i];
        EXPECT_EQ(i == 0 ? 1 : 0, thruster.propellantIndex);
        // The records' values rise with their index, so thruster 1 has thrust 2000, impulses 3001
        // and 2501 and reference pressure 90001. A value taken from the wrong record shows at
        // once.
        EXPECT_EQ(1000.0 * static_cast<double>(i + 1), thruster.maxThrust);
        EXPECT_EQ(3000.0 + static_cast<double>(i), thruster.isp);
        EXPECT_EQ(2500.0 + static_cast<double>(i), thruster.ispRef);
        EXPECT_EQ(90000.0 + static_cast<double>(i), thruster.pRef);
        EXPECT_TRUE(VectorNear(VECTOR3{static_cast<double>(i), 0.0, -1.0}, thruster.pos));
    }
}

// Records 0 and 3 have kinds that add no flame, 2 and -1, so the view holds record 1 as its
// exhaust 0 and record 2 as its exhaust 1.
TEST_F(Construction, ExhaustsOfKindZeroAndOneAddFlamesOtherKindsNone) {
    VesselDefinition definition = MakeDefinition(Shape(1, 2, 4, 0));
    ExhaustDef* exhausts = definition.Def().tables.exhausts;
    exhausts[0].kind = 2;
    exhausts[0].thruster = -7;  // never read for a kind that adds no flame
    exhausts[1].thruster = 1;
    exhausts[2].kind = tarnhull::kExhaustAtPos;
    exhausts[2].pos = VECTOR3{1.0, 2.0, 3.0};
    exhausts[2].dir = VECTOR3{0.0, 0.0, -1.0};
    exhausts[3].kind = -1;
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(definition));
    ASSERT_EQ(2u, view.exhausts.size());
    EXPECT_TRUE(view.exhausts[0].atThruster);
    EXPECT_EQ(1, view.exhausts[0].thrusterIndex);
    // The length scale is 10 plus the record's index, so 11 proves that this flame comes from
    // record 1, and 12 below that the next comes from record 2.
    EXPECT_EQ(11.0, view.exhausts[0].lscale);
    EXPECT_EQ(2.0, view.exhausts[0].wscale);
    EXPECT_FALSE(view.exhausts[1].atThruster);
    // A flame at its own position still belongs to a thruster, here thruster 0, which the record
    // kept from MakeDefinition.
    EXPECT_EQ(0, view.exhausts[1].thrusterIndex);
    EXPECT_EQ(12.0, view.exhausts[1].lscale);
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 2.0, 3.0}, view.exhausts[1].pos));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, -1.0}, view.exhausts[1].dir));
    EXPECT_EQ(nullptr, view.exhausts[1].texture);
}

TEST_F(Construction, SkippedMeshRecordShiftsTheMeshIndicesOfLaterRecords) {
    VesselDefinition definition = MakeDefinition(Shape(0, 0, 0, 4));
    MeshDef* meshes = definition.Def().tables.meshes;
    // An unknown kind adds no mesh and takes up no index, so records 1, 2 and 3 become meshes 0, 1
    // and 2. Code that uses a record's number as a mesh index would be one too high here.
    meshes[0].kind = 7;
    std::strcpy(meshes[1].file, "body");
    meshes[1].visibility = MESHVIS_VC;
    meshes[2].kind = tarnhull::kMeshGenerated;
    // The file name of a generated record must have no effect: the mesh is expected as
    // "flex_craft".
    std::strcpy(meshes[2].file, "ignored");
    meshes[2].visibility = MESHVIS_COCKPIT;
    // A name that fills its field without a terminator.
    std::memset(meshes[3].file, 'w', sizeof meshes[3].file);
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(definition));
    ASSERT_EQ(3u, view.meshes.size());
    EXPECT_EQ(0u, view.meshes[0].index);
    EXPECT_EQ("body", view.meshes[0].name);
    EXPECT_EQ(MESHVIS_VC, view.meshes[0].visibility);
    EXPECT_FALSE(view.meshes[0].hasOffset);
    EXPECT_EQ(1u, view.meshes[1].index);
    EXPECT_EQ("flex_craft", view.meshes[1].name);
    EXPECT_EQ(MESHVIS_COCKPIT, view.meshes[1].visibility);
    EXPECT_EQ(2u, view.meshes[2].index);
    // All 256 characters of the field are expected and nothing after them, so the name has to be
    // read with the field's size as its limit. A search for the terminator would run on into the
    // data behind it.
    EXPECT_EQ(std::string(256, 'w'), view.meshes[2].name);
    EXPECT_EQ((std::vector<std::string>{"body", "flex_craft", std::string(256, 'w')}), headless::LoadedMeshNames());
}

// Both vessels come from one class, as the second Build does not write it again, and their beacons
// are expected to be the same records in memory, not copies with equal values.
TEST_F(Construction, VesselsOfAClassShareTheModulesBeaconRecords) {
    DefinitionShape shape;
    shape.nBeacon = 2;
    const VesselDefinition definition = MakeDefinition(shape);
    const ObjectHandle first = Build(definition, "First");
    const ObjectHandle second = Build(definition, "Second");
    headless::VesselSetupView a = headless::GetVesselSetup(first);
    headless::VesselSetupView b = headless::GetVesselSetup(second);
    ASSERT_EQ(2u, a.beacons.size());
    ASSERT_EQ(2u, b.beacons.size());
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(a.beacons[j].record, b.beacons[j].record);
        // The record points at its own position and colour.
        const auto* record = reinterpret_cast<const BeaconDef*>(a.beacons[j].record);
        // The position and colour pointers must lead into this very record. If the records were
        // moved after the pointers were set, these addresses would no longer match.
        EXPECT_EQ(&record->pos, a.beacons[j].posAddress);
        EXPECT_EQ(&record->col, a.beacons[j].colAddress);
        EXPECT_TRUE(VectorNear(VECTOR3{1.0 + static_cast<double>(j), 2.0, 3.0}, a.beacons[j].now.pos));
        EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.5, 0.25}, a.beacons[j].now.col));
        EXPECT_EQ(0.5 + static_cast<double>(j), a.beacons[j].now.size);
        EXPECT_TRUE(b.beacons[j].now.active);
    }
    // Switching a beacon off through the record one vessel shows switches
    // it off on the other.
    const_cast<BEACONLIGHTSPEC*>(a.beacons[1].record)->active = false;
    // Vessel `b` is read again because the view taken before the change still holds the earlier
    // state. Beacon 0 is checked as well, to show that only the one record changed.
    b = headless::GetVesselSetup(second);
    EXPECT_FALSE(b.beacons[1].now.active);
    EXPECT_TRUE(b.beacons[0].now.active);
}

// Looks at the second port, whose record differs from the first in height: y is 1 here, while port
// 0 in the full set-up test lies at (0, 0, 5).
TEST_F(Construction, DockingPortsFollowTheirRecords) {
    DefinitionShape shape;
    shape.nDock = 2;
    const headless::VesselSetupView view = headless::GetVesselSetup(Build(MakeDefinition(shape)));
    ASSERT_EQ(2u, view.docks.size());
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 5.0}, view.docks[1].pos));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, view.docks[1].dir));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 0.0}, view.docks[1].rot));
}

}  // namespace
}  // namespace module_test
