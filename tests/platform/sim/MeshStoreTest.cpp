/*
 * Checks how mesh names become handles and how vessels use them. The store loads a mesh on the
 * first request, gives the same handle for later ones and can be told to refuse a name; each
 * vessel then keeps its own numbered list with a visibility per entry. Reset empties the store and
 * lifts the refusals.
 */
#include "SimFixture.h"
#include "VesselSetupView.h"

namespace {

using MeshStore = SimFixture;

TEST_F(MeshStore, OneHandlePerNameLoadedOnFirstUse) {
    EXPECT_TRUE(headless::LoadedMeshNames().empty());
    MeshHandle hull = oapiLoadMeshGlobal("Ships\\Hull");
    MeshHandle generated = oapiLoadMeshGlobal("flex_craft");
    ASSERT_NE(nullptr, hull);
    ASSERT_NE(nullptr, generated);
    EXPECT_NE(hull, generated);
    // File names: the same mesh whatever the case.
    EXPECT_EQ(hull, oapiLoadMeshGlobal("ships\\HULL"));
    EXPECT_EQ(generated, oapiLoadMeshGlobal("flex_craft"));
    EXPECT_EQ(nullptr, oapiLoadMeshGlobal(nullptr));
    // Names are listed in loading order, once each, in the spelling of the first request.
    EXPECT_EQ((std::vector<std::string>{"Ships\\Hull", "flex_craft"}), headless::LoadedMeshNames());

    headless::Reset();
    EXPECT_TRUE(headless::LoadedMeshNames().empty());
}

TEST_F(MeshStore, UnavailableMeshGivesNoHandleUntilMadeAvailable) {
    MeshHandle kept = oapiLoadMeshGlobal("Kept");
    headless::SetMeshAvailable("Kept", false);
    headless::SetMeshAvailable("Missing", false);
    // Availability matters only for the first load; a mesh that is already loaded keeps its
    // handle.
    EXPECT_EQ(kept, oapiLoadMeshGlobal("Kept"));
    EXPECT_EQ(nullptr, oapiLoadMeshGlobal("MISSING"));
    EXPECT_EQ((std::vector<std::string>{"Kept"}), headless::LoadedMeshNames());

    headless::SetMeshAvailable("missing", true);
    EXPECT_NE(nullptr, oapiLoadMeshGlobal("Missing"));
    headless::SetMeshAvailable("Gone", false);
    headless::Reset();
    EXPECT_NE(nullptr, oapiLoadMeshGlobal("Gone"));
}

TEST_F(MeshStore, AddMeshNumbersTheVesselsMeshesAndKeepsTheirVisibility) {
    VESSEL* first = Vessel(MakeVessel("First"));
    VESSEL* second = Vessel(MakeVessel("Second"));
    MeshHandle hull = oapiLoadMeshGlobal("Hull");
    headless::SetMeshAvailable("Missing", false);
    // A mesh that did not load still takes its index.
    EXPECT_EQ(0U, first->AddMesh(oapiLoadMeshGlobal("Missing")));
    EXPECT_EQ(1U, first->AddMesh(hull));
    EXPECT_EQ(0U, second->AddMesh(hull));
    first->SetMeshVisibilityMode(1, MESHVIS_VC);
    // An index without a mesh changes nothing.
    first->SetMeshVisibilityMode(2, MESHVIS_VC);

    const headless::VesselSetupView view = headless::GetVesselSetup(first->GetHandle());
    ASSERT_EQ(2U, view.meshes.size());
    EXPECT_EQ(nullptr, view.meshes[0].handle);
    EXPECT_EQ("", view.meshes[0].name);
    EXPECT_EQ(MESHVIS_EXTERNAL, view.meshes[0].visibility);
    EXPECT_EQ(hull, view.meshes[1].handle);
    EXPECT_EQ("Hull", view.meshes[1].name);
    EXPECT_EQ(MESHVIS_VC, view.meshes[1].visibility);
    // Both vessels use the same handle, yet the mode set on the first must not reach the second.
    EXPECT_EQ(MESHVIS_EXTERNAL, headless::GetVesselSetup(second->GetHandle()).meshes.at(0).visibility);
}

}  // namespace
