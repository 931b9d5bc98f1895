// Releasing single payloads: pushed off with the focus handed over, or put
// into a parking orbit about the carrier's body.

#include "AttachmentProbe.h"
#include "CarrierWithPayloads.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Used with the body's mass to work out the expected orbital speed. ExpectParkedAbout compares to
// one part in 1e9, so the digits matter: 6.6743e-11 would shift the speed by about 1.3e-4 of its
// value and fail the parking tests.
constexpr double kG = 6.67259e-11;

// Each test fills slots through the fixture's helpers, calls Settle so the attachment is in force,
// then releases and checks the slot record, the carrier's callback log and the simulator's own
// state.
class ReleaseTest : public CarrierWithPayloads {};

double Speed(VECTOR3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The mass in the slot is cleared while the name stays behind, and the callback reports that same
// name. The empty mass must already be 500 before another step runs, whereas the capability
// callbacks come with the next step, which is why the event log is cleared before stepping.
TEST_F(ReleaseTest, ReleaseEmptiesTheSlotAndPushesThePayloadOff) {
    ObjectHandle payload = AddPayload("Sat", 3, 100.0);
    Settle();
    ASSERT_TRUE(Holdrix::SetDetachSpeed(CarrierVessel(), 2.0));
    Holdrix::DetachPayloadByIndex(CarrierVessel(), 3);

    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 3), nullptr);
    EXPECT_EQ(Record().slots[3].payloadMass, 0.0);
    EXPECT_STREQ(Record().slots[3].payloadName, "Sat");
    EXPECT_EQ(carrier->events, std::vector<std::string>{"PayloadWasDetached 3 Sat"});
    EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0);
    VESSEL* sat = Vessel(payload);
    // Free, and without the point it hung by: the next attachment makes its own.
    EXPECT_EQ(sat->AttachmentCount(true), 0u);
    EXPECT_EQ(Record().slots[3].childAttachment, nullptr);
    VECTOR3 vp{}, vc{};
    sat->GetGlobalVel(vp);
    CarrierVessel()->GetGlobalVel(vc);
    // The push is a difference of global velocities, so the carrier's own motion drops out and
    // what remains is the detach speed of 2.0 set above.
    EXPECT_NEAR(Speed({vp.x - vc.x, vp.y - vc.y, vp.z - vc.z}), 2.0, 1e-9);

    carrier->events.clear();
    headless::Step(1.0);
    EXPECT_EQ(carrier->events,
              (std::vector<std::string>{"DefineVehiclePMI", "DefineVehicleCS",
                                        "VehicleCapsWereReset"}));
}

TEST_F(ReleaseTest, ReleaseEmptiesTheSlotEvenWhenTheSimulatorHasNothingToDetach) {
    ObjectHandle payload = AddPayload("Sat", 3, 100.0);
    Settle();
    // Another party took it off before the slot scan noticed: the detach fails.
    ASSERT_TRUE(CarrierVessel()->DetachChild(Record().slots[3].parentAttachment, 0.0));
    // The second detach has to fail here, since it proves that the same call made during the
    // release will find nothing to detach. No step runs in between, so the slot still holds its
    // payload when the release starts.
    ASSERT_FALSE(CarrierVessel()->DetachChild(Record().slots[3].parentAttachment, 0.0));

    Holdrix::DetachPayloadByIndex(CarrierVessel(), 3);

    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 3), nullptr);
    EXPECT_EQ(Record().slots[3].payloadMass, 0.0);
    EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0);
    EXPECT_TRUE(Record().capsResetRequested);
    EXPECT_EQ(carrier->events, std::vector<std::string>{"PayloadWasDetached 3 Sat"});
    EXPECT_EQ(Vessel(payload)->AttachmentCount(true), 0u);
}

TEST_F(ReleaseTest, EmptyOrUnusableSlotReleasesNothing) {
    // Slot 12 can be filled only while the maximum is above it. Lowering the maximum to 10
    // afterwards leaves a payload in a slot that is no longer usable.
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 20);
    AddPayload("High", 12);
    AddPayload("Low", 0);
    Settle();
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 10);
    headless::RecordCalls(true);
    // The indices cover an empty slot, a filled slot above the maximum, a negative index, the
    // first index past the maximum and one past the hundred-slot table. Both the public call and
    // the record's own method must refuse them.
    for (int slot : {1, 12, -1, 10, 100}) {
        Holdrix::DetachPayloadByIndex(CarrierVessel(), slot);
        Record().ReleasePayload(slot);
    }
    headless::RecordCalls(false);
    EXPECT_EQ(headless::CountCalls("DetachChild"), 0);
    EXPECT_TRUE(carrier->events.empty());
    // Only "Low" counts now, because slot 12 lies beyond the maximum, yet the handle in slot 12 is
    // left untouched.
    EXPECT_EQ(Holdrix::GetPayloadsNumber(CarrierVessel()), 1);
    EXPECT_NE(Record().slots[12].payload, nullptr);
}

// ---- focus hand-over

enum class Focus { Carrier, Other, Nobody };

struct FocusCase {
    Focus before;
    bool sendFocus;
    bool sendFocusStrong;
    bool payloadTakesFocus;
    bool expectPayloadFocused;
};

// The plain setting hands the focus over only if the carrier held it, so it does nothing when the
// bystander or nobody has it. The strong setting takes it from the bystander as well. Neither
// works on a payload that does not accept the focus, and in that case the previous holder keeps
// it.
TEST_F(ReleaseTest, FocusGoesToThePayloadAsTheSettingsSay) {
    const FocusCase cases[] = {
        {Focus::Carrier, true, false, true, true},
        {Focus::Other, true, false, true, false},
        {Focus::Nobody, true, false, true, false},
        {Focus::Other, false, true, true, true},
        {Focus::Carrier, false, true, true, true},
        {Focus::Other, true, true, true, true},
        {Focus::Carrier, false, false, true, false},
        {Focus::Carrier, true, false, false, false},
        {Focus::Other, false, true, false, false},
    };
    int n = 0;
    for (const FocusCase& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n++));
        // Every case rebuilds its world in this order: reset, register the carrier class, then
        // create the carrier and replace the fixture's pointer to it. Settings and focus from the
        // previous case therefore cannot leak in.
        headless::Reset();
        TestCarrier::Register();
        carrier = MakeCarrier("Carrier");
        ObjectHandle other = MakeVessel("Bystander");
        headless::VesselSpec vesselSpec;
        vesselSpec.name = "Sat";
        vesselSpec.enableFocus = c.payloadTakesFocus;
        ObjectHandle payload = headless::CreateVessel(vesselSpec);
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(CarrierVessel(), payload, 0));
        Settle();
        Holdrix::SetSendFocus(CarrierVessel(), c.sendFocus);
        Holdrix::SetSendFocusStrong(CarrierVessel(), c.sendFocusStrong);
        ObjectHandle before = c.before == Focus::Carrier ? carrier->GetHandle()
                              : c.before == Focus::Other ? other
                                                         : nullptr;
        // For Nobody no call is made, so the case depends on a fresh world having no focus object.
        // The assertion below confirms that starting point for all three choices.
        if (before != nullptr) {
            oapiSetFocusObject(before);
        }
        ASSERT_EQ(oapiGetFocusObject(), before);

        // Recording starts after the focus was set up, so the count below holds just the calls
        // made by the release.
        headless::RecordCalls(true);
        Holdrix::DetachPayloadByIndex(CarrierVessel(), 0);
        headless::RecordCalls(false);
        EXPECT_EQ(oapiGetFocusObject(), c.expectPayloadFocused ? payload : before);
        // A payload that refuses the focus is not even offered it.
        EXPECT_EQ(headless::CountCalls("oapiSetFocusObject"), c.expectPayloadFocused ? 1 : 0);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 0), nullptr);
    }
}

// ---- parking orbit

struct OrbitCheck {
    ObjectHandle body;
    double radius;
    double mass;
};

void ExpectParkedAbout(ObjectHandle payload, const OrbitCheck& body) {
    VESSELSTATUS2 status{};
    // The version must be filled in before the call, because it tells GetStatusEx which status
    // layout the caller passed.
    status.version = 2;
    oapiGetVesselInterface(payload)->GetStatusEx(&status);
    // The parking radius is a tenth above the body's radius: for the Moon, 1.1 * 1.738e6 =
    // 1.9118e6.
    const double r = 1.1 * body.radius;
    EXPECT_EQ(status.rbody, body.body);
    EXPECT_EQ(status.status, 0);
    // Exactly there, up to the rounding of a body far from the origin.
    EXPECT_TRUE(VectorNear({r, 0.0, 0.0}, status.rpos, 1e-6));
    // Circular orbit speed, sqrt(G * M / r), about 1601 for the Moon. It points along z, at right
    // angles to the position on x, as a circular orbit requires.
    const double v = std::sqrt(kG * body.mass / r);
    EXPECT_TRUE(VectorNear({0.0, 0.0, v}, status.rvel, 1e-9 * v));
}

class ParkingOrbitTest : public ReleaseTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the carrier it provides is moved below. A failed
        // assertion in SetUp keeps the test body from running with null bodies.
        ReleaseTest::SetUp();
        moon = oapiGetGbodyByName("Moon");
        earth = oapiGetGbodyByName("Earth");
        ASSERT_NE(moon, nullptr);
        ASSERT_NE(earth, nullptr);
        // Just above the lunar surface, far from the Earth's.
        headless::SetGlobalPos(carrier->GetHandle(), VECTOR3{3.844e8 + 1.738e6 + 500.0, 0, 0});
        payload = AddPayload("Sat", 1, 100.0);
        Settle();
    }

    ObjectHandle moon = nullptr;
    ObjectHandle earth = nullptr;
    ObjectHandle payload = nullptr;
};

TEST_F(ParkingOrbitTest, PayloadCirclesTheCarriersBody) {
    ASSERT_EQ(CarrierVessel()->GetSurfaceRef(), moon);
    // The carrier gets the focus first, so that a hand-over to the payload would show up in the
    // check at the end.
    oapiSetFocusObject(carrier->GetHandle());
    headless::RecordCalls(true);
    ASSERT_TRUE(Record().ReleasePayloadToOrbit(1));
    headless::RecordCalls(false);
    ExpectParkedAbout(payload, {moon, 1.738e6, 7.347673176382784e22});
    // The status record is asked for as version 2 with the flag word 4.
    const std::vector<headless::HostCall> asked = probe::CallsOf("GetStatusEx", payload);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, "2 4");
    EXPECT_EQ(Vessel(payload)->AttachmentCount(true), 0u);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), nullptr);
    EXPECT_EQ(Record().slots[1].payloadMass, 0.0);
    EXPECT_TRUE(Record().capsResetRequested);
    EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0);
    // No focus hand-over and no release callback.
    EXPECT_EQ(oapiGetFocusObject(), carrier->GetHandle());
    EXPECT_TRUE(carrier->events.empty());
}

// The carrier is still placed just above the Moon, so the Earth is picked as the fallback by name
// and not as the nearest body.
TEST_F(ParkingOrbitTest, CarrierWithoutSurfaceReferenceUsesEarth) {
    headless::SetSurfaceRef(carrier->GetHandle(), nullptr);
    ASSERT_TRUE(Record().ReleasePayloadToOrbit(1));
    ExpectParkedAbout(payload, {earth, 6.37101e6, 5.973698968e24});
}

// "Charon" lies nearer to where SetUp put the carrier, so expecting "Pluto" shows that list order
// decides, not distance.
TEST_F(ParkingOrbitTest, WithoutEarthTheFirstBodyIsTaken) {
    headless::RemoveBodies();
    ObjectHandle first = headless::AddBody("Pluto", 1.188e6, 1.303e22, VECTOR3{0, 0, 0});
    headless::AddBody("Charon", 6.06e5, 1.586e21, VECTOR3{1.96e7, 0, 0});
    headless::SetSurfaceRef(carrier->GetHandle(), nullptr);
    ASSERT_TRUE(Record().ReleasePayloadToOrbit(1));
    ExpectParkedAbout(payload, {first, 1.188e6, 1.303e22});
}

// Each case would give an orbit that cannot be computed: radius 0 divides by zero, an infinite
// radius has no finite position, and a negative mass puts a negative value under the root. The
// refusal must come before anything is detached, which also lets one payload serve all cases.
TEST_F(ParkingOrbitTest, WithoutABodyToCircleThePayloadStaysInItsSlot) {
    struct Case {
        const char* what;
        double radius;  // negative: no body at all
        double mass;
    };
    const Case cases[] = {{"no body", -1.0, 0.0},
                          {"a body of radius 0", 0.0, 1e20},
                          {"a body of infinite radius", HUGE_VAL, 1e20},
                          {"a body of negative mass", 1e6, -1e20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::RemoveBodies();
        if (c.radius >= 0.0) {
            headless::AddBody("Point", c.radius, c.mass, VECTOR3{0, 0, 0});
        }
        headless::SetSurfaceRef(carrier->GetHandle(), nullptr);
        headless::RecordCalls(true);
        EXPECT_FALSE(Record().ReleasePayloadToOrbit(1));
        headless::RecordCalls(false);
        EXPECT_EQ(headless::CountCalls("DetachChild"), 0);
        EXPECT_EQ(headless::CountCalls("DefSetStateEx"), 0);
        EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), payload);
        EXPECT_EQ(CarrierVessel()->GetAttachmentStatus(Record().slots[1].parentAttachment),
                  payload);
    }
}

TEST_F(ParkingOrbitTest, EmptyOrUnusableSlotIsRefused) {
    for (int slot : {0, 2, -1, 10}) {
        EXPECT_FALSE(Record().ReleasePayloadToOrbit(slot)) << slot;
    }
    // The payload's own slot once the maximum is lowered onto it.
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 1);
    EXPECT_FALSE(Record().ReleasePayloadToOrbit(1));
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 10);
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), payload);
    EXPECT_EQ(probe::ParentOf(payload), carrier->GetHandle());
    EXPECT_FALSE(Record().capsResetRequested);
}

}  // namespace
