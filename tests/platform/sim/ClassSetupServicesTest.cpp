/*
 * Runs one fixed sequence of vessel set-up calls and checks the outcome from two sides. SetUpClass
 * makes the calls; one test compares the log with a table in the same order, and another reads the
 * vessel's setup view for stored values, indices and defaults. A change to SetUpClass therefore
 * needs matching changes in both. A third test covers beacons, whose record the host keeps by
 * address and reads again on request and at each step.
 */
#include "SimFixture.h"
#include "VesselSetupView.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Writes all three outputs, so a caller gets defined values. The tests use its address to check
// that the airfoil keeps the function it was given.
void IgnoreCoefficients(VESSEL* /*vessel*/, double /*angle*/, double /*mach*/, double /*reynolds*/,
                        void* /*context*/, double* cl, double* cm, double* cd) {
    *cl = 0.0;
    *cm = 0.0;
    *cd = 0.0;
}

/// What a module's class set-up hands over by address; it outlives the vessel.
struct ClassData {
    VECTOR3 beaconPos{1.0, 2.0, 3.0};
    VECTOR3 beaconCol{1.0, 0.5, 0.0};
    BEACONLIGHTSPEC beacon{};
    UINT groups[3] = {2, 4, 5};  // count first, as a module keeps its group lists
    // The pointer skips the count in groups[0], so the two groups are 4 and 5. It points into this
    // same object, as the beacon's pointers do, so a copied ClassData would still refer to the
    // original's members.
    MGROUP_ROTATE rotate{0, groups + 1, 2, VECTOR3{0, 1, 0}, VECTOR3{1, 0, 0}, 1.25f};
    MGROUP_TRANSLATE translate{1, groups + 1, 2, VECTOR3{0, 0, 2}};
    double dragScale = 0.5;

    ClassData() {
        beacon.shape = 2;
        // The record holds addresses, not values, so a later write to beaconPos changes the beacon
        // without touching the record.
        beacon.pos = &beaconPos;
        beacon.col = &beaconCol;
        beacon.size = 0.3;
        beacon.falloff = 0.4;
        beacon.period = 1.5;
        beacon.duration = 0.1;
        beacon.tofs = 0.2;
        beacon.active = true;
    }
};

/// A class set-up that uses every service once or twice, in a fixed order.
void SetUpClass(VESSEL* v, ClassData& data) {
    v->SetRotDrag(VECTOR3{0.1, 0.2, 0.3});
    v->SetTouchdownPoints(VECTOR3{0, 0, 1}, VECTOR3{-1, 0, -1}, VECTOR3{1, 0, -1});
    v->SetSurfaceFrictionCoeff(0.1, 0.5);
    v->SetCW(0.09, 0.2, 1.5, 1.4);
    v->EnableTransponder(true);
    v->InitNavRadios(4);
    v->SetCameraOffset(VECTOR3{0, 1.2, 3});
    v->SetVisibilityLimit(1e-3, 2e-4);
    v->SetAlbedoRGB(VECTOR3{1, 0.5, 0});
    v->SetGravityGradientDamping(20.0);
    v->SetWingAspect(0.7);
    v->SetWingEffectiveness(2.5);
    v->SetMaxWheelbrakeForce(2e5);
    v->SetBankMomentScale(-0.1);
    v->SetPitchMomentScale(1e-5);
    // Only the capacity is passed; the log also shows the defaults, as 500 -1 1.
    PropellantHandle tank = v->CreatePropellantResource(500.0);
    ThrusterHandle main = v->CreateThruster(VECTOR3{0, 0, -5}, VECTOR3{0, 0, 1}, 2e4, tank, 3e4, 2.5e4, 1e5);
    // Leaves out the last two arguments that `main` gives, so this thruster shows the defaults,
    // logged as 0 and 101400.
    ThrusterHandle plain = v->CreateThruster(VECTOR3{1, 0, 0}, VECTOR3{-1, 0, 0}, 50.0, tank, 2e3);
    // The reverse of the creation order. The view must report the indices as 1, 0, which shows
    // that a group keeps the caller's order.
    ThrusterHandle pair[2] = {plain, main};
    v->CreateThrusterGroup(pair, 2, THGROUP_USER);
    // Without a position and direction the exhaust sits at its thruster; the next call gives both
    // and is placed on its own.
    v->AddExhaust(main, 10.0, 1.0);
    v->AddExhaust(plain, 8.0, 0.5, VECTOR3{0, 0, -6}, VECTOR3{0, 0, -1});
    MeshHandle hull = oapiLoadMeshGlobal("ShipHull");
    v->AddMesh(hull);
    // This local is gone once the function returns, yet the view test reads the offset afterwards,
    // so the host has to take the value during the call.
    const VECTOR3 offset{0, 0, 2};
    v->AddMesh(oapiLoadMeshGlobal("flex_craft"), &offset);
    // Applies to the second mesh only. The first keeps the default, which the view test expects to
    // be MESHVIS_EXTERNAL.
    v->SetMeshVisibilityMode(1, MESHVIS_ALWAYS | MESHVIS_EXTPASS);
    v->AddBeacon(&data.beacon);
    v->CreateDock(VECTOR3{0, 0, 10}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0});
    const UINT anim = v->CreateAnimation(0.5);
    // The handle becomes the parent of the next component, so the view lists parent 0 for
    // component 1.
    AnimationComponentHandle arm = v->AddAnimationComponent(anim, 0.0, 1.0, &data.rotate);
    v->AddAnimationComponent(anim, 0.5, 1.0, &data.translate, arm);
    v->CreateAirfoil3(LIFT_VERTICAL, VECTOR3{0, 0, 0.5}, IgnoreCoefficients, nullptr, 5.0, 40.0, 2.5);
    // No animation is passed. The default NO_ANIMATION is the largest unsigned 32-bit value,
    // logged as 4294967295.
    v->CreateControlSurface(AIRCTRL_ELEVATOR, 1.2, 1.5, VECTOR3{0, 0, -7}, AIRCTRL_AXIS_XPOS);
    // Passes the address of the scale, so the element stays linked to data.dragScale. The next
    // call passes null, the case of an element with no scale to read.
    v->CreateVariableDragElement(&data.dragScale, 0.8, VECTOR3{0, -1, 0});
    v->CreateVariableDragElement(nullptr, 0.6, VECTOR3{0, 1, 0});
}

using ClassSetupServices = SimFixture;

TEST_F(ClassSetupServices, EveryCallIsRecordedInOrderWithItsArguments) {
    ObjectHandle ship = MakeVessel("Ship");
    VESSEL* v = Vessel(ship);
    ClassData data;
    // Recording starts after MakeVessel, so the first entry is SetUpClass's first call.
    headless::RecordCalls(true);
    SetUpClass(v, data);

    struct Expected {
        const char* function;
        const char* args;
        // False for oapiLoadMeshGlobal, which is called on no vessel and is logged with a null
        // object.
        bool onShip;
    };
    // Row order follows SetUpClass call by call. Addresses appear as ptr or null since their
    // values change from run to run, thrusters and components by index, as T0 or K0, and constants
    // by value: THGROUP_USER is 64, and ALWAYS with EXTPASS is 3 + 16 = 19.
    const Expected expected[] = {
        {"SetRotDrag", "0.1 0.2 0.3", true},
        {"SetTouchdownPoints", "0 0 1 -1 0 -1 1 0 -1", true},
        {"SetSurfaceFrictionCoeff", "0.1 0.5", true},
        {"SetCW", "0.09 0.2 1.5 1.4", true},
        {"EnableTransponder", "1", true},
        {"InitNavRadios", "4", true},
        {"SetCameraOffset", "0 1.2 3", true},
        {"SetVisibilityLimit", "0.001 0.0002", true},
        {"SetAlbedoRGB", "1 0.5 0", true},
        {"SetGravityGradientDamping", "20", true},
        {"SetWingAspect", "0.7", true},
        {"SetWingEffectiveness", "2.5", true},
        {"SetMaxWheelbrakeForce", "200000", true},
        {"SetBankMomentScale", "-0.1", true},
        {"SetPitchMomentScale", "1e-05", true},
        {"CreatePropellantResource", "500 -1 1", true},
        {"CreateThruster", "0 0 -5 0 0 1 20000 ptr 30000 25000 100000", true},
        {"CreateThruster", "1 0 0 -1 0 0 50 ptr 2000 0 101400", true},
        {"CreateThrusterGroup", "2 64", true},
        {"AddExhaust", "T0 10 1 null", true},
        {"AddExhaust", "T1 8 0.5 0 0 -6 0 0 -1 null", true},
        {"oapiLoadMeshGlobal", "ShipHull", false},
        {"AddMesh", "ShipHull null", true},
        {"oapiLoadMeshGlobal", "flex_craft", false},
        {"AddMesh", "flex_craft 0 0 2", true},
        {"SetMeshVisibilityMode", "1 19", true},
        {"AddBeacon", "ptr", true},
        {"CreateDock", "0 0 10 0 0 1 0 1 0", true},
        {"CreateAnimation", "0.5", true},
        {"AddAnimationComponent", "0 0 1 rotate null", true},
        {"AddAnimationComponent", "0 0.5 1 translate K0", true},
        {"CreateAirfoil3", "0 0 0 0.5 ptr null 5 40 2.5", true},
        {"CreateControlSurface", "0 1.2 1.5 0 0 -7 3 4294967295", true},
        {"CreateVariableDragElement", "ptr 0.8 0 -1 0", true},
        {"CreateVariableDragElement", "null 0.6 0 1 0", true},
    };
    const std::vector<headless::HostCall>& calls = headless::Calls();
    // Not fatal, and the loop stops at the shorter of the two lists. With a missing or extra call,
    // the rows that exist are still compared and show where the order first breaks.
    EXPECT_EQ(std::size(expected), calls.size());
    for (std::size_t i = 0; i < std::min(std::size(expected), calls.size()); ++i) {
        SCOPED_TRACE(expected[i].function);
        EXPECT_EQ(expected[i].function, calls[i].function);
        EXPECT_EQ(expected[i].args, calls[i].args);
        EXPECT_EQ(expected[i].onShip ? ship : nullptr, calls[i].object);
    }
}

TEST_F(ClassSetupServices, ViewHoldsWhatTheSetUpGave) {
    ObjectHandle ship = MakeVessel("Ship", 1200.0);
    ClassData data;
    SetUpClass(Vessel(ship), data);

    const headless::VesselSetupView view = headless::GetVesselSetup(ship);
    ASSERT_TRUE(view.valid);
    const headless::VesselSettings& s = view.settings;
    // Comes from MakeVessel's argument; SetUpClass does not set the mass.
    EXPECT_DOUBLE_EQ(1200.0, s.emptyMass);
    EXPECT_TRUE(VectorNear(VECTOR3{0.1, 0.2, 0.3}, s.rotDrag));
    EXPECT_TRUE(VectorNear(VECTOR3{-1, 0, -1}, s.touchdown[1]));
    EXPECT_TRUE(VectorNear(VECTOR3{1, 0, -1}, s.touchdown[2]));
    // Each pair is the expected value and the stored one. The expected values all differ, so two
    // swapped settings cannot pass, and a failure message can be traced to its setting by the
    // number.
    const double scalars[][2] = {
        {0.1, s.muLng},         {0.5, s.muLat},           {0.09, s.cwZPos},
        {0.2, s.cwZNeg},        {1.5, s.cwX},             {1.4, s.cwY},
        {1e-3, s.visLimit},     {2e-4, s.spotVisLimit},   {20.0, s.gravityGradientDamping},
        {0.7, s.wingAspect},    {2.5, s.wingEffectiveness}, {2e5, s.maxWheelbrakeForce},
        {-0.1, s.bankMomentScale}, {1e-5, s.pitchMomentScale},
    };
    for (const auto& pair : scalars) {
        EXPECT_DOUBLE_EQ(pair[0], pair[1]);
    }
    EXPECT_TRUE(s.transponder);
    EXPECT_EQ(4U, s.navRadios);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 1.2, 3}, s.cameraOffset));
    EXPECT_TRUE(VectorNear(VECTOR3{1, 0.5, 0}, s.albedo));

    ASSERT_EQ(2U, view.thrusters.size());
    EXPECT_EQ(0, view.thrusters[0].propellantIndex);
    EXPECT_DOUBLE_EQ(3e4, view.thrusters[0].isp);
    EXPECT_DOUBLE_EQ(2.5e4, view.thrusters[0].ispRef);
    EXPECT_DOUBLE_EQ(1e5, view.thrusters[0].pRef);
    // A call without them gets the defaults: pressure-independent impulse, sea-level pressure.
    EXPECT_DOUBLE_EQ(0.0, view.thrusters[1].ispRef);
    EXPECT_DOUBLE_EQ(101.4e3, view.thrusters[1].pRef);
    ASSERT_EQ(1U, view.thrusterGroups.size());
    EXPECT_EQ(THGROUP_USER, view.thrusterGroups[0].type);
    EXPECT_EQ((std::vector<int>{1, 0}), view.thrusterGroups[0].thrusterIndices);

    ASSERT_EQ(2U, view.exhausts.size());
    EXPECT_TRUE(view.exhausts[0].atThruster);
    EXPECT_EQ(0, view.exhausts[0].thrusterIndex);
    EXPECT_FALSE(view.exhausts[1].atThruster);
    EXPECT_EQ(1, view.exhausts[1].thrusterIndex);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, -1}, view.exhausts[1].dir));

    ASSERT_EQ(2U, view.meshes.size());
    EXPECT_EQ("ShipHull", view.meshes[0].name);
    EXPECT_FALSE(view.meshes[0].hasOffset);
    EXPECT_EQ(MESHVIS_EXTERNAL, view.meshes[0].visibility);
    EXPECT_EQ("flex_craft", view.meshes[1].name);
    EXPECT_EQ(1U, view.meshes[1].index);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 2}, view.meshes[1].offset));
    EXPECT_EQ(MESHVIS_ALWAYS | MESHVIS_EXTPASS, view.meshes[1].visibility);

    ASSERT_EQ(1U, view.docks.size());
    EXPECT_TRUE(VectorNear(VECTOR3{0, 1, 0}, view.docks[0].rot));
    ASSERT_EQ(1U, view.animations.size());
    // These are positions in view.components, where both components of the one animation are
    // listed.
    EXPECT_EQ((std::vector<std::size_t>{0, 1}), view.animations[0].components);
    ASSERT_EQ(2U, view.components.size());
    EXPECT_EQ(0, view.components[1].parent);
    ASSERT_EQ(1U, view.airfoils.size());
    EXPECT_EQ(&IgnoreCoefficients, view.airfoils[0].coeffs);
    ASSERT_EQ(1U, view.controlSurfaces.size());
    EXPECT_EQ(NO_ANIMATION, view.controlSurfaces[0].animation);
    EXPECT_EQ(AIRCTRL_AXIS_XPOS, view.controlSurfaces[0].axis);
    ASSERT_EQ(2U, view.dragElements.size());
    // The address itself is compared: the host has to keep the pointer, not the 0.5 found behind
    // it.
    EXPECT_EQ(&data.dragScale, view.dragElements[0].scale);
    EXPECT_EQ(nullptr, view.dragElements[1].scale);
}

TEST_F(ClassSetupServices, BeaconRecordIsReadThroughItsAddressWhenAskedAndEveryStep) {
    ClassData data;
    ObjectHandle ships[] = {MakeVessel("A"), MakeVessel("B")};
    for (ObjectHandle ship : ships) {
        Vessel(ship)->AddBeacon(&data.beacon);
    }
    // Changed after AddBeacon: both vessels share the one record.
    data.beacon.active = false;
    // Goes through the pointer inside the record, so the host must follow that pointer again at
    // the time of asking.
    data.beaconPos = VECTOR3{4.0, 5.0, 6.0};
    for (ObjectHandle ship : ships) {
        // The view returned here is a temporary, so the beacon is copied out of it; at(0) throws
        // if the vessel has no beacon.
        const headless::BeaconView beacon = headless::GetVesselSetup(ship).beacons.at(0);
        EXPECT_EQ(&data.beacon, beacon.record);
        EXPECT_EQ(&data.beaconPos, beacon.posAddress);
        EXPECT_FALSE(beacon.now.active);
        EXPECT_TRUE(VectorNear(VECTOR3{4.0, 5.0, 6.0}, beacon.now.pos));
        EXPECT_TRUE(VectorNear(VECTOR3{1.0, 0.5, 0.0}, beacon.now.col));
        EXPECT_EQ(2U, beacon.now.shape);
        EXPECT_DOUBLE_EQ(1.5, beacon.now.period);
        // Asking for the view reads the record too, but only steps are counted.
        EXPECT_EQ(0, beacon.stepReads);
    }

    headless::Step(0.1);
    // Changed between the two steps, so a last-step size of 0.9 proves that the second step read
    // the record afresh.
    data.beacon.size = 0.9;
    headless::Step(0.1);
    // A record decoded from file bytes may hold any nonzero byte as its flag.
    const unsigned char five = 5;
    // Assigning 5 to a bool would store true, so the raw byte is copied in. The host has to report
    // it as plain true.
    std::memcpy(&data.beacon.active, &five, 1);
    const headless::BeaconView beacon = headless::GetVesselSetup(ships[1]).beacons.at(0);
    EXPECT_EQ(2, beacon.stepReads);
    EXPECT_DOUBLE_EQ(0.9, beacon.lastStep.size);
    // Both steps ran while the flag was false; the byte was written after them and shows only in
    // `now`.
    EXPECT_FALSE(beacon.lastStep.active);
    EXPECT_TRUE(beacon.now.active);
    // Puts an ordinary bool value back in place of the raw byte.
    data.beacon.active = false;
}

}  // namespace
