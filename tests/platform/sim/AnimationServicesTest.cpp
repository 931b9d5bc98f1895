/*
 * Creates animations and their components through a VESSEL and checks the host's record of them
 * through GetVesselSetup and AnimationStates. The host keeps the addresses of the transforms and
 * of their group arrays, so later changes by the caller become visible: a view reads the transform
 * as it is now, while groupsAtLastSet holds the groups as SetAnimation last read them. Transforms
 * and arrays must therefore outlive the calls that register them.
 */
#include "SimFixture.h"
#include "VesselSetupView.h"

#include <memory>

namespace {

using AnimationServices = SimFixture;

TEST_F(AnimationServices, AnimationsAreNumberedInCreationOrderAndShowTheirInitialState) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    EXPECT_EQ(0U, v->CreateAnimation(0.0));
    EXPECT_EQ(1U, v->CreateAnimation(1.0));
    EXPECT_EQ(2U, v->CreateAnimation(0.25));
    // Numbering starts again at 0 for another vessel, so an animation number means nothing without
    // its vessel.
    EXPECT_EQ(0U, Vessel(MakeVessel("Other"))->CreateAnimation(0.5));

    EXPECT_TRUE(v->SetAnimation(1, 0.75));
    EXPECT_TRUE(v->SetAnimation(1, 0.5));
    // Numbers 0 to 2 exist, so 3 is refused and leaves the states below unchanged.
    EXPECT_FALSE(v->SetAnimation(3, 0.5));

    const headless::VesselSetupView view = headless::GetVesselSetup(v->GetHandle());
    ASSERT_EQ(3U, view.animations.size());
    const struct {
        double initialState;
        double state;
        int setCount;
    } expected[] = {{0.0, 0.0, 0}, {1.0, 0.5, 2}, {0.25, 0.25, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i, view.animations[i].id);
        EXPECT_DOUBLE_EQ(expected[i].initialState, view.animations[i].initialState);
        EXPECT_DOUBLE_EQ(expected[i].state, view.animations[i].state);
        EXPECT_EQ(expected[i].setCount, view.animations[i].setCount);
    }
    // The refused call counts here too: two calls for animation 1 plus the one for number 3. The
    // setCount of an animation covers accepted calls alone.
    EXPECT_EQ(3, view.setAnimationCalls);

    // The per-step look gives the same states, as many as there is room for.
    double states[4] = {-1.0, -1.0, -1.0, -1.0};
    // The return value is the number of animations, not of states written, so a caller can tell
    // that its array was too small. With room for one, the call below still returns 3.
    EXPECT_EQ(3U, headless::AnimationStates(v->GetHandle(), states, 4));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(expected[i].state, states[i]);
    }
    // Slots past the last animation are not written and keep their earlier value.
    EXPECT_DOUBLE_EQ(-1.0, states[3]);
    double first = -1.0;
    EXPECT_EQ(3U, headless::AnimationStates(v->GetHandle(), &first, 1));
    EXPECT_DOUBLE_EQ(0.0, first);
    EXPECT_EQ(0U, headless::AnimationStates(nullptr, states, 4));
}

TEST_F(AnimationServices, ComponentShowsItsTransformReadThroughTheKeptAddress) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    // The list starts with its length, 3, and the groups follow, so the transforms are given list
    // + 1 or a later address.
    UINT list[4] = {3, 7, 8, 9};
    // 0.1f has no exact double: it must arrive as the float it was.
    MGROUP_ROTATE rotate(2, list + 1, 3, VECTOR3{1, 2, 3}, VECTOR3{0, 0, 1}, 0.1f);
    MGROUP_TRANSLATE translate(1, list + 1, 3, VECTOR3{0, 4, 0});
    // A group count of 0 goes with a non-null address here; the count decides, so the view must
    // show no groups.
    MGROUP_SCALE scale(0, list + 2, 0, VECTOR3{5, 0, 0}, VECTOR3{2, 2, 1});
    const UINT anim = v->CreateAnimation(0.0);
    AnimationComponentHandle arm = v->AddAnimationComponent(anim, 0.0, 0.5, &rotate);
    ASSERT_NE(nullptr, arm);
    // Passing the handle of the first component makes it the parent. The view shows that as the
    // component's index, 0, and shows -1 where there is none.
    EXPECT_NE(nullptr, v->AddAnimationComponent(anim, 0.5, 1.0, &translate, arm));
    EXPECT_NE(nullptr, v->AddAnimationComponent(anim, 0.2, 0.8, &scale));
    // Changed after it was handed over: the view reads the object itself.
    translate.shift.z = 6.0;

    const headless::VesselSetupView view = headless::GetVesselSetup(v->GetHandle());
    ASSERT_EQ(3U, view.components.size());
    const headless::AnimationComponentView& r = view.components[0];
    EXPECT_EQ(MGROUP_TRANSFORM::ROTATE, r.kind);
    EXPECT_EQ(&rotate, r.transform);
    EXPECT_EQ(2U, r.mesh);
    // The same address, not merely equal contents, shows that the host kept the caller's array.
    EXPECT_EQ(list + 1, r.groupAddress);
    EXPECT_EQ((std::vector<UINT>{7, 8, 9}), r.groups);
    EXPECT_TRUE(VectorNear(VECTOR3{1, 2, 3}, r.ref));
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 1}, r.vec));
    // Compared exactly on purpose: a value rebuilt from the double 0.1 along the way could hide
    // behind a tolerance.
    EXPECT_EQ(0.1f, r.angle);
    EXPECT_DOUBLE_EQ(0.5, r.state1);
    EXPECT_EQ(-1, r.parent);
    const headless::AnimationComponentView& t = view.components[1];
    EXPECT_EQ(MGROUP_TRANSFORM::TRANSLATE, t.kind);
    // The 6 comes from the change to shift.z made after the component was added.
    EXPECT_TRUE(VectorNear(VECTOR3{0, 4, 6}, t.vec));
    EXPECT_EQ(0, t.parent);
    const headless::AnimationComponentView& s = view.components[2];
    EXPECT_EQ(MGROUP_TRANSFORM::SCALE, s.kind);
    EXPECT_TRUE(s.groups.empty());
    EXPECT_TRUE(VectorNear(VECTOR3{5, 0, 0}, s.ref));
    EXPECT_TRUE(VectorNear(VECTOR3{2, 2, 1}, s.vec));
    EXPECT_DOUBLE_EQ(0.2, s.state0);
}

TEST_F(AnimationServices, SetAnimationReadsTheGroupArraysAgain) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    UINT list[3] = {2, 4, 5};
    // Both transforms start at the same array, but belong to different animations, so a read made
    // for one must not show up in the other.
    MGROUP_TRANSLATE moved(0, list + 1, 2, VECTOR3{0, 1, 0});
    MGROUP_TRANSLATE other(0, list + 1, 1, VECTOR3{0, 1, 0});
    const UINT door = v->CreateAnimation(0.0);
    const UINT hatch = v->CreateAnimation(0.0);
    v->AddAnimationComponent(door, 0.0, 1.0, &moved);
    v->AddAnimationComponent(hatch, 0.0, 1.0, &other);
    auto lastSet = [&](std::size_t component) {
        return headless::GetVesselSetup(v->GetHandle()).components.at(component).groupsAtLastSet;
    };
    // Adding a component does not fill the record; it stays empty until the first SetAnimation.
    EXPECT_TRUE(lastSet(0).empty());

    list[2] = 6;
    v->SetAnimation(door, 0.5);
    EXPECT_EQ((std::vector<UINT>{4, 6}), lastSet(0));
    list[1] = 7;
    // The array now holds 7, but without another SetAnimation the record keeps the earlier 4.
    EXPECT_EQ((std::vector<UINT>{4, 6}), lastSet(0));
    v->SetAnimation(door, 0.6);
    EXPECT_EQ((std::vector<UINT>{7, 6}), lastSet(0));
    // Only the animation that was set reads its components.
    EXPECT_TRUE(lastSet(1).empty());
}

// Components that move the same group array all see it as the last
// SetAnimation read it, and a transform the module points at another array
// (or gives another count) is read there.
TEST_F(AnimationServices, SharedAndRepointedGroupArraysAreReadWhereTheyAre) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    UINT shared[3] = {1, 2, 3};
    UINT other[3] = {7, 8, 9};
    MGROUP_ROTATE first(0, shared, 3, VECTOR3{0, 0, 0}, VECTOR3{1, 0, 0}, 1.0f);
    MGROUP_ROTATE second(0, shared, 3, VECTOR3{0, 0, 0}, VECTOR3{0, 1, 0}, 1.0f);
    MGROUP_TRANSLATE third(0, shared, 3, VECTOR3{0, 1, 0});
    const UINT anim = v->CreateAnimation(0.0);
    v->AddAnimationComponent(anim, 0.0, 1.0, &first);
    v->AddAnimationComponent(anim, 0.0, 1.0, &second);
    v->AddAnimationComponent(anim, 0.0, 1.0, &third);
    auto lastSet = [&](std::size_t component) {
        return headless::GetVesselSetup(v->GetHandle()).components.at(component).groupsAtLastSet;
    };
    v->SetAnimation(anim, 0.2);
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ((std::vector<UINT>{1, 2, 3}), lastSet(c));
    }
    // Three different changes before one call: new contents in the shared array, another array for
    // the second transform, and a shorter count for the third. A host that cached the array or
    // count per component would miss the last two.
    shared[0] = 5;
    second.grp = other;
    third.ngrp = 2;
    v->SetAnimation(anim, 0.4);
    EXPECT_EQ((std::vector<UINT>{5, 2, 3}), lastSet(0));
    EXPECT_EQ((std::vector<UINT>{7, 8, 9}), lastSet(1));
    // The third still uses the shared array, so it sees the new 5, but only the first two entries.
    EXPECT_EQ((std::vector<UINT>{5, 2}), lastSet(2));
}

TEST_F(AnimationServices, ComponentNeedsAnAnimationAndATransform) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    UINT list[2] = {1, 0};
    MGROUP_ROTATE rotate(0, list + 1, 1, VECTOR3{0, 0, 0}, VECTOR3{1, 0, 0}, 1.0f);
    // Creates animation 0 alone, so number 1 below does not exist. The next call has a valid
    // animation but no transform.
    v->CreateAnimation(0.0);
    EXPECT_EQ(nullptr, v->AddAnimationComponent(1, 0.0, 1.0, &rotate));
    EXPECT_EQ(nullptr, v->AddAnimationComponent(0, 0.0, 1.0, nullptr));
    // A refused call must leave no half-made component behind.
    EXPECT_TRUE(headless::GetVesselSetup(v->GetHandle()).components.empty());
}

#if defined(__SANITIZE_ADDRESS__)
// A group array the host keeps must stay where it was: a module that frees
// or moves it is caught when the host reads it next.
using AnimationServicesDeathTest = AnimationServices;

// Only the group array is freed, while the transform stays alive, so the report can come only from
// reading the groups. The first SetAnimation shows that the same read works beforehand.
TEST_F(AnimationServicesDeathTest, FreedGroupArrayIsReadBySetAnimation) {
    VESSEL* v = Vessel(MakeVessel("Ship"));
    auto list = std::make_unique<UINT[]>(3);
    MGROUP_TRANSLATE translate(0, list.get() + 1, 2, VECTOR3{0, 1, 0});
    const UINT anim = v->CreateAnimation(0.0);
    v->AddAnimationComponent(anim, 0.0, 1.0, &translate);
    v->SetAnimation(anim, 0.5);
    list.reset();
    EXPECT_DEATH(v->SetAnimation(anim, 1.0), "heap-use-after-free");
}
#endif

}  // namespace
