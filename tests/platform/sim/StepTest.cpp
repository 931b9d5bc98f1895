/*
 * Checks what one headless::Step does to the vessels: the order of their callbacks, the
 * integration of forces and thrust between them, and what happens when vessels come or go midway.
 * The ordering tests use EventVessel, whose shared log records the callbacks and whose onPreStep
 * hook acts from inside a step. The motion tests use plain vessels and compare velocities and
 * propellant after whole steps with values worked out by hand. Tests that compare the log clear it
 * after creating their vessels, since creation writes entries too.
 */
#include "SimFixture.h"

namespace {

using Stepping = SimFixture;

TEST_F(Stepping, AllPreStepsThenIntegrationThenAllPostSteps) {
    EventVessel* a = EventVessel::Make("A");
    EventVessel* b = EventVessel::Make("B");
    headless::SetGlobalVel(a->GetHandle(), VECTOR3{1.0, 0.0, 0.0});
    // Each pre-step sees the positions before the integration.
    std::vector<double> seen;
    // The hook sits on B because A comes first in the step: a host that moved A right after its
    // own pre-step would show B 0.5 in the first step instead of 0.0.
    b->onPreStep = [&](EventVessel&) {
        VECTOR3 pos{};
        a->GetGlobalPos(pos);
        seen.push_back(pos.x);
    };
    EventVessel::Log().clear();

    headless::Step(0.5);
    headless::Step(0.5);

    const std::vector<std::string> expected{"pre A", "pre B", "post A", "post B",
                                            "pre A", "pre B", "post A", "post B"};
    EXPECT_EQ(expected, EventVessel::Log());
    EXPECT_EQ((std::vector<double>{0.0, 0.5}), seen);
    EXPECT_DOUBLE_EQ(1.0, headless::SimulationTime());
    EXPECT_DOUBLE_EQ(1.0, oapiGetSimTime());
    EXPECT_DOUBLE_EQ(0.5, oapiGetSimStep());
    // The clock starts at MJD 51544.5 and counts days, so two steps of 0.5 s add 1/86400.
    EXPECT_NEAR(51544.5 + 1.0 / 86400.0, oapiGetSimMJD(), 1e-9);
}

TEST_F(Stepping, AddForceActsInOneIntegrationOnly) {
    ObjectHandle ship = MakeVessel("Ship", 100.0);
    Vessel(ship)->AddForce(VECTOR3{200.0, 0.0, 0.0}, VECTOR3{0.0, 0.0, 0.0});
    // The force only waits here; the next step applies it and moves it from PendingForces to
    // LastStepForces.
    ASSERT_EQ(1U, headless::PendingForces().size());

    headless::Step(1.0);
    EXPECT_TRUE(headless::PendingForces().empty());
    ASSERT_EQ(1U, headless::LastStepForces().size());
    EXPECT_EQ(ship, headless::LastStepForces()[0].vessel);
    VECTOR3 vel{};
    Vessel(ship)->GetGlobalVel(vel);
    // 200 N on 100 kg for 1 s gives 2 m/s. The second step must leave this value alone; a force
    // kept on would make it 4.
    EXPECT_TRUE(VectorNear(VECTOR3{2.0, 0.0, 0.0}, vel));

    headless::Step(1.0);
    EXPECT_TRUE(headless::LastStepForces().empty());
    Vessel(ship)->GetGlobalVel(vel);
    EXPECT_TRUE(VectorNear(VECTOR3{2.0, 0.0, 0.0}, vel));
}

TEST_F(Stepping, ForceIsTurnedIntoTheGlobalFrameAndOffCentreForcesTurn) {
    ObjectHandle ship = MakeVessel("Ship", 100.0);
    // This rotation takes the vessel's x axis to the global y axis, so 100 N on 100 kg for 1 s
    // shows up as 1 m/s along global y.
    headless::SetRotation(ship, MATRIX3{0, -1, 0, 1, 0, 0, 0, 0, 1});
    // Force along vessel x at vessel y = 2: torque about vessel z of -2 * 100.
    Vessel(ship)->AddForce(VECTOR3{100.0, 0.0, 0.0}, VECTOR3{0.0, 2.0, 0.0});
    headless::Step(1.0);
    VECTOR3 vel{};
    Vessel(ship)->GetGlobalVel(vel);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 0.0}, vel));
    VESSELSTATUS2 status{};
    status.version = 2;
    Vessel(ship)->GetStatusEx(&status);
    // Angular acceleration = torque / (mass * pmi) = -200 / (100 * 10).
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, -0.2}, status.vrot));
}

TEST_F(Stepping, ThrusterPushesAndBurnsItsPropellant) {
    ObjectHandle ship = MakeVessel("Ship", 900.0);
    VESSEL* v = Vessel(ship);
    PropellantHandle tank = v->CreatePropellantResource(100.0);
    ThrusterHandle main = v->CreateThruster(VECTOR3{0, 0, 0}, VECTOR3{0, 0, 1}, 1000.0, tank, 100.0);
    v->SetThrusterLevel(main, 1.7);
    // Levels above 1 are cut to full thrust.
    EXPECT_DOUBLE_EQ(1.0, v->GetThrusterLevel(main));
    v->SetThrusterLevel(main, 0.5);

    headless::Step(2.0);
    // 500 N on 1000 kg for 2 s; 5 kg/s burnt.
    VECTOR3 vel{};
    v->GetGlobalVel(vel);
    // The expected 1.0 holds only with the mass at the start of the step, 900 + 100 kg; the 990 kg
    // left at its end would give about 1.01.
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, vel));
    EXPECT_DOUBLE_EQ(90.0, v->GetPropellantMass(tank));

    v->SetPropellantMass(tank, 0.0);
    headless::Step(2.0);
    v->GetGlobalVel(vel);
    // The level is still 0.5, but an empty tank gives no thrust, so the vessel coasts on.
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, vel));
}

TEST_F(Stepping, CarriedVesselBurnsPropellantButDoesNotIntegrate) {
    ObjectHandle carrier = MakeVessel("Carrier");
    ObjectHandle payload = MakeVessel("Payload");
    AttachmentHandle slot = Vessel(carrier)->CreateAttachment(false, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, "QHX");
    AttachmentHandle hook = Vessel(payload)->CreateAttachment(true, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, "QHX");
    ASSERT_TRUE(Vessel(carrier)->AttachChild(payload, slot, hook));
    VESSEL* p = Vessel(payload);
    PropellantHandle tank = p->CreatePropellantResource(50.0);
    p->SetThrusterLevel(p->CreateThruster({0, 0, 0}, {0, 0, 1}, 100.0, tank, 10.0), 1.0);

    headless::Step(1.0);
    // 100 N at 10 m/s exhaust speed burns 10 kg in the second, while the carrier gets no push from
    // it.
    EXPECT_DOUBLE_EQ(40.0, p->GetPropellantMass(tank));
    VECTOR3 vel{};
    Vessel(carrier)->GetGlobalVel(vel);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, vel));
}

TEST_F(Stepping, VesselsCreatedOrDeletedInAStepDoNotBreakIt) {
    EventVessel* a = EventVessel::Make("A");
    EventVessel::Make("B");
    EventVessel::Make("C");
    // A's pre-step runs before B's turn, so B, deleted here, gets neither a pre-step nor a
    // post-step.
    a->onPreStep = [](EventVessel& self) {
        oapiDeleteVessel(oapiGetVesselByName("B"));
        headless::VesselSpec vesselSpec;
        vesselSpec.name = "D";
        vesselSpec.className = EventVessel::kClassName;
        headless::CreateVessel(vesselSpec);
        self.onPreStep = nullptr;
    };
    EventVessel::Log().clear();

    headless::Step(1.0);
    // D is created at once but steps only from the next step on.
    const std::vector<std::string> first{"pre A", "caps D", "post-creation D", "pre C", "post A", "post C"};
    EXPECT_EQ(first, EventVessel::Log());

    EventVessel::Log().clear();
    headless::Step(1.0);
    const std::vector<std::string> second{"pre A", "pre C", "pre D", "post A", "post C", "post D"};
    EXPECT_EQ(second, EventVessel::Log());
}

TEST_F(Stepping, VesselDeletedInAStepIsGoneAtOnceForItsHandle) {
    EventVessel* a = EventVessel::Make("A");
    EventVessel* b = EventVessel::Make("B");
    // Taken while B still exists, because b must not be used after the deletion.
    const ObjectHandle deleted = b->GetHandle();
    // What the step keeps of B until it ends must not make its handle valid.
    std::vector<bool> known;
    a->onPreStep = [&](EventVessel& self) {
        // A failed ASSERT leaves only this lambda; known then stays empty and the comparison after
        // the step fails as well.
        ASSERT_TRUE(oapiDeleteVessel(deleted));
        known.push_back(oapiGetObjectType(deleted) == OBJTP_VESSEL);
        known.push_back(oapiGetVesselInterface(deleted) != nullptr);
        known.push_back(oapiGetMass(deleted) != 0.0);
        self.onPreStep = nullptr;
    };

    headless::Step(1.0);
    EXPECT_EQ((std::vector<bool>{false, false, false}), known);
    EXPECT_EQ(OBJTP_INVALID, oapiGetObjectType(deleted));
}

}  // namespace
