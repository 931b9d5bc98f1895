/*
 * Checks which joins the host accepts and how points report them. The fixture gives three vessels
 * enough points of both kinds to build a chain or a loop out of them. One test runs a table of
 * refused joins, each in a freshly built world, and compares the state before and after the
 * attempt. The others follow a join through attaching, detaching and deleting a vessel, and check
 * how points are counted and numbered.
 */
#include "SimFixture.h"

namespace {

const VECTOR3 kZero{0.0, 0.0, 0.0};
// All points of the fixture share one position, direction and reference, as these tests look at
// handles, return values and saved state and not at poses.
const VECTOR3 kForward{0.0, 0.0, 1.0};
const VECTOR3 kUp{0.0, 1.0, 0.0};

class AttachmentRules : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        carrier = MakeVessel("Carrier");
        payload = MakeVessel("Payload");
        other = MakeVessel("Other");
        slot = Vessel(carrier)->CreateAttachment(false, kZero, kForward, kUp, "QHX");
        secondSlot = Vessel(carrier)->CreateAttachment(false, kZero, kForward, kUp, "QHX");
        // The carrier also gets a point created with true, so that it can be offered as a child
        // itself, as the self-join and loop cases need.
        carrierHook = Vessel(carrier)->CreateAttachment(true, kZero, kForward, kUp, "QHX");
        hook = Vessel(payload)->CreateAttachment(true, kZero, kForward, kUp, "QHX");
        payloadSlot = Vessel(payload)->CreateAttachment(false, kZero, kForward, kUp, "QHX");
        otherHook = Vessel(other)->CreateAttachment(true, kZero, kForward, kUp, "QHX");
        otherSlot = Vessel(other)->CreateAttachment(false, kZero, kForward, kUp, "QHX");
    }

public:
    // Public because the table's lambdas reach these members through an AttachmentRules reference,
    // and code inside a derived test class may not use protected members that way.
    ObjectHandle carrier = nullptr;
    ObjectHandle payload = nullptr;
    ObjectHandle other = nullptr;
    AttachmentHandle slot = nullptr;
    AttachmentHandle secondSlot = nullptr;
    AttachmentHandle carrierHook = nullptr;
    AttachmentHandle hook = nullptr;
    AttachmentHandle payloadSlot = nullptr;
    AttachmentHandle otherHook = nullptr;
    AttachmentHandle otherSlot = nullptr;
};

TEST_F(AttachmentRules, RefusesEveryBrokenRuleAndChangesNothing) {
    struct Case {
        const char* what;
        // Joins made before the refused one, and the refused call itself.
        void (*prepare)(AttachmentRules&);
        // Takes the fixture as an argument instead of capturing it, so it reads the handles at the
        // time of the call, after SetUp has replaced them for this case.
        bool (*attempt)(AttachmentRules&);
    };
    const Case cases[] = {
        {"null child", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(nullptr, t.slot, t.hook); }},
        {"celestial body as child", [](AttachmentRules&) {},
         [](AttachmentRules& t) {
             // A handle of a real object that is no vessel, unlike the null case above; it needs a
             // body of that name in the simulated world.
             return Vessel(t.carrier)->AttachChild(oapiGetGbodyByName("Earth"), t.slot, t.hook);
         }},
        {"null parent point", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, nullptr, t.hook); }},
        {"null child point", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.slot, nullptr); }},
        {"parent point of another vessel", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.otherSlot, t.hook); }},
        {"parent point is a to-parent point", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.carrierHook, t.hook); }},
        {"child point is a to-child point", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.slot, t.payloadSlot); }},
        {"child point of another vessel", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.slot, t.otherHook); }},
        {"child is the parent", [](AttachmentRules&) {},
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.carrier, t.slot, t.carrierHook); }},
        {"child already hangs on a parent",
         [](AttachmentRules& t) { ASSERT_TRUE(Vessel(t.other)->AttachChild(t.payload, t.otherSlot, t.hook)); },
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.slot, t.hook); }},
        {"parent point busy",
         [](AttachmentRules& t) { ASSERT_TRUE(Vessel(t.carrier)->AttachChild(t.other, t.slot, t.otherHook)); },
         [](AttachmentRules& t) { return Vessel(t.carrier)->AttachChild(t.payload, t.slot, t.hook); }},
        {"loop through a grandchild",
         [](AttachmentRules& t) {
             // Carrier holds payload and payload holds other, so hanging carrier on other would
             // close the ring. The two points offered for that are free and of the right kind,
             // which leaves the loop as the ground for refusal.
             ASSERT_TRUE(Vessel(t.carrier)->AttachChild(t.payload, t.slot, t.hook));
             ASSERT_TRUE(Vessel(t.payload)->AttachChild(t.other, t.payloadSlot, t.otherHook));
         },
         [](AttachmentRules& t) { return Vessel(t.other)->AttachChild(t.carrier, t.otherSlot, t.carrierHook); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body and will run TearDown once
        // after it. Tearing down first and setting up second keeps those calls paired, and clears
        // the joins of the previous case.
        TearDown();
        SetUp();
        // A failed assertion inside the lambda returns from the lambda only, so the attempt below
        // still runs; the failure is reported under the case's trace.
        c.prepare(*this);
        const std::string before = headless::SaveScenario();
        // Not necessarily null: in the busy case the slot already holds `other`, and in the loop
        // case the payload. The refused call has to leave that occupant in place.
        const ObjectHandle slotHolds = Vessel(carrier)->GetAttachmentStatus(slot);
        EXPECT_FALSE(c.attempt(*this));
        EXPECT_EQ(slotHolds, Vessel(carrier)->GetAttachmentStatus(slot));
        // Comparing the whole saved text also catches changes away from the slot, such as a moved
        // vessel or a join made elsewhere.
        EXPECT_EQ(before, headless::SaveScenario());
    }
}

TEST_F(AttachmentRules, JoinShowsOnBothPointsAndDetachFreesThem) {
    ASSERT_TRUE(Vessel(carrier)->AttachChild(payload, slot, hook));
    EXPECT_EQ(payload, Vessel(carrier)->GetAttachmentStatus(slot));
    EXPECT_EQ(carrier, Vessel(payload)->GetAttachmentStatus(hook));
    // The second slot has the same geometry as the first, so the join must be tied to the handle
    // and not to the place.
    EXPECT_EQ(nullptr, Vessel(carrier)->GetAttachmentStatus(secondSlot));

    EXPECT_TRUE(Vessel(carrier)->DetachChild(slot, 0.0));
    EXPECT_EQ(nullptr, Vessel(carrier)->GetAttachmentStatus(slot));
    EXPECT_EQ(nullptr, Vessel(payload)->GetAttachmentStatus(hook));
    // The slot is empty by now, and detaching from an empty point reports false.
    EXPECT_FALSE(Vessel(carrier)->DetachChild(slot, 0.0));
    // Once free, the payload can hang elsewhere.
    EXPECT_TRUE(Vessel(carrier)->AttachChild(payload, secondSlot, hook));
}

TEST_F(AttachmentRules, PointsAreEnumeratedPerKindFromZero) {
    VESSEL* v = Vessel(carrier);
    ASSERT_EQ(2U, v->AttachmentCount(false));
    ASSERT_EQ(1U, v->AttachmentCount(true));
    EXPECT_EQ(slot, v->GetAttachmentHandle(false, 0));
    EXPECT_EQ(secondSlot, v->GetAttachmentHandle(false, 1));
    // The carrier's hook was created third but has index 0, because points created with true are
    // numbered apart from those created with false.
    EXPECT_EQ(carrierHook, v->GetAttachmentHandle(true, 0));
    // An index equal to the count is already past the end and gives null.
    EXPECT_EQ(nullptr, v->GetAttachmentHandle(false, 2));
    EXPECT_EQ(1U, v->GetAttachmentIndex(secondSlot));
    EXPECT_STREQ("QHX", v->GetAttachmentId(slot));

    EXPECT_TRUE(v->DelAttachment(slot));
    ASSERT_EQ(1U, v->AttachmentCount(false));
    // Deleting a point closes the gap: secondSlot moves from index 1 to 0 while its handle stays
    // the same. Code that keeps points across a deletion must therefore hold handles, not indices.
    EXPECT_EQ(secondSlot, v->GetAttachmentHandle(false, 0));
    EXPECT_EQ(0U, v->GetAttachmentIndex(secondSlot));
}

TEST_F(AttachmentRules, DeletingAVesselFreesItsChildrenAndItsParent) {
    ASSERT_TRUE(Vessel(carrier)->AttachChild(payload, slot, hook));
    ASSERT_TRUE(Vessel(payload)->AttachChild(other, payloadSlot, otherHook));

    // The payload is the middle of the chain, so its deletion has to release the join above it and
    // the one below it.
    EXPECT_TRUE(headless::DeleteVessel(payload));
    EXPECT_EQ(nullptr, Vessel(carrier)->GetAttachmentStatus(slot));
    EXPECT_EQ(nullptr, Vessel(other)->GetAttachmentStatus(otherHook));
    // The old handle serves only as a key for the lookup here, and it no longer finds a vessel.
    EXPECT_EQ(nullptr, oapiGetVesselInterface(payload));
    EXPECT_EQ(nullptr, oapiGetVesselByName("Payload"));
    EXPECT_EQ(2U, oapiGetVesselCount());
}

}  // namespace
