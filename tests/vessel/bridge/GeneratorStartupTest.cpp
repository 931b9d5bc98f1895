// Start-up of module copies whose block is of the generator kind: the
// bridge set-up, the look-ups, the blob and make_vessel, with stand-in
// generator libraries in the module's "modules" folder.
#include "BridgeEntries.h"
#include "BlockLocation.h"
#include "GeneratorFixture.h"
#include "LittleEndian.h"
#include "ShownDialogs.h"

#include <windows.h>

namespace bridge_test {
namespace {

using GeneratorStartup = GeneratorFixture;

/// The one message box shown, as "caption|text|flags|owner null".
std::vector<std::string> Messages() {
    // Gives one text per box in the order shown, so comparing with a list of one element also
    // checks that no second box appeared.
    std::vector<std::string> out;
    for (const shown::MessageBox& box : shown::MessageBoxes()) {
        out.push_back(box.caption + "|" + box.text + "|" + std::to_string(box.flags) + "|" +
                      (box.ownerIsNull ? "no owner" : "owner"));
    }
    return out;
}

// Builds the same "caption|text|flags|owner" form as Messages(), so the two have to change
// together.
std::string ErrorBox(const char* text) {
    return std::string("Error!|") + text + "|" + std::to_string(MB_OK) + "|no owner";
}

// No generator is installed, so the look-up has nothing to load. The probe record is null for the
// same reason: ProbeRecord() loads the library by name itself and finds none.
TEST_F(GeneratorStartup, MissingLibraryIsReportedAndLoadsNothing) {
    AddModuleClass("Gen", GeneratorBlock("empty"));
    const ObjectHandle ship = Create("Ship", "Gen");
    EXPECT_TRUE(IsPlain(ship));
    EXPECT_EQ((std::vector<std::string>{ErrorBox(kLibraryMissing)}), Messages());
    EXPECT_EQ(nullptr, ProbeRecord());
}

// Two vessels of one class are created, yet each entry point must have been called a single time,
// so the definition is made per class and not per vessel. The order text gets one letter per call:
// "iv" is initint followed by make_vessel.
TEST_F(GeneratorStartup, TableIsFilledAndHandedToInitintOnceBeforeMakeVessel) {
    InstallGenerator(GENERATOR_PROBE_FILE);
    AddModuleClass("Gen", GeneratorBlock("empty"));
    const ObjectHandle ship = Create("Ship", "Gen");
    Create("Ship2", "Gen");
    EXPECT_FALSE(IsPlain(ship));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    const GeneratorProbeRecord* record = ProbeRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(1, record->initintCalls);
    EXPECT_EQ(1, record->makeVesselCalls);
    EXPECT_EQ("iv", record->order);
    EXPECT_TRUE(record->tableFilledAtInit);
    EXPECT_EQ("empty", record->blob);
    ASSERT_NE(nullptr, record->table);
    for (const ExpectedEntry& e : HostEntries()) {
        // The module and the tests use the same simulator functions, so these addresses can be
        // compared exactly.
        EXPECT_EQ(e.function, record->table[e.index]) << "entry " << e.index << " " << e.name;
    }
    // The module copy's own wrappers: other addresses than the tests' copy.
    for (const ExpectedEntry& e : WrapperEntries()) {
        EXPECT_NE(nullptr, record->table[e.index]) << "entry " << e.index << " " << e.name;
    }
    // Null entries have to be null in the table the generator receives as well, so that a library
    // can test an entry before calling it.
    for (const int i : NullEntries()) {
        EXPECT_EQ(nullptr, record->table[i]) << "entry " << i;
    }
}

TEST_F(GeneratorStartup, TableWrappersOfTheModuleReachTheHost) {
    InstallGenerator(GENERATOR_PROBE_FILE);
    AddModuleClass("Gen", GeneratorBlock("empty"));
    const ObjectHandle ship = Create("Ship", "Gen");
    const GeneratorProbeRecord* record = ProbeRecord();
    ASSERT_NE(nullptr, record);
    ASSERT_NE(nullptr, record->table);
    // BridgeEntry gives the entry back with its own signature, which makes the call well defined.
    // The expected 5 is the length of "probe".
    const auto debugText = tarnhull::BridgeEntry<tarnhull::kBridgeDebugText>(record->table);
    EXPECT_EQ(5, debugText("probe"));
    EXPECT_STREQ("probe", oapiDebugString());
    const auto setSize = tarnhull::BridgeEntry<tarnhull::kBridgeSetSize>(record->table);
    // The size is read back through the host's own function, which shows that the module's wrapper
    // acted on the same vessel the tests see.
    setSize(Vessel(ship), 42.0);
    EXPECT_DOUBLE_EQ(42.0, oapiGetSize(ship));
}

// The blob is well formed, so the refusal comes from the library's lack of entry points and not
// from its content.
TEST_F(GeneratorStartup, LibraryWithoutInitintAndMakeVesselIsAnInterfaceError) {
    InstallGenerator(FLEXCRAFT_MESHONLY_FILE);
    AddModuleClass("Gen", GeneratorBlock("flexcraft 1\nmass 500\n"));
    const ObjectHandle ship = Create("Ship", "Gen");
    EXPECT_TRUE(IsPlain(ship));
    EXPECT_EQ((std::vector<std::string>{ErrorBox(kInterfaceError)}), Messages());
}

// The handle of the vessel's mesh, the one from the global load and the one passed to the
// generator must be the same; otherwise the generator would fill a mesh the vessel doesn't show.
// The "m" comes last in "ivm", since the mesh is known only after make_vessel has asked for it.
TEST_F(GeneratorStartup, GeneratedMeshIsFilledByMakeVesselMesh) {
    InstallGenerator(GENERATOR_PROBE_FILE);
    AddModuleClass("Gen", GeneratorBlock("generated mesh"));
    headless::RecordCalls(true);
    const ObjectHandle ship = Create("Ship", "Gen");
    ASSERT_FALSE(IsPlain(ship));
    const std::vector<headless::MeshView> meshes = headless::GetVesselSetup(ship).meshes;
    ASSERT_EQ(1u, meshes.size());
    const MeshHandle flexCraft = oapiLoadMeshGlobal("flex_craft");
    EXPECT_EQ(flexCraft, meshes[0].handle);
    const GeneratorProbeRecord* record = ProbeRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(1, record->makeVesselMeshCalls);
    EXPECT_EQ(flexCraft, record->mesh);
    EXPECT_EQ("ivm", record->order);
}

// Lacking this entry point is reported with the same message as the others but doesn't close the
// class: the vessel is still built and its mesh stays as loaded.
TEST_F(GeneratorStartup, LibraryWithoutMakeVesselMeshLeavesTheGeneratedMeshAsLoaded) {
    InstallGenerator(GENERATOR_PROBE_NO_MESH_FILE);
    AddModuleClass("Gen", GeneratorBlock("generated mesh"));
    const ObjectHandle ship = Create("Ship", "Gen");
    EXPECT_EQ((std::vector<std::string>{ErrorBox(kInterfaceError)}), Messages());
    ASSERT_FALSE(IsPlain(ship));
    const std::vector<headless::MeshView> meshes = headless::GetVesselSetup(ship).meshes;
    ASSERT_EQ(1u, meshes.size());
    EXPECT_EQ(oapiLoadMeshGlobal("flex_craft"), meshes[0].handle);
    const GeneratorProbeRecord* record = ProbeRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ("iv", record->order);
}

/// A generator block body of `body` bytes with its tail.
Bytes BlockOfBody(Bytes body) {
    // The body is taken as given and only the tail is added, so a test can write a size field that
    // contradicts the bytes after it, which GeneratorBlock() can't do.
    tarnhull::AppendTail(body, VGEN_MAGIC);
    return body;
}

// The size is the first four bytes, lowest byte first. The first case has only two of them, and
// the second claims 9 bytes where 8 follow. The third claims 0xFFFFFFF0, which is 16 below 2^32,
// so adding 16 or more to it in 32 bits wraps to a small number that a careless bounds check would
// accept.
TEST_F(GeneratorStartup, BlobSizeThatCannotBeReadOrReachesBeyondTheBlockLoadsNothing) {
    const struct {
        const char* name;
        Bytes block;
    } cases[] = {
        {"two bytes for blobSize", BlockOfBody({7, 0})},
        {"blobSize beyond the block", BlockOfBody({9, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"blobSize near 4 GiB", BlockOfBody({0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4})},
    };
    InstallGenerator(GENERATOR_PROBE_FILE);
    int copy = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A class name of its own gives each case a fresh module copy, so no case meets a
        // definition left by an earlier one.
        const std::string name = "Gen" + std::to_string(++copy);
        AddModuleClass(name, c.block);
        EXPECT_TRUE(IsPlain(Create("Ship" + name, name)));
    }
    const GeneratorProbeRecord* record = ProbeRecord();
    ASSERT_NE(nullptr, record);
    // Each copy ran the bridge set-up; none asked for a definition.
    EXPECT_EQ(3, record->initintCalls);
    // The size is checked before the generator is asked, so a bad one never reaches make_vessel.
    EXPECT_EQ(0, record->makeVesselCalls);
    EXPECT_TRUE(Messages().empty());
}

// Here make_vessel does run, once per class, and what it fills is refused afterwards. The refusal
// shows only in the plain vessel, as no message box appears.
TEST_F(GeneratorStartup, DefinitionThatFailsTheChecksKeepsTheClassClosed) {
    InstallGenerator(GENERATOR_PROBE_FILE);
    AddModuleClass("NoArray", GeneratorBlock("thrusters without array"));
    AddModuleClass("Negative", GeneratorBlock("negative count"));
    EXPECT_TRUE(IsPlain(Create("Ship1", "NoArray")));
    EXPECT_TRUE(IsPlain(Create("Ship2", "Negative")));
    const GeneratorProbeRecord* record = ProbeRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(2, record->makeVesselCalls);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace bridge_test
