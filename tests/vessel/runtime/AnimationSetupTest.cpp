// A vessel's animations at class set-up: its own copies of the records, one
// host animation per record in order, the transforms over the vessel's own
// group lists, and nothing set yet.

#include "RuntimeFixture.h"

#include <cstring>

namespace {

using headless::AnimationComponentView;
using headless::VesselSetupView;

// Most tests define a recipe, build it into `anims` on a plain vessel and compare three things:
// the host's view, the vessel's own entries and the definition they were copied from. The host
// keeps pointers to the transforms and group arrays, so much of what is checked here is whose
// memory those pointers lead to.
class AnimationSetupTest : public RuntimeFixture {
protected:
    /// Animation 0: a rotation over list 0 and a translation over list 1;
    /// animation 1: no components; animation 2: a scaling over list 0.
    static DefinitionRecipe ThreeAnimations() {
        // The start values 0.25, 1.0 and 0.5 all differ, so a swapped order of the animations
        // would show.
        DefinitionRecipe recipe;
        AnimRecipe first;
        first.initialState = 0.25;
        first.groupLists = {{4, 7}, {2}};
        // The values are kind, mesh, index of the group list, reference point, vector, angle and
        // the two states between which the component moves. The group list index counts within
        // this animation, not over the whole definition.
        first.components = {
            {tarnhull::kComponentRotate, 1, 0, {1.0, 2.0, 3.0}, {0.0, 1.0, 0.0}, 1.2345678f, 0.1, 0.9},
            {tarnhull::kComponentTranslate, 0, 1, {9.0, 9.0, 9.0}, {0.5, -0.5, 2.0}, 0.0f, 0.0, 0.5},
        };
        AnimRecipe second;
        second.initialState = 1.0;
        AnimRecipe third;
        third.initialState = 0.5;
        third.groupLists = {{3, 5, 8}};
        third.components = {
            {tarnhull::kComponentScale, 2, 0, {0.0, 0.0, -1.0}, {1.5, 1.5, 0.5}, 0.0f, 0.2, 1.0},
        };
        recipe.anims = {first, second, third};
        return recipe;
    }
};

TEST_F(AnimationSetupTest, CreatesOneAnimationPerRecordInOrderAndSetsNone) {
    Define(ThreeAnimations());
    // The last argument turns on the recording of host calls, which the order check below depends
    // on.
    const ObjectHandle vessel = BuildPlain("V", anims, true);

    std::vector<std::string> order;
    for (const headless::HostCall& call : headless::Calls()) {
        order.push_back(call.function);
    }
    // The components of an animation follow directly after its creation, because adding one needs
    // the id just returned. Animation 1 has none, so two creations stand side by side.
    EXPECT_EQ(order, (std::vector<std::string>{"CreateAnimation", "AddAnimationComponent",
                                                "AddAnimationComponent", "CreateAnimation",
                                                "CreateAnimation", "AddAnimationComponent"}));
    EXPECT_EQ(CallArgs("CreateAnimation", vessel), (std::vector<std::string>{"0.25", "1", "0.5"}));
    // Each component is added without a parent.
    for (const std::string& args : CallArgs("AddAnimationComponent", vessel)) {
        // The parent is the last argument of the call, so the text after the last blank is
        // compared.
        EXPECT_EQ(args.substr(args.rfind(' ') + 1), "null") << args;
    }

    const VesselSetupView view = headless::GetVesselSetup(vessel);
    ASSERT_EQ(anims.Count(), 3);
    ASSERT_EQ(view.animations.size(), 3u);
    const double initial[] = {0.25, 1.0, 0.5};
    const std::size_t components[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The entry has to hold the id the host returned, since every later SetAnimation goes
        // through it.
        EXPECT_EQ(anims[i].animId, view.animations[i].id);
        // On a vessel without earlier animations the ids start at 0 and equal the indices.
        EXPECT_EQ(view.animations[i].id, static_cast<UINT>(i));
        EXPECT_EQ(view.animations[i].initialState, initial[i]);
        EXPECT_EQ(view.animations[i].components.size(), components[i]);
    }
    // Creating an animation with its initial state does not count as setting it; set-up leaves the
    // animations where the host put them.
    EXPECT_EQ(view.setAnimationCalls, 0);
}

TEST_F(AnimationSetupTest, TransformsCarryTheRecordsValuesOverTheVesselsGroups) {
    Define(ThreeAnimations());
    const ObjectHandle vessel = BuildPlain("V", anims);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    // The view lists the components of all animations in one row: 0 and 1 belong to animation 0,
    // and 2 belongs to animation 2, as animation 1 has none.
    ASSERT_EQ(view.components.size(), 3u);

    const AnimationComponentView& rotate = view.components[0];
    EXPECT_EQ(rotate.kind, MGROUP_TRANSFORM::ROTATE);
    EXPECT_EQ(rotate.animation, 0u);
    EXPECT_EQ(rotate.mesh, 1u);
    EXPECT_EQ(rotate.groups, (std::vector<UINT>{4, 7}));
    EXPECT_TRUE(VectorNear({1.0, 2.0, 3.0}, rotate.ref, 0.0));
    EXPECT_TRUE(VectorNear({0.0, 1.0, 0.0}, rotate.vec, 0.0));
    // The single-precision angle arrives bit for bit.
    const float angle = 1.2345678f;
    // Comparing bytes leaves no room for a rounding difference that a tolerance would hide.
    EXPECT_EQ(std::memcmp(&rotate.angle, &angle, sizeof angle), 0);
    EXPECT_EQ(rotate.state0, 0.1);
    EXPECT_EQ(rotate.state1, 0.9);
    // In the view, -1 stands for a component without a parent.
    EXPECT_EQ(rotate.parent, -1);

    const AnimationComponentView& translate = view.components[1];
    EXPECT_EQ(translate.kind, MGROUP_TRANSFORM::TRANSLATE);
    EXPECT_EQ(translate.mesh, 0u);
    // The translation uses list 1 of its animation, so taking list 0 for every component would
    // give 4 and 7 here.
    EXPECT_EQ(translate.groups, (std::vector<UINT>{2}));
    EXPECT_TRUE(VectorNear({0.5, -0.5, 2.0}, translate.vec, 0.0));
    EXPECT_EQ(translate.state1, 0.5);

    const AnimationComponentView& scale = view.components[2];
    EXPECT_EQ(scale.kind, MGROUP_TRANSFORM::SCALE);
    EXPECT_EQ(scale.animation, 2u);
    EXPECT_EQ(scale.mesh, 2u);
    EXPECT_EQ(scale.groups, (std::vector<UINT>{3, 5, 8}));
    EXPECT_TRUE(VectorNear({0.0, 0.0, -1.0}, scale.ref, 0.0));
    EXPECT_TRUE(VectorNear({1.5, 1.5, 0.5}, scale.vec, 0.0));
    EXPECT_EQ(scale.state0, 0.2);

    // The slots hold what the host was given and got back.
    EXPECT_EQ(anims[0].components[0].transform, rotate.transform);
    // The transform is the object the vessel made and handed over; the component handle is what
    // the host returned for it.
    EXPECT_EQ(anims[0].components[0].component, rotate.handle);
    EXPECT_EQ(anims[0].components[1].transform, translate.transform);
    EXPECT_EQ(anims[2].components[0].component, scale.handle);
}

TEST_F(AnimationSetupTest, EntriesAreCopiesWithTheDefinitionsStartValues) {
    DefinitionRecipe recipe = ThreeAnimations();
    // Animation 2 gets start values that differ from a resting one, so that entries filled with
    // defaults instead of copied would show.
    recipe.anims[2].state = 1;
    recipe.anims[2].speed = 0.3;
    recipe.anims[2].position = 0.4;
    Define(recipe);
    BuildPlain("V", anims);
    const AnimDef& entry = anims[2];
    EXPECT_EQ(entry.state, 1);
    EXPECT_EQ(entry.speed, 0.3);
    EXPECT_EQ(entry.position, 0.4);
    // This test does not set the key mode; the 1 comes from the fixture's recipe and has to
    // survive the copy.
    EXPECT_EQ(entry.keyMode, 1);
    EXPECT_EQ(entry.nGroupLists, 1);
    EXPECT_EQ(entry.nComponents, 1);
    // Own arrays, not the definition's.
    EXPECT_NE(&entry, &Def().tables.anims[2]);
    // Each level is checked by itself: a copy of the outer array alone would still share the inner
    // lists with the definition.
    EXPECT_NE(entry.groupLists, Def().tables.anims[2].groupLists);
    EXPECT_NE(entry.groupLists[0], Def().tables.anims[2].groupLists[0]);
    EXPECT_NE(entry.components, Def().tables.anims[2].components);
    // A group list begins with its count. {3, 5, 8} is stored as 3, 3, 5, 8, so this 3 is the
    // count and element 3 is the last group.
    EXPECT_EQ(entry.groupLists[0][0], 3u);
    EXPECT_EQ(entry.groupLists[0][3], 8u);
    // The definition itself is left as it was.
    EXPECT_EQ(Def().tables.anims[0].animId, 0xDEADBEEFu);
    // Build stores transforms in the vessel's slots only. Writing them into the definition would
    // let one vessel's pointers reach the next one built from it.
    EXPECT_EQ(Def().tables.anims[0].components[0].transform, nullptr);
    // An animation without lists or components gets null pointers rather than empty arrays, so its
    // counts have to be checked before anything is read.
    EXPECT_EQ(anims[1].groupLists, nullptr);
    EXPECT_EQ(anims[1].components, nullptr);
}

TEST_F(AnimationSetupTest, AnimationWithoutComponentsIsCreatedWithItsHandle) {
    DefinitionRecipe recipe;
    // Two animations with no components at all; they still have to be created in the host so that
    // the ids match the entries.
    recipe.anims.resize(2);
    recipe.anims[1].initialState = 0.75;
    Define(recipe);
    const ObjectHandle vessel = BuildPlain("V", anims);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    ASSERT_EQ(view.animations.size(), 2u);
    EXPECT_EQ(anims[1].animId, 1u);
    EXPECT_EQ(view.animations[1].initialState, 0.75);
    EXPECT_TRUE(view.components.empty());
}

TEST_F(AnimationSetupTest, TwoComponentsOnOneListShareTheVesselsGroupArray) {
    DefinitionRecipe recipe;
    recipe.anims.resize(1);
    // One list for two components. The groups are out of numerical order, so sorting them would
    // show below.
    recipe.anims[0].groupLists = {{6, 1}};
    recipe.anims[0].components = {
        {tarnhull::kComponentRotate, 0, 0, {}, {1.0, 0.0, 0.0}, 0.5f, 0.0, 1.0},
        {tarnhull::kComponentTranslate, 0, 0, {}, {0.0, 0.0, 1.0}, 0.0f, 0.0, 1.0},
    };
    Define(recipe);
    const ObjectHandle vessel = BuildPlain("V", anims);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    ASSERT_EQ(view.components.size(), 2u);
    // Both transforms point to the same array, so releasing the groups once per transform would
    // free it twice.
    EXPECT_EQ(view.components[0].groupAddress, view.components[1].groupAddress);
    // Stored as 2, 6, 1: the host gets the address behind the count, where the groups begin.
    EXPECT_EQ(view.components[0].groupAddress, anims[0].groupLists[0] + 1);
    EXPECT_EQ(view.components[1].groups, (std::vector<UINT>{6, 1}));
}

TEST_F(AnimationSetupTest, ListOfCountZeroGivesTransformsOverNoGroups) {
    DefinitionRecipe recipe;
    recipe.anims.resize(1);
    // The empty list is stored as a count of 0 and still occupies index 0, so that {5} stays list
    // 1.
    recipe.anims[0].groupLists = {{}, {5}};
    recipe.anims[0].components = {
        {tarnhull::kComponentScale, 0, 0, {}, {2.0, 2.0, 2.0}, 0.0f, 0.0, 1.0},
        {tarnhull::kComponentTranslate, 0, 1, {}, {0.0, 1.0, 0.0}, 0.0f, 0.0, 1.0},
    };
    Define(recipe);
    const ObjectHandle vessel = BuildPlain("V", anims);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    ASSERT_EQ(view.components.size(), 2u);
    EXPECT_TRUE(view.components[0].groups.empty());
    // The address still follows the count, but with no groups there is nothing to read at it.
    EXPECT_EQ(view.components[0].groupAddress, anims[0].groupLists[0] + 1);
    EXPECT_EQ(view.components[1].groups, (std::vector<UINT>{5}));
}

TEST_F(AnimationSetupTest, ComponentOfAnotherKindIsNeitherBuiltNorAdded) {
    // The definition checks refuse such a component; built anyway, it must
    // not reach the host without a transform.
    DefinitionRecipe recipe;
    recipe.anims.resize(1);
    recipe.anims[0].groupLists = {{1}};
    // Kind 7 is none of the known kinds. It comes first, so that the valid component behind it
    // shows that the loop goes on.
    recipe.anims[0].components = {
        {7, 0, 0, {}, {}, 0.0f, 0.0, 1.0},
        {tarnhull::kComponentTranslate, 0, 0, {}, {0.0, 1.0, 0.0}, 0.0f, 0.0, 1.0},
    };
    Define(recipe);
    const ObjectHandle vessel = BuildPlain("V", anims, true);
    EXPECT_EQ(headless::CountCalls("AddAnimationComponent", vessel), 1);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    ASSERT_EQ(view.components.size(), 1u);
    EXPECT_EQ(view.components[0].kind, MGROUP_TRANSFORM::TRANSLATE);
    // The refused component keeps its slot, empty. Slots and the host's components therefore no
    // longer match by number: the host's component 0 is slot 1 here, and code that walks the slots
    // has to expect null.
    EXPECT_EQ(anims[0].components[0].transform, nullptr);
    EXPECT_EQ(anims[0].components[0].component, nullptr);
}

TEST_F(AnimationSetupTest, TheHostReadsTheVesselsCopiesAfterTheDefinitionIsGone) {
    Define(ThreeAnimations());
    const ObjectHandle vessel = BuildPlain("V", anims);
    // Replacing the definition lets go of its tables, so from here on only the vessel's own copies
    // can back what the host reads.
    definition = tarnhull::VesselDefinition();
    // Setting an animation makes the host read every transform and group
    // array it keeps: under AddressSanitizer any that was not the vessel's own shows.
    EXPECT_TRUE(Vessel(vessel)->SetAnimation(anims[0].animId, 0.5));
    // Animation 1 has no components, so setting 0 and 2 reaches all three transforms.
    EXPECT_TRUE(Vessel(vessel)->SetAnimation(anims[2].animId, 0.5));
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    // These are the groups as read during SetAnimation, after the definition was replaced, not
    // those noted when the component was added.
    EXPECT_EQ(view.components[0].groupsAtLastSet, (std::vector<UINT>{4, 7}));
    EXPECT_EQ(view.components[1].groupsAtLastSet, (std::vector<UINT>{2}));
    EXPECT_EQ(view.components[2].groupsAtLastSet, (std::vector<UINT>{3, 5, 8}));
}

TEST_F(AnimationSetupTest, TwoVesselsHaveTheirOwnAnimations) {
    DefinitionRecipe recipe = ThreeAnimations();
    // State 1 with a speed makes animation 0 move in a step; both vessels start with it moving.
    recipe.anims[0].state = 1;
    recipe.anims[0].speed = 0.5;
    Define(recipe);
    const ObjectHandle first = BuildPlain("A", anims);
    const ObjectHandle second = BuildPlain("B", otherAnims);
    VesselSetupView a = headless::GetVesselSetup(first);
    VesselSetupView b = headless::GetVesselSetup(second);
    ASSERT_EQ(a.components.size(), 3u);
    ASSERT_EQ(b.components.size(), 3u);
    for (std::size_t c = 0; c < 3; ++c) {
        // Neither transforms nor group arrays may be shared, or destroying one vessel would take
        // them from the other.
        EXPECT_NE(a.components[c].transform, b.components[c].transform);
        EXPECT_NE(a.components[c].groupAddress, b.components[c].groupAddress);
    }
    EXPECT_NE(&anims[0], &otherAnims[0]);

    // Only vessel A is stepped: 0.0 + 0.5 * 1.0 = 0.5. B is in the same moving state, yet stays at
    // 0.0 because its entries are separate.
    anims.Step(*Vessel(first), Def(), 1.0);
    EXPECT_EQ(anims[0].position, 0.5);
    EXPECT_EQ(otherAnims[0].position, 0.0);
    // Both views are snapshots from before the step and have to be fetched again.
    a = headless::GetVesselSetup(first);
    b = headless::GetVesselSetup(second);
    EXPECT_EQ(a.animations[0].state, 0.5);
    EXPECT_EQ(b.animations[0].setCount, 0);
    // The host still shows the initial state of 0.25 while B's entry has position 0.0: the two
    // agree only once something sets the animation.
    EXPECT_EQ(b.animations[0].state, 0.25);
}

TEST_F(AnimationSetupTest, ASecondBuildChangesNothing) {
    Define(ThreeAnimations());
    const ObjectHandle vessel = BuildPlain("V", anims);
    // Kept to show that the second Build does not replace the transform, to which the host still
    // holds a pointer.
    const void* transform = anims[0].components[0].transform;
    VESSEL* iface = Vessel(vessel);
    // Turned on after the first Build, so any call recorded comes from the second.
    headless::RecordCalls(true);
    anims.Build(*iface, Def());
    EXPECT_TRUE(headless::Calls().empty());
    EXPECT_EQ(anims[0].components[0].transform, transform);
    // Still three and not six: a repeated Build must not create the animations again.
    EXPECT_EQ(headless::GetVesselSetup(vessel).animations.size(), 3u);
}

TEST_F(AnimationSetupTest, NoAnimationsBuildsNothing) {
    // An empty recipe leaves no animation records, and Build has to cope with a count of zero.
    Define(DefinitionRecipe{});
    BuildPlain("V", anims, true);
    EXPECT_EQ(anims.Count(), 0);
    EXPECT_EQ(headless::CountCalls("CreateAnimation"), 0);
}

}  // namespace
