// A generator block end to end: a module copy whose block holds a blob, our
// generator library installed as "modules\flexcraft.dll", and vessels built
// from what its make_vessel filled, with the generated mesh it reshaped.
#include "GeneratorFixture.h"
#include "HeadlessServices.h"
#include "ShownDialogs.h"

#include <string>

namespace bridge_test {
namespace {

using GeneratorEndToEnd = GeneratorFixture;

// Input for the first two tests, one record per text line, and the numbers are chosen to be
// recognised in the assertions. The second thruster names two groups, "hover,7", so one thruster
// has to appear in both. The reshape record names group 1 of the generated mesh and leaves group 0
// alone. Changing a value here means changing the matching expectation below.
const char* const kBlob =
    "flexcraft 1\n"
    "# a small lander\n"
    "size 6.5\n"
    "mass 4200\n"
    "pmi 2.1 2.3 1.4\n"
    "cs 12 12 6\n"
    "tank 800\n"
    "thruster 0 main 0 0 -3 0 0 1 20000 3500\n"
    "thruster 0 hover,7 0 -1 0 0 1 0 4000 3500\n"
    "exhaust 0 6 0.6\n"
    "mesh file ShuttleA\n"
    "mesh generated always\n"
    "touchdown 0 -2 3 -2 -2 -2 2 -2 -2\n"
    "dock 0 1.5 0 0 1 0 0 0 1\n"
    "anim 34 0.25\n"
    "rotate 0 2,3 0 0 -2 1 0 0 90\n"
    "reshape 1 scale 2 1 1 offset 0 0 3\n";

/// The template of "flex_craft": two groups of one triangle each.
void DefineFlexCraft() {
    // The same group is used twice in the template, so group 0 serves as the unchanged reference
    // for group 1 after the reshape.
    headless::MeshGroupTemplate group;
    // The first three numbers of each vertex are its position, followed by the normal and the
    // texture coordinates. The positions differ on each axis, so a scale or an offset applied to
    // the wrong axis gives other numbers.
    group.vertices = {NTVERTEX{1, 2, 3, 0, 0, 1, 0, 0}, NTVERTEX{-1, 0, 1, 0, 0, 1, 1, 0},
                      NTVERTEX{0, 1, -2, 0, 0, 1, 0, 1}};
    group.indices = {0, 1, 2};
    headless::SetMeshTemplate("flex_craft", {group, group});
}

// Follows the blob through the generator and the module into the host, then reads the vessel's
// set-up back. The size assertions before each indexed access stop the test before it reads past
// the end of a list.
TEST_F(GeneratorEndToEnd, VesselsAreBuiltFromWhatTheGeneratorMade) {
    InstallGenerator(FLEXCRAFT_FILE);
    DefineFlexCraft();
    AddModuleClass("Lander", GeneratorBlock(kBlob));
    const ObjectHandle ship = Create("Lander1", "Lander");
    ASSERT_FALSE(IsPlain(ship));
    EXPECT_TRUE(shown::MessageBoxes().empty());
    // The generator's complaint about a bad record ends up in this text, so an empty one shows
    // that each line of the blob was accepted.
    EXPECT_STREQ("", oapiDebugString());

    EXPECT_DOUBLE_EQ(6.5, oapiGetSize(ship));
    // The tank starts full: 4200 of empty mass and 800 of propellant give 5000.
    EXPECT_DOUBLE_EQ(4200.0 + 800.0, oapiGetMass(ship));
    const headless::VesselSetupView view = headless::GetVesselSetup(ship);
    EXPECT_TRUE(module_test::VectorNear(VECTOR3{2.1, 2.3, 1.4}, [&] {
        VECTOR3 pmi{};
        Vessel(ship)->GetPMI(pmi);
        return pmi;
    }()));
    ASSERT_EQ(1u, view.propellants.size());
    EXPECT_DOUBLE_EQ(800.0, view.propellants[0].maxMass);
    ASSERT_EQ(2u, view.thrusters.size());
    EXPECT_DOUBLE_EQ(20000.0, view.thrusters[0].maxThrust);
    EXPECT_DOUBLE_EQ(3500.0, view.thrusters[0].isp);
    EXPECT_TRUE(module_test::VectorNear(VECTOR3{0, -1, 0}, view.thrusters[1].pos));
    // Groups 0 to 7: main with thruster 0, hover and 7 with thruster 1.
    ASSERT_EQ(8u, view.thrusterGroups.size());
    // The group list is indexed by group number, so using group 7 makes it eight long, and groups
    // that no thruster names, such as the retro group, are present but empty.
    EXPECT_EQ((std::vector<int>{0}), view.thrusterGroups[THGROUP_MAIN].thrusterIndices);
    EXPECT_EQ((std::vector<int>{1}), view.thrusterGroups[THGROUP_HOVER].thrusterIndices);
    EXPECT_EQ((std::vector<int>{1}), view.thrusterGroups[7].thrusterIndices);
    EXPECT_TRUE(view.thrusterGroups[THGROUP_RETRO].thrusterIndices.empty());
    ASSERT_EQ(1u, view.exhausts.size());
    EXPECT_EQ(0, view.exhausts[0].thrusterIndex);
    EXPECT_DOUBLE_EQ(6.0, view.exhausts[0].lscale);
    ASSERT_EQ(2u, view.meshes.size());
    EXPECT_EQ("ShuttleA", view.meshes[0].name);
    EXPECT_EQ("flex_craft", view.meshes[1].name);
    EXPECT_EQ(MESHVIS_ALWAYS, view.meshes[1].visibility);
    EXPECT_TRUE(module_test::VectorNear(VECTOR3{0, -2, 3}, view.settings.touchdown[0]));
    ASSERT_EQ(1u, view.docks.size());
    EXPECT_TRUE(module_test::VectorNear(VECTOR3{0, 1.5, 0}, view.docks[0].pos));
    ASSERT_EQ(1u, view.animations.size());
    ASSERT_EQ(1u, view.components.size());
    EXPECT_EQ(MGROUP_TRANSFORM::ROTATE, view.components[0].kind);
    EXPECT_EQ((std::vector<UINT>{2, 3}), view.components[0].groups);
    // The blob gives the angle in degrees and the component holds radians: 90 degrees is about
    // 1.5707963. The tolerance allows for single precision.
    EXPECT_NEAR(1.5707963f, view.components[0].angle, 1e-6f);
}

// Both vessels use one global mesh, so a reshape repeated for the second vessel would add to the
// first. Vertex 0 starts at (1, 2, 3) and becomes (2, 2, 6) after one pass; a second pass would
// make it (4, 2, 9).
TEST_F(GeneratorEndToEnd, GeneratedMeshIsReshapedOnceWhateverTheNumberOfVessels) {
    InstallGenerator(FLEXCRAFT_FILE);
    DefineFlexCraft();
    AddModuleClass("Lander", GeneratorBlock(kBlob));
    ASSERT_FALSE(IsPlain(Create("Lander1", "Lander")));
    ASSERT_FALSE(IsPlain(Create("Lander2", "Lander")));
    const MeshHandle mesh = oapiLoadMeshGlobal("flex_craft");
    ASSERT_EQ(2u, oapiMeshGroupCount(mesh));
    // Group 1: scaled by (2, 1, 1), then shifted by (0, 0, 3).
    const MESHGROUP* reshaped = oapiMeshGroup(mesh, 1);
    ASSERT_EQ(3u, reshaped->nVertex);
    EXPECT_FLOAT_EQ(2.0f, reshaped->vertices[0].x);
    EXPECT_FLOAT_EQ(2.0f, reshaped->vertices[0].y);
    EXPECT_FLOAT_EQ(6.0f, reshaped->vertices[0].z);
    EXPECT_FLOAT_EQ(-2.0f, reshaped->vertices[1].x);
    // Vertex 2 has z = -2, which the scale of 1 keeps and the offset of 3 moves to 1.
    EXPECT_FLOAT_EQ(1.0f, reshaped->vertices[2].z);
    const MESHGROUP* untouched = oapiMeshGroup(mesh, 0);
    EXPECT_FLOAT_EQ(1.0f, untouched->vertices[0].x);
    EXPECT_FLOAT_EQ(3.0f, untouched->vertices[0].z);
}

TEST_F(GeneratorEndToEnd, MalformedBlobLeavesAnEmptyClassAndSaysWhy) {
    InstallGenerator(FLEXCRAFT_FILE);
    AddModuleClass("Broken", GeneratorBlock("flexcraft 1\nmass 100\nwarp 9\n"));
    const ObjectHandle ship = Create("Broken1", "Broken");
    EXPECT_STREQ("flexcraft: line 3: unknown record \"warp\"", oapiDebugString());
    // What make_vessel left, an empty definition, passes the checks.
    ASSERT_FALSE(IsPlain(ship));
    EXPECT_TRUE(headless::GetVesselSetup(ship).thrusters.empty());
    EXPECT_TRUE(headless::GetVesselSetup(ship).meshes.empty());
}

}  // namespace
}  // namespace bridge_test
