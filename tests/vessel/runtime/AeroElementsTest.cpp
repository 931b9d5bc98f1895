// The aerodynamic elements of a vessel's class set-up: airfoils with the
// curves their orientation selects, control surfaces moving the vessel's
// animations, and drag elements scaled by the vessel's own animation positions.

#include "RuntimeFixture.h"

#include "AeroElements.h"
#include "LiftCoefficients.h"

namespace {

using headless::VesselSetupView;

// Builds one record field by field; what a field means depends on `kind`. `coef` arrives as the
// chord of an airfoil, the dCl of a control surface or the factor of a drag element, and `type` as
// the airfoil's orientation or the control surface's type. An `anim` of -1 stands for no
// animation.
AeroDef Aero(std::int32_t kind, std::int32_t anim, std::int32_t type, std::int32_t axis, double coef,
             double area, double aspectRatio, VECTOR3 ref) {
    AeroDef aero{};
    aero.kind = kind;
    aero.anim = anim;
    aero.type = type;
    aero.axis = axis;
    aero.coef = coef;
    aero.area = area;
    aero.aspectRatio = aspectRatio;
    aero.ref = ref;
    return aero;
}

// The tests share one path: define the elements, build a vessel from them, then compare the host's
// view of that vessel with the records. The animations a vessel is built into have to outlive its
// use by the host, because a drag element keeps a pointer into them.
class AeroElementsTest : public RuntimeFixture {
protected:
    /// Three resting animations and the given elements.
    void DefineElements(const std::vector<AeroDef>& aero) {
        // Three animations make 0 to 2 the valid indices for the `anim` field of the elements.
        DefinitionRecipe recipe = RestingAnims(3);
        recipe.aero = aero;
        Define(recipe);
    }

    /// A plain vessel with its animations and elements. `shift` animations
    /// of the host come first, so that the vessel's animation ids differ
    /// from their indices.
    /// With `record`, the host records the calls of the set-up.
    ObjectHandle BuildWithElements(const std::string& name, tarnhull::VesselAnimations& into, int shift = 0,
                                   bool record = false) {
        const ObjectHandle vessel = MakeVessel(name);
        VESSEL* iface = Vessel(vessel);
        // These animations are unknown to `into`. With a shift of 4 the host has given out ids 0
        // to 3, so the vessel's own animation 0 gets id 4.
        for (int i = 0; i < shift; ++i) {
            iface->CreateAnimation(0.0);
        }
        // Set after the loop above, so the shifting animations are not among the recorded calls.
        headless::RecordCalls(record);
        // The animations have to be built before the elements: a control surface takes the host's
        // id of its animation and a drag element the address of its animation's position, and both
        // exist only after Build.
        into.Build(*iface, Def());
        tarnhull::CreateAeroElements(*iface, Def(), into);
        return vessel;
    }
};

TEST_F(AeroElementsTest, AirfoilsTakeTheCurvesOfTheirOrientation) {
    // The three records differ in `type`: 0 is vertical, 1 horizontal, and 2 is neither. The first
    // also carries an animation and an axis, so that its expected values are checked with those
    // fields filled.
    DefineElements({Aero(tarnhull::kAeroAirfoil, 2, 0, 9, 2.5, 30.0, 4.0, {0.0, 0.0, -1.0}),
                    Aero(tarnhull::kAeroAirfoil, -1, 1, 0, 1.5, 10.0, 2.0, {1.0, 0.5, 0.0}),
                    Aero(tarnhull::kAeroAirfoil, -1, 2, 0, 1.0, 5.0, 1.0, {0.0, 1.0, 0.0})});
    const ObjectHandle vessel = BuildWithElements("V", anims);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    // Fatal on a mismatch, since the lines below index the list.
    ASSERT_EQ(view.airfoils.size(), 3u);

    EXPECT_EQ(view.airfoils[0].orientation, LIFT_VERTICAL);
    EXPECT_EQ(view.airfoils[0].coeffs, &tarnhull::VerticalLiftCoeffs);
    EXPECT_EQ(view.airfoils[0].context, nullptr);
    EXPECT_TRUE(VectorNear({0.0, 0.0, -1.0}, view.airfoils[0].ref, 0.0));
    EXPECT_EQ(view.airfoils[0].chord, 2.5);
    EXPECT_EQ(view.airfoils[0].area, 30.0);
    EXPECT_EQ(view.airfoils[0].aspectRatio, 4.0);

    EXPECT_EQ(view.airfoils[1].orientation, LIFT_HORIZONTAL);
    EXPECT_EQ(view.airfoils[1].coeffs, &tarnhull::HorizontalLiftCoeffs);
    EXPECT_TRUE(VectorNear({1.0, 0.5, 0.0}, view.airfoils[1].ref, 0.0));
    EXPECT_EQ(view.airfoils[1].chord, 1.5);
    // Any orientation but vertical takes the horizontal curves and reaches the host as it is.
    EXPECT_EQ(static_cast<int>(view.airfoils[2].orientation), 2);
    EXPECT_EQ(view.airfoils[2].coeffs, &tarnhull::HorizontalLiftCoeffs);

    // As the host calls them at 0 degrees: lift only from the vertical curve.
    const headless::AirfoilCoefficients vertical = headless::EvaluateAirfoil(vessel, 0, 0.0, 0.5, 1e6);
    const headless::AirfoilCoefficients horizontal = headless::EvaluateAirfoil(vessel, 1, 0.0, 0.5, 1e6);
    // Without a call to the curve the coefficients would say nothing, so this is checked before
    // they are compared.
    ASSERT_TRUE(vertical.called);
    ASSERT_TRUE(horizontal.called);
    // About 0.0824. The value is computed in floating point, hence a tolerance here, while the
    // values merely passed through above are compared exactly.
    EXPECT_NEAR(vertical.cl, 0.7 * 2.0 / 17.0, 1e-12);
    EXPECT_NEAR(horizontal.cl, 0.0, 1e-12);
    EXPECT_EQ(horizontal.cm, 0.0);
}

TEST_F(AeroElementsTest, ControlSurfacesMoveTheVesselsAnimationOrNone) {
    // One surface without an animation and one on animation 1, so both ways of filling the host's
    // animation argument are covered.
    DefineElements({Aero(tarnhull::kAeroControlSurface, -1, AIRCTRL_RUDDER, AIRCTRL_AXIS_YPOS, 1.7, 2.0, 0.0,
                         {0.0, 1.0, -8.0}),
                    Aero(tarnhull::kAeroControlSurface, 1, AIRCTRL_ELEVATOR, AIRCTRL_AXIS_XNEG, 1.2, 3.0, 0.0,
                         {0.0, 0.0, -9.0})});
    // With four host animations first, the vessel's indices 0, 1 and 2 get the ids 4, 5 and 6. An
    // index passed on by mistake would show as 1 instead of 5.
    const ObjectHandle vessel = BuildWithElements("V", anims, 4);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    ASSERT_EQ(view.controlSurfaces.size(), 2u);

    EXPECT_EQ(view.controlSurfaces[0].type, AIRCTRL_RUDDER);
    EXPECT_EQ(view.controlSurfaces[0].area, 2.0);
    EXPECT_EQ(view.controlSurfaces[0].dCl, 1.7);
    EXPECT_TRUE(VectorNear({0.0, 1.0, -8.0}, view.controlSurfaces[0].ref, 0.0));
    EXPECT_EQ(view.controlSurfaces[0].axis, AIRCTRL_AXIS_YPOS);
    // The record's -1 as an unsigned 32-bit id, which means no animation.
    EXPECT_EQ(view.controlSurfaces[0].animation, 0xFFFFFFFFu);

    EXPECT_EQ(view.controlSurfaces[1].type, AIRCTRL_ELEVATOR);
    EXPECT_EQ(view.controlSurfaces[1].axis, AIRCTRL_AXIS_XNEG);
    // The host's id of animation 1, not the index.
    EXPECT_EQ(anims[1].animId, 5u);
    EXPECT_EQ(view.controlSurfaces[1].animation, 5u);
}

TEST_F(AeroElementsTest, DragElementsFollowTheirOwnVesselsAnimation) {
    // The first element has no animation and keeps a constant drag; the second is scaled by the
    // position of animation 2.
    DefineElements({Aero(tarnhull::kAeroDragElement, -1, 0, 0, 0.3, 0.0, 0.0, {0.0, -1.0, 0.0}),
                    Aero(tarnhull::kAeroDragElement, 2, 0, 0, 0.8, 0.0, 0.0, {1.0, -1.0, 2.0})});
    const ObjectHandle first = BuildWithElements("A", anims);
    // Both vessels come from the same definition, so a pointer into the definition instead of the
    // vessel's own entries would make them share one position.
    const ObjectHandle second = BuildWithElements("B", otherAnims);
    VesselSetupView a = headless::GetVesselSetup(first);
    ASSERT_EQ(a.dragElements.size(), 2u);
    // A null scale leaves the factor alone to determine the drag.
    EXPECT_EQ(a.dragElements[0].scale, nullptr);
    EXPECT_EQ(a.dragElements[0].factor, 0.3);
    EXPECT_TRUE(VectorNear({0.0, -1.0, 0.0}, a.dragElements[0].ref, 0.0));
    // The address itself is compared, not the value: the host has to see later changes of the
    // position without being told.
    EXPECT_EQ(a.dragElements[1].scale, &anims[2].position);
    EXPECT_EQ(a.dragElements[1].factor, 0.8);
    EXPECT_TRUE(VectorNear({1.0, -1.0, 2.0}, a.dragElements[1].ref, 0.0));
    EXPECT_EQ(headless::GetVesselSetup(second).dragElements[1].scale, &otherAnims[2].position);

    // Open vessel A's animation 2 half-way; the host reads each position every step.
    anims[2].state = 1;
    // In state 1 the position grows by speed times time: 0.0 + 0.5 * 1.0 = 0.5 after the step
    // below.
    anims[2].speed = 0.5;
    anims.Step(*Vessel(first), Def(), 1.0);
    // Stepping the animations only changes the position in memory. The host has to make a step of
    // its own before `lastValue` shows what it read there.
    headless::Step(0.1);
    // The view is a snapshot, so it is fetched again after the step.
    a = headless::GetVesselSetup(first);
    const VesselSetupView b = headless::GetVesselSetup(second);
    EXPECT_EQ(a.dragElements[1].lastValue, 0.5);
    EXPECT_EQ(b.dragElements[1].lastValue, 0.0);
    // Vessel B's position is read in the step as well, although it has not moved.
    EXPECT_EQ(b.dragElements[1].stepReads, 1);
    EXPECT_EQ(a.dragElements[0].stepReads, 0);
}

TEST_F(AeroElementsTest, ElementsAreCreatedInRecordOrderAndOtherKindsCreateNothing) {
    // The two records of unknown kind, 3 and -1, stand between valid ones, so that stopping at the
    // first unknown kind would lose the elements after it.
    DefineElements({Aero(tarnhull::kAeroDragElement, 0, 0, 0, 1.0, 0.0, 0.0, {}),
                    Aero(3, 0, 0, 0, 1.0, 1.0, 1.0, {}),
                    Aero(tarnhull::kAeroAirfoil, 0, 0, 0, 1.0, 1.0, 1.0, {}),
                    Aero(-1, 0, 0, 0, 1.0, 1.0, 1.0, {}),
                    Aero(tarnhull::kAeroControlSurface, 0, 0, 0, 1.0, 1.0, 1.0, {})});
    BuildWithElements("V", anims, 0, true);
    std::vector<std::string> created;
    for (const headless::HostCall& call : headless::Calls()) {
        // Build creates the vessel's animations while recording is on; those calls are left out so
        // that only the elements remain.
        if (call.function != "CreateAnimation") {
            created.push_back(call.function);
        }
    }
    EXPECT_EQ(created, (std::vector<std::string>{"CreateVariableDragElement", "CreateAirfoil3",
                                                  "CreateControlSurface"}));
}

TEST_F(AeroElementsTest, OnlyAKindThreeRecordCreatesNothing) {
    // An unknown kind on its own must not fall through to one of the three known kinds, so all
    // three lists are checked.
    DefineElements({Aero(3, -1, 0, 0, 1.0, 1.0, 1.0, {})});
    const ObjectHandle vessel = BuildWithElements("V", anims);
    const VesselSetupView view = headless::GetVesselSetup(vessel);
    EXPECT_TRUE(view.airfoils.empty());
    EXPECT_TRUE(view.controlSurfaces.empty());
    EXPECT_TRUE(view.dragElements.empty());
}

}  // namespace
