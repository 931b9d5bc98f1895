/*
 * Checks how the thrust of vessels hanging on a carrier becomes forces on a target vessel and a
 * moment summed for the carrier. A test builds a tree of vessels with thrusters, loads its root
 * into a slot, runs the library's force call or its pre-step callback, and then reads the host's
 * pending forces and the carrier's moment. No test here lets the host integrate a step, so the
 * forces of repeated calls pile up in one list, in the order they were given. The scene must be
 * complete before the call, because forces are worked out from the attachments, attitudes and
 * thruster levels of that moment.
 */
#include "HostFixture.h"
#include "Registry.h"

#include <string>
#include <vector>

namespace {

constexpr VECTOR3 kOrigin{0.0, 0.0, 0.0};
constexpr VECTOR3 kUp{0.0, 0.0, 1.0};
constexpr VECTOR3 kDown{0.0, 0.0, -1.0};
constexpr VECTOR3 kRot{0.0, 1.0, 0.0};

// Holds the carrier that most tests load, and the helpers that build a tree of vessels and sort
// the resulting forces by vessel.
class PayloadThrustTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        carrier = MakeCarrier("Carrier");
    }

    /// A vessel with one thruster at `ref` pushing along `dir`.
    static ObjectHandle MakeThrusting(const std::string& name, VECTOR3 ref, VECTOR3 dir,
                                      double maxThrust, double level) {
        const ObjectHandle handle = MakeVessel(name);
        VESSEL* vessel = Vessel(handle);
        // The push is maxThrust times level, so 2000 at level 0.5 gives the 1000 that many tests
        // below expect. A new thruster stands at level 0 and would give no force without the next
        // call.
        ThrusterHandle thruster = vessel->CreateThruster(ref, dir, maxThrust);
        vessel->SetThrusterLevel(thruster, level);
        return handle;
    }

    /// Puts `payload` into `slot` of the carrier, the slot's point at `pos`.
    void Load(ObjectHandle payload, int slot, VECTOR3 pos, VECTOR3 dir = kUp) {
        // The slot's point is set before the payload hangs on it, so the attachment is made at
        // `pos` and `dir`. With kUp the payload keeps the carrier's orientation; with kDown it is
        // turned.
        Holdrix::SetSlotAttachmentParams(carrier->Interface(), slot, pos, dir, kRot);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in the same test may just follow from this one.
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), payload, slot));
    }

    /// Hangs `child` below `parent`, on a new point of the parent at `pos`.
    static void HangBelow(ObjectHandle parent, ObjectHandle child, VECTOR3 pos) {
        // The parent's point faces down and the child's faces up. Opposed directions with the same
        // rotation vector leave the child in the parent's orientation, and since the child's point
        // is its origin, the child's origin lands exactly on `pos`. Expected points can therefore
        // be found by adding offsets.
        const AttachmentHandle parentPoint =
            Vessel(parent)->CreateAttachment(false, pos, kDown, kRot, "T");
        const AttachmentHandle childPoint =
            Vessel(child)->CreateAttachment(true, kOrigin, kUp, kRot, "T");
        ASSERT_TRUE(Vessel(parent)->AttachChild(child, parentPoint, childPoint));
    }

    /// The forces given to `target` since the last integration.
    static std::vector<headless::AppliedForce> ForcesOn(const VESSEL* target) {
        std::vector<headless::AppliedForce> forces;
        // The host keeps one list for all vessels. Filtering it keeps the order in which the
        // forces were given, which the depth-first tests depend on.
        for (const headless::AppliedForce& force : headless::PendingForces()) {
            if (force.vessel == target->GetHandle()) {
                forces.push_back(force);
            }
        }
        return forces;
    }

    // The moment belongs to the carrier whose payloads push, even when the forces go to another
    // vessel.
    VECTOR3 Moment() const { return Holdrix::GetCurrentForceMoment(carrier->Interface()); }

    // Load and Moment work on this carrier, so a test that makes a new one to work with must
    // assign it here first.
    TestCarrier* carrier = nullptr;
};

}  // namespace

// Two ways to have no push are covered: full thrust at level 0, and level 1 with a maximum thrust
// of zero.
TEST_F(PayloadThrustTest, IdleThrustersGiveNoForce) {
    const ObjectHandle payload = MakeVessel("Sat");
    VESSEL* sat = Vessel(payload);
    sat->CreateThruster(VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0);           // level 0
    sat->SetThrusterLevel(sat->CreateThruster(kOrigin, kUp, 0.0), 1.0);  // no thrust
    Load(payload, 0, VECTOR3{0.0, 2.0, 0.0});
    // Recording starts after the loading, so that calls made while attaching the payload are not
    // counted.
    headless::RecordCalls(true);

    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    EXPECT_TRUE(headless::PendingForces().empty());
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 0.0}, Moment(), 0.0));
    // Frames are read only for a thruster that pushes.
    EXPECT_EQ(0, headless::CountCalls("GetRotationMatrix"));
}

TEST_F(PayloadThrustTest, PayloadThrustActsOnTheCarrierWhereTheThrusterSits) {
    struct Case {
        const char* name;
        VECTOR3 slotDir;
        MATRIX3 carrierAttitude;
        VECTOR3 force;
        VECTOR3 point;
        VECTOR3 moment;
    };
    // A slot pointing down turns the payload by 180 degrees about y. The
    // carrier's attitude in the world changes nothing in its own frame.
    const MATRIX3 tilted{0.36, 0.48, -0.8, -0.8, 0.6, 0.0, 0.48, 0.64, 0.6};
    // Aligned: the slot at y 2 plus the thruster at z -5 gives the point (0, 2, -5), and 2000 at
    // level 0.5 gives 1000 along z. The moment is force cross point, in that order: its x is 0 *
    // -5 - 1000 * 2 = -2000. Turning about y flips the z of both force and point, so x becomes 0 *
    // 5 + 1000 * 2 = 2000.
    const Case cases[] = {
        {"Aligned", kUp, headless::kIdentity, {0.0, 0.0, 1000.0}, {0.0, 2.0, -5.0},
         {-2000.0, 0.0, 0.0}},
        {"Turned", kDown, headless::kIdentity, {0.0, 0.0, -1000.0}, {0.0, 2.0, 5.0},
         {2000.0, 0.0, 0.0}},
        {"TiltedTurned", kDown, tilted, {0.0, 0.0, -1000.0}, {0.0, 2.0, 5.0},
         {2000.0, 0.0, 0.0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Pending forces are not cleared between the cases. A new carrier for each case keeps
        // ForcesOn to the one force of that case and starts with a moment of its own.
        carrier = MakeCarrier(std::string("Carrier") + test.name);
        headless::SetRotation(carrier->GetHandle(), test.carrierAttitude);
        Load(MakeThrusting(std::string("Sat") + test.name, VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0,
                           0.5),
             0, VECTOR3{0.0, 2.0, 0.0}, test.slotDir);

        Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

        const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
        // ASSERT rather than EXPECT, because the lines below index the first element.
        ASSERT_EQ(1u, forces.size());
        EXPECT_TRUE(VectorNear(test.force, forces[0].force, 1e-9));
        EXPECT_TRUE(VectorNear(test.point, forces[0].pos, 1e-9));
        EXPECT_TRUE(VectorNear(test.moment, Moment(), 1e-9));
    }
}

TEST_F(PayloadThrustTest, ForceIsGivenInTheTargetsFrame) {
    Load(MakeThrusting("Sat", VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0, 0.5), 0,
         VECTOR3{0.0, 2.0, 0.0});
    const ObjectHandle other = MakeVessel("Other", 100.0, VECTOR3{10.0, 0.0, 0.0});
    // Its y axis along the world's z, its z axis along the world's -y.
    headless::SetRotation(other, MATRIX3{1, 0, 0, 0, 0, -1, 0, 1, 0});

    // In the world the thruster sits at (0, 2, -5), which is (-10, 2, -5) from Other. Other's y
    // reads the world's z and its z reads the world's -y, so the point becomes (-10, -5, -2) and
    // the push of 1000 along the world's z lies along Other's y.
    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), Vessel(other));

    const std::vector<headless::AppliedForce> forces = ForcesOn(Vessel(other));
    ASSERT_EQ(1u, forces.size());
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1000.0, 0.0}, forces[0].force, 1e-9));
    EXPECT_TRUE(VectorNear(VECTOR3{-10.0, -5.0, -2.0}, forces[0].pos, 1e-9));
    // The carrier takes no force here, yet it keeps the moment, reckoned in the target's frame: x
    // = 1000 * -2 = -2000 and z = -(1000 * -10) = 10000.
    EXPECT_TRUE(ForcesOn(carrier).empty());
    EXPECT_TRUE(VectorNear(VECTOR3{-2000.0, 0.0, 10000.0}, Moment(), 1e-9));
}

// Each vessel has its own thrust from 1 to 6, so the size of a force tells which vessel gave it.
TEST_F(PayloadThrustTest, VesselsBelowPayloadsPushDepthFirstInSlotOrder) {
    // Slot 2 holds A with B (and C below B) on its first point and D on its
    // second; slot 0 holds E; slot 5 lies beyond the usable slots. Every
    // vessel hangs in the orientation of the one it hangs on.
    const ObjectHandle a = MakeThrusting("A", kOrigin, kUp, 1.0, 1.0);
    const ObjectHandle b = MakeThrusting("B", kOrigin, kUp, 2.0, 1.0);
    const ObjectHandle c = MakeThrusting("C", kOrigin, kUp, 3.0, 1.0);
    const ObjectHandle d = MakeThrusting("D", kOrigin, kUp, 4.0, 1.0);
    const ObjectHandle e = MakeThrusting("E", kOrigin, kUp, 5.0, 1.0);
    // B is hung on A before D, which makes B's point the first one. Swapping these calls would
    // swap the branches in the expected order.
    HangBelow(a, b, VECTOR3{0.0, 0.0, -3.0});
    HangBelow(b, c, VECTOR3{0.0, 0.0, -1.0});
    HangBelow(a, d, VECTOR3{1.0, 0.0, 0.0});
    // Slot 2 is filled before slot 0, yet E is expected first: the order follows the slot numbers,
    // not the order of loading.
    Load(a, 2, VECTOR3{0.0, 2.0, 0.0});
    Load(e, 0, VECTOR3{0.0, -2.0, 0.0});
    Load(MakeThrusting("F", kOrigin, kUp, 6.0, 1.0), 5, VECTOR3{0.0, 0.0, 9.0});
    // Lowered only after F is in slot 5. With a maximum of 5 the usable slots are 0 to 4, so F
    // still hangs there but its thrust of 6 must not appear.
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 5);

    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
    const struct {
        double thrust;
        VECTOR3 point;
    } expected[] = {
        {5.0, {0.0, -2.0, 0.0}},  // E
        {1.0, {0.0, 2.0, 0.0}},   // A
        {2.0, {0.0, 2.0, -3.0}},  // B
        {3.0, {0.0, 2.0, -4.0}},  // C
        {4.0, {1.0, 2.0, 0.0}},   // D
    };
    // Also guards the loop below, which indexes `expected` by the number of forces.
    ASSERT_EQ(5u, forces.size());
    for (size_t k = 0; k < forces.size(); ++k) {
        EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, expected[k].thrust}, forces[k].force, 1e-9))
            << "force " << k;
        EXPECT_TRUE(VectorNear(expected[k].point, forces[k].pos, 1e-9)) << "force " << k;
    }
}

TEST_F(PayloadThrustTest, WalkStopsFiftyVesselsBelowThePayload) {
    // The payload and 52 vessels hanging one below the other.
    std::vector<ObjectHandle> chain;
    // Gives 53 vessels, V0 to V52, with V0 as the payload. Each hangs 1 further along z than the
    // one above, so V7 sits at z 7.
    for (int k = 0; k <= 52; ++k) {
        chain.push_back(MakeThrusting("V" + std::to_string(k), kOrigin, kUp, 1.0, 1.0));
        if (k > 0) {
            HangBelow(chain[k - 1], chain[k], VECTOR3{0.0, 0.0, 1.0});
        }
    }
    Load(chain[0], 0, kOrigin);

    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
    // V0 and the 50 vessels below it push; V51 and V52 are left out without the call failing.
    ASSERT_EQ(51u, forces.size());
    for (int k = 0; k <= 50; ++k) {
        EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0}, forces[k].force, 1e-9)) << "vessel " << k;
        EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1.0 * k}, forces[k].pos, 1e-9))
            << "vessel " << k;
    }
}

TEST_F(PayloadThrustTest, WalkCountsAnewBelowEachTopLevelPayload) {
    // Two payloads with 30 vessels below each: 62 together, far beyond 50.
    for (int slot = 0; slot < 2; ++slot) {
        ObjectHandle above = MakeThrusting("P" + std::to_string(slot), kOrigin, kUp, 1.0, 1.0);
        Load(above, slot, VECTOR3{10.0 * slot, 0.0, 0.0});
        for (int k = 1; k <= 30; ++k) {
            const ObjectHandle below = MakeThrusting(
                "P" + std::to_string(slot) + "-" + std::to_string(k), kOrigin, kUp, 1.0, 1.0);
            // Each new vessel hangs below the last one, so this is a chain of 31 vessels per slot
            // and not 30 children of one payload.
            HangBelow(above, below, VECTOR3{0.0, 0.0, 1.0});
            above = below;
        }
    }

    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    // Two chains of 31 make 62. A count carried over from slot 0 to slot 1 would cut the second
    // chain short.
    EXPECT_EQ(62u, ForcesOn(carrier).size());
}

// The direct call adds to the carrier's moment and does not clear it first: -2000 twice gives
// -4000.
TEST_F(PayloadThrustTest, EachCallAddsItsMomentToTheLastOnes) {
    Load(MakeThrusting("Sat", VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0, 0.5), 0,
         VECTOR3{0.0, 2.0, 0.0});

    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());
    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    EXPECT_EQ(2u, ForcesOn(carrier).size());
    EXPECT_TRUE(VectorNear(VECTOR3{-4000.0, 0.0, 0.0}, Moment(), 1e-9));
}

TEST_F(PayloadThrustTest, PreStepAppliesPayloadThrustOncePerStep) {
    Load(MakeThrusting("Sat", VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0, 0.5), 0,
         VECTOR3{0.0, 2.0, 0.0});
    // Leaves a moment of -2000 behind, so that the pass below has something to clear.
    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    // The pass starts its sum afresh and gives the force once.
    Holdrix::clbkPreStep(carrier->Interface(), 0.1, 0.1, 51000.0);
    // The two results differ in kind: the host's list still holds the force of the direct call
    // beside that of the pass, while the moment is only that of the pass.
    ASSERT_EQ(2u, ForcesOn(carrier).size());
    EXPECT_TRUE(VectorNear(VECTOR3{-2000.0, 0.0, 0.0}, Moment(), 1e-9));

    // A module that applies them once more after the pass doubles both.
    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());
    const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
    ASSERT_EQ(3u, forces.size());
    // Zero tolerance: with an unchanged scene, the pass and the direct call give exactly the same
    // force at the same point.
    EXPECT_TRUE(VectorNear(forces[1].force, forces[2].force, 0.0));
    EXPECT_TRUE(VectorNear(forces[1].pos, forces[2].pos, 0.0));
    EXPECT_TRUE(VectorNear(VECTOR3{-4000.0, 0.0, 0.0}, Moment(), 1e-9));
}

TEST_F(PayloadThrustTest, CarrierCarriedByAnotherLeavesTheThrustToTheOuterOne) {
    TestCarrier* inner = MakeCarrier("Inner");
    {
        // The inner carrier has an engine of its own, so the test also shows that a carried
        // carrier pushes like an ordinary payload.
        ThrusterHandle own = inner->CreateThruster(VECTOR3{0.0, 0.0, -1.0}, kUp, 10.0);
        inner->SetThrusterLevel(own, 1.0);
    }
    // Load serves only the outer carrier, so the inner slot is filled through the library
    // directly.
    Holdrix::SetSlotAttachmentParams(inner->Interface(), 0, VECTOR3{0.0, 0.0, 4.0}, kUp, kRot);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(
        inner->Interface(), MakeThrusting("Sat", kOrigin, kUp, 20.0, 1.0), 0));
    Load(inner->GetHandle(), 0, VECTOR3{0.0, 3.0, 0.0});

    // The inner carrier hangs on a parent, so its own pass gives nothing. Otherwise Sat would push
    // twice, once here and once in the outer pass.
    Holdrix::clbkPreStep(inner->Interface(), 0.0, 0.1, 51000.0);
    EXPECT_TRUE(headless::PendingForces().empty());

    // Nor does the inner carrier take thrust handed to it directly.
    Holdrix::ApplyPayloadsForcesToVessel(inner->Interface(), inner->Interface());
    EXPECT_TRUE(headless::PendingForces().empty());

    Holdrix::clbkPreStep(carrier->Interface(), 0.0, 0.1, 51000.0);
    const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
    ASSERT_EQ(2u, forces.size());
    // The outer carrier holds all the pending forces, so no other vessel was given one.
    EXPECT_EQ(headless::PendingForces().size(), forces.size());
    // The inner carrier comes first with its own engine at y 3, z -1, then its payload at y 3, z
    // 4. Both points are sums of the offsets down the tree.
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 10.0}, forces[0].force, 1e-9));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 3.0, -1.0}, forces[0].pos, 1e-9));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 20.0}, forces[1].force, 1e-9));
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 3.0, 4.0}, forces[1].pos, 1e-9));
}

// With a maximum of 1 only slot 0 is usable, and the pass must still go through it.
TEST_F(PayloadThrustTest, SingleSlotCarrierStillAppliesItsPayloadsThrust) {
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 1);
    Load(MakeThrusting("Sat", VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0, 0.5), 0,
         VECTOR3{0.0, 2.0, 0.0});

    Holdrix::clbkPreStep(carrier->Interface(), 0.0, 0.1, 51000.0);

    const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
    ASSERT_EQ(1u, forces.size());
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 1000.0}, forces[0].force, 1e-9));
}

TEST_F(PayloadThrustTest, WalkCountsEveryStepOfTheTreeBelowAPayload) {
    // Thirty vessels on the payload, each with one below it. The walk counts
    // its steps through the whole tree, not the depth: child k is the
    // (2k)th step, so only the first 25 children have theirs visited.
    const ObjectHandle payload = MakeThrusting("P", kOrigin, kUp, 1.0, 1.0);
    for (int k = 1; k <= 30; ++k) {
        const ObjectHandle child = MakeThrusting("C" + std::to_string(k), kOrigin, kUp, 1.0, 1.0);
        const ObjectHandle grandchild =
            MakeThrusting("G" + std::to_string(k), kOrigin, kUp, 1.0, 1.0);
        // The x of a point tells the child's number, and z 1 marks the vessel below it, so a
        // position names the vessel.
        HangBelow(payload, child, VECTOR3{1.0 * k, 0.0, 0.0});
        HangBelow(child, grandchild, VECTOR3{0.0, 0.0, 1.0});
    }
    Load(payload, 0, kOrigin);

    Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), carrier->Interface());

    // The payload, its 30 children, and the vessels below children 1 to 25.
    const std::vector<headless::AppliedForce> forces = ForcesOn(carrier);
    ASSERT_EQ(1u + 30u + 25u, forces.size());
    // Depth first: P, C1, G1, ..., C25, G25, then C26 to C30 alone.
    EXPECT_TRUE(VectorNear(VECTOR3{25.0, 0.0, 1.0}, forces[50].pos, 1e-9));
    // With P at index 0, child k stands at index 2k - 1 and the vessel below it at 2k, up to G25
    // at 50. C26 is beyond the limit: it still pushes, but nothing below it is visited, so C26 to
    // C30 fill 51 to 55 without gaps.
    EXPECT_TRUE(VectorNear(VECTOR3{26.0, 0.0, 0.0}, forces[51].pos, 1e-9));
    EXPECT_TRUE(VectorNear(VECTOR3{30.0, 0.0, 0.0}, forces[55].pos, 1e-9));
}

TEST_F(PayloadThrustTest, OnlyATargetHangingOnAParentIsRefused) {
    // Whether the carrier itself hangs on a parent does not matter here.
    struct Case {
        const char* what;
        bool carrierHangs;
        bool targetHangs;
        bool applied;
    };
    const Case cases[] = {{"both free", false, false, true},
                          {"carrier hangs", true, false, true},
                          {"target hangs", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset host. The vessel class is registered again and `carrier`
        // is replaced before Load uses it.
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier");
        Load(MakeThrusting("Sat", VECTOR3{0.0, 0.0, -5.0}, kUp, 2000.0, 0.5), 0,
             VECTOR3{0.0, 2.0, 0.0});
        const ObjectHandle target = MakeVessel("Target", 100.0, VECTOR3{30.0, 0.0, 0.0});
        if (c.carrierHangs) {
            HangBelow(MakeVessel("Mother", 100.0, VECTOR3{0.0, -50.0, 0.0}), carrier->GetHandle(),
                      kOrigin);
        }
        if (c.targetHangs) {
            HangBelow(MakeVessel("Dock", 100.0, VECTOR3{0.0, 50.0, 0.0}), target, kOrigin);
        }

        // The target is a third vessel, neither the carrier nor its parent, so the two conditions
        // can be set apart from each other.
        Holdrix::ApplyPayloadsForcesToVessel(carrier->Interface(), Vessel(target));

        // A refused target gets no force at all, and the check below shows that the thrust is not
        // given to the carrier instead.
        EXPECT_EQ(ForcesOn(Vessel(target)).size(), c.applied ? 1u : 0u);
        EXPECT_TRUE(ForcesOn(carrier).empty());
    }
}
