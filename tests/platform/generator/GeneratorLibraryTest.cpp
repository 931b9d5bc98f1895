// Our generator library as the module meets it: loaded by its file name,
// handed a bridge table, asked to fill a definition from a blob and to
// reshape the generated mesh; and its second build, which has the mesh
// entry alone.
#include "DefinitionCheck.h"
#include "HeadlessHost.h"
#include "HeadlessServices.h"
#include "TarnhullBridge.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

using tarnhull::BridgeFunction;

/// What the library wrote to the debug line through the table.
std::string& DebugLine() {
    // Lives as long as the process, so text from one test would still be here in the next; SetUp
    // clears it for that reason.
    static std::string line;
    return line;
}

// Copies the text, so a test can read the message after the library's call has returned. The text
// must not be null, since a std::string is assigned from it.
int RecordDebugText(const char* text) {
    DebugLine() = text;
    return static_cast<int>(DebugLine().size());
}

// Looks up an export and gives it the signature the caller names. Nothing checks that signature,
// so Fn must match the library's own. The step through a plain function type avoids compiler
// warnings about casting between unlike function types. The result is null when the name is not
// exported.
template <class Fn>
Fn Entry(HMODULE library, const char* name) {
    using Plain = void (*)();
    return reinterpret_cast<Fn>(reinterpret_cast<Plain>(GetProcAddress(library, name)));
}

// One record per line, with references by number, counted from 0 in order of appearance: "thruster
// 1" draws on the second tank, "exhaust 2" sits at the third thruster, and "rotate 0" moves groups
// of the first mesh. The expected values in the tests below are traced from these lines, so a
// changed line needs its checks changed too.
const char* const kBlob =
    "flexcraft 1\n"
    "size 6.5\n"
    "mass 4200\n"
    "gear 0\n"
    "tank 800\n"
    "tank 50\n"
    "thruster 1 main,retro 0 0 -3 0 0 1 20000 3500\n"
    "thruster 0 - 0 -1 0 0 1 0 4000 3500\n"
    "thruster 0 20 0 1 0 0 -1 0 100 3000\n"
    "exhaust 2 6 0.6\n"
    "mesh file ShuttleA cockpit\n"
    "mesh generated\n"
    "touchdown 0 -2 3 -2 -2 -2 2 -2 -2\n"
    "touchdown 0 -3 3 -2 -3 -2 2 -3 -2\n"
    "dock 0 1.5 0 0 1 0 0 0 1\n"
    "anim 34 0.25 1\n"
    "rotate 0 2,3 0 0 -2 1 0 0 90\n"
    "translate 1 5 0 1 0 0.5 1\n"
    "anim - 1\n"
    "reshape 0 scale 2 2 2 offset 1 0 0\n"
    "reshape 7 scale 2 2 2 offset 1 0 0\n";

// Gives each test the loaded library with its three entries and a filled table. No test unloads
// the library, so whatever it keeps can carry over to later tests in the same process; SetUp
// therefore calls initint again each time.
class GeneratorLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        DebugLine().clear();
        library = LoadLibraryA(FLEXCRAFT_FILE);
        // A fatal failure here ends SetUp and keeps the test body from running, so no test calls
        // through a null entry.
        ASSERT_NE(nullptr, library) << "cannot load " << FLEXCRAFT_FILE;
        // The table holds one function type for all its slots, hence the casts. Slots not assigned
        // here stay null from the member's initialiser.
        table[tarnhull::kBridgeDebugText] = reinterpret_cast<BridgeFunction>(&RecordDebugText);
        table[tarnhull::kOapiMeshGroupCount] = reinterpret_cast<BridgeFunction>(&oapiMeshGroupCount);
        table[tarnhull::kOapiMeshGroup] = reinterpret_cast<BridgeFunction>(&oapiMeshGroup);
        initint = Entry<GeneratorInitFunction>(library, "initint");
        makeVessel = Entry<GeneratorMakeVesselFunction>(library, "make_vessel");
        makeMesh = Entry<GeneratorMakeMeshFunction>(library, "make_vesselmesh");
        ASSERT_NE(nullptr, initint);
        ASSERT_NE(nullptr, makeVessel);
        ASSERT_NE(nullptr, makeMesh);
        initint(table);
    }

    void TearDown() override { headless::Reset(); }

    /// A definition as the module hands it over: zero, with the blob.
    static VesselDef WithBlob(const std::string& blob) {
        // The memset below also clears padding bytes, which matters because a later test compares
        // whole definitions with memcmp.
        VesselDef def;
        std::memset(&def, 0, sizeof def);
        // The definition only points into the string, so the string must outlive it and stay
        // unmodified. That is why the tests pass a named local and not a temporary.
        def.tables.blob = reinterpret_cast<std::uint8_t*>(const_cast<char*>(blob.data()));
        def.tables.blobSize = static_cast<std::uint32_t>(blob.size());
        return def;
    }

    HMODULE library = nullptr;
    BridgeFunction table[tarnhull::kBridgeEntries] = {};
    GeneratorInitFunction initint = nullptr;
    GeneratorMakeVesselFunction makeVessel = nullptr;
    GeneratorMakeMeshFunction makeMesh = nullptr;
};

TEST_F(GeneratorLibrary, MakeVesselFillsADefinitionThatPassesTheChecks) {
    const std::string blob = kBlob;
    VesselDef def = WithBlob(blob);
    makeVessel(&def.header, &def.tables);
    // An empty debug line means the library had no complaint about the blob.
    EXPECT_EQ("", DebugLine());
    const std::vector<tarnhull::DefinitionProblem> problems = tarnhull::CheckDefinition(def);
    // front() is reached only when the expectation fails, as the streamed message is not evaluated
    // otherwise, so an empty list does no harm here.
    EXPECT_TRUE(problems.empty()) << tarnhull::DescribeProblem(problems.front());

    const VesselDefHeader& h = def.header;
    const DefTables& t = def.tables;
    EXPECT_EQ(VDEF_MAGIC, h.magic);
    EXPECT_DOUBLE_EQ(6.5, h.size);
    EXPECT_DOUBLE_EQ(4200.0, h.emptyMass);
    EXPECT_EQ(0, h.gearAnim);
    EXPECT_EQ(2, h.nPropellant);
    EXPECT_DOUBLE_EQ(50.0, t.propellant[1]);
    ASSERT_EQ(3, h.nThruster);
    // The highest group number in the blob is 20, and counting from 0 that takes 21 groups.
    EXPECT_EQ(21, h.nThrusterGroup);
    EXPECT_EQ(1, t.thrusters[0].propellant);
    // "main,retro" becomes groups 0 and 1; the rest of the eight slots hold 9999 as the mark for
    // unused.
    EXPECT_EQ((std::vector<int>{0, 1, 9999, 9999, 9999, 9999, 9999, 9999}),
              std::vector<int>(std::begin(t.thrusters[0].groups), std::end(t.thrusters[0].groups)));
    // A "-" in the blob names no group, so the very first slot is already unused.
    EXPECT_EQ(9999, t.thrusters[1].groups[0]);
    EXPECT_EQ(20, t.thrusters[2].groups[0]);
    EXPECT_DOUBLE_EQ(20000.0, t.thrusters[0].maxThrust);
    EXPECT_DOUBLE_EQ(3500.0, t.thrusters[0].isp);
    EXPECT_DOUBLE_EQ(0.0, t.thrusters[0].ispRef);
    ASSERT_EQ(1, h.nExhaust);
    EXPECT_EQ(2, t.exhausts[0].thruster);
    EXPECT_EQ(tarnhull::kExhaustAtThruster, t.exhausts[0].kind);
    ASSERT_EQ(2, h.nMesh);
    EXPECT_STREQ("ShuttleA", t.meshes[0].file);
    EXPECT_EQ(tarnhull::kMeshFromFile, t.meshes[0].kind);
    EXPECT_EQ(MESHVIS_COCKPIT, t.meshes[0].visibility);
    EXPECT_EQ(tarnhull::kMeshGenerated, t.meshes[1].kind);
    EXPECT_EQ(MESHVIS_EXTERNAL, t.meshes[1].visibility);
    ASSERT_EQ(2, h.nTouchdownSet);
    EXPECT_DOUBLE_EQ(-3.0, t.touchdownSets[1].p1.y);
    ASSERT_EQ(1, h.nDock);
    EXPECT_DOUBLE_EQ(1.5, t.docks[0].pos.y);
    // The blob has no records of these kinds, so their counts stay zero.
    EXPECT_EQ(0, h.nVc);
    EXPECT_EQ(0, h.nBeacon);
    EXPECT_EQ(0, h.nCrew);
    EXPECT_EQ(0, h.nAero);

    ASSERT_EQ(2, h.nAnim);
    const AnimDef& a = t.anims[0];
    // The record reads key, speed, position: "34 0.25 1" gives key 34, speed 0.25 and position 1.
    // The second animation has "-" for its key and gets key mode 1 instead.
    EXPECT_EQ(0, a.keyMode);
    EXPECT_EQ(34, a.key);
    EXPECT_EQ(2, a.state);
    EXPECT_DOUBLE_EQ(1.0, a.position);
    EXPECT_DOUBLE_EQ(0.25, a.speed);
    ASSERT_EQ(2, a.nGroupLists);
    ASSERT_EQ(2, a.nComponents);
    // Each group list starts with its own length: "2,3" is stored as 2, 2, 3 and the single "5" as
    // 1, 5.
    EXPECT_EQ(2u, a.groupLists[0][0]);
    EXPECT_EQ(2u, a.groupLists[0][1]);
    EXPECT_EQ(3u, a.groupLists[0][2]);
    EXPECT_EQ(1u, a.groupLists[1][0]);
    EXPECT_EQ(5u, a.groupLists[1][1]);
    EXPECT_EQ(0u, a.components[0].mesh);
    EXPECT_EQ(tarnhull::kComponentRotate, a.components[0].kind);
    EXPECT_EQ(0, a.components[0].groupList);
    // The blob gives the angle in degrees and the definition holds radians, so 90 becomes about
    // 1.5707963.
    EXPECT_NEAR(1.5707963f, a.components[0].angle, 1e-6f);
    EXPECT_EQ(tarnhull::kComponentTranslate, a.components[1].kind);
    EXPECT_EQ(1, a.components[1].groupList);
    // The last two numbers of the translate line are its state range, here 0.5 to 1.
    EXPECT_DOUBLE_EQ(0.5, a.components[1].state0);
    EXPECT_EQ(nullptr, a.components[1].transform);
    const AnimDef& b = t.anims[1];
    EXPECT_EQ(1, b.keyMode);
    EXPECT_EQ(-2, b.state);
    EXPECT_EQ(0, b.nComponents);
    // An animation without components gets null pointers, so readers must go by the count.
    EXPECT_EQ(nullptr, b.components);
    EXPECT_EQ(nullptr, b.groupLists);
    // The blob words are the module's.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(blob.data()), t.blob);
}

// A library that reused its arrays for the second call would hand out the same propellant address
// twice and spoil the first definition, which must still pass the checks afterwards.
TEST_F(GeneratorLibrary, EveryDefinitionStaysInPlaceForTheProcess) {
    const std::string blob = kBlob;
    VesselDef first = WithBlob(blob);
    makeVessel(&first.header, &first.tables);
    const std::string otherBlob = "flexcraft 1\ntank 5\n";
    VesselDef second = WithBlob(otherBlob);
    makeVessel(&second.header, &second.tables);
    EXPECT_NE(first.tables.propellant, second.tables.propellant);
    EXPECT_DOUBLE_EQ(50.0, first.tables.propellant[1]);
    EXPECT_EQ(34, first.tables.anims[0].key);
    EXPECT_TRUE(tarnhull::CheckDefinition(first).empty());
    EXPECT_DOUBLE_EQ(5.0, second.tables.propellant[0]);
}

TEST_F(GeneratorLibrary, MalformedBlobLeavesTheDefinitionAsItWasAndSaysWhy) {
    const std::string blob = "flexcraft 1\nmass 100\nthruster 0 main 0 0 0 0 0 1 1 1\n";
    VesselDef def = WithBlob(blob);
    const VesselDef before = def;
    makeVessel(&def.header, &def.tables);
    EXPECT_EQ("flexcraft: line 3: thruster names no tank above", DebugLine());
    EXPECT_EQ(0, std::memcmp(&before, &def, sizeof def));
}

TEST_F(GeneratorLibrary, MakeVesselMeshReshapesTheListedGroupsFromTheirShapeAsLoaded) {
    // Both groups get the same shape, so group 1 shows what an untouched group looks like.
    headless::MeshGroupTemplate group;
    group.vertices = {NTVERTEX{1, 2, 3, 0, 0, 1, 0, 0}, NTVERTEX{0, 0, 0, 0, 0, 1, 1, 1}};
    group.indices = {0, 1, 0};
    headless::SetMeshTemplate("flex_craft", {group, group});
    const std::string blob = kBlob;
    VesselDef def = WithBlob(blob);
    // makeMesh receives nothing but the mesh, so the reshape records have to reach the library
    // through this earlier call.
    makeVessel(&def.header, &def.tables);
    const MeshHandle mesh = oapiLoadMeshGlobal("flex_craft");
    makeMesh(mesh);
    // The second call must not add to the first. Starting from the loaded x of 1, scale 2 and
    // offset 1 give 3; starting from the reshaped 3 they would give 7.
    makeMesh(mesh);
    const MESHGROUP* g0 = oapiMeshGroup(mesh, 0);
    EXPECT_FLOAT_EQ(3.0f, g0->vertices[0].x);
    EXPECT_FLOAT_EQ(4.0f, g0->vertices[0].y);
    EXPECT_FLOAT_EQ(6.0f, g0->vertices[0].z);
    // Scaling comes before the offset: 0 * 2 + 1 is 1, while the other order would give 2.
    EXPECT_FLOAT_EQ(1.0f, g0->vertices[1].x);
    EXPECT_FLOAT_EQ(1.0f, g0->vertices[0].nz) << "normals stay";
    // Group 1 is not listed; group 7 does not exist.
    EXPECT_FLOAT_EQ(1.0f, oapiMeshGroup(mesh, 1)->vertices[0].x);
}

TEST_F(GeneratorLibrary, MakeVesselMeshWithoutATableOrMeshDoesNothing) {
    headless::MeshGroupTemplate group;
    group.vertices = {NTVERTEX{1, 2, 3, 0, 0, 1, 0, 0}};
    headless::SetMeshTemplate("flex_craft", {group});
    const std::string blob = kBlob;
    VesselDef def = WithBlob(blob);
    makeVessel(&def.header, &def.tables);
    // The table is still complete here, so this call tests the null mesh by itself.
    makeMesh(nullptr);
    BridgeFunction empty[tarnhull::kBridgeEntries] = {};
    // Replaces the table with one whose slots are all null, leaving the library no way to reach
    // mesh groups. The next SetUp hands over a full table again.
    initint(empty);
    const MeshHandle mesh = oapiLoadMeshGlobal("flex_craft");
    makeMesh(mesh);
    // The blob lists group 0 for reshaping, so x would be 3 had the library touched it.
    EXPECT_FLOAT_EQ(1.0f, oapiMeshGroup(mesh, 0)->vertices[0].x);
}

// Stands outside the fixture because SetUp insists on initint and make_vessel, which this build
// must not export. It therefore resets the host itself, before and after.
TEST(GeneratorSecondBuild, HasMakeVesselMeshAlone) {
    HMODULE library = LoadLibraryA(FLEXCRAFT_MESHONLY_FILE);
    ASSERT_NE(nullptr, library) << "cannot load " << FLEXCRAFT_MESHONLY_FILE;
    EXPECT_EQ(nullptr, GetProcAddress(library, "initint"));
    EXPECT_EQ(nullptr, GetProcAddress(library, "make_vessel"));
    const auto makeMesh = Entry<GeneratorMakeMeshFunction>(library, "make_vesselmesh");
    ASSERT_NE(nullptr, makeMesh);
    headless::Reset();
    headless::MeshGroupTemplate group;
    group.vertices = {NTVERTEX{1, 2, 3, 0, 0, 1, 0, 0}};
    headless::SetMeshTemplate("flex_craft", {group});
    const MeshHandle mesh = oapiLoadMeshGlobal("flex_craft");
    // Without initint this build cannot be given a table, so the call has to leave the mesh as
    // loaded.
    makeMesh(mesh);
    EXPECT_FLOAT_EQ(1.0f, oapiMeshGroup(mesh, 0)->vertices[0].x);
    headless::Reset();
}

}  // namespace
