// Releasing single payloads: pushed off with the focus handed over, or put
// into a parking orbit about the carrier's body.

#include "CarrierWithPayloads.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kG = 6.67259e-11;

class ReleaseTest : public CarrierWithPayloads {};

double Speed(VECTOR3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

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
    EXPECT_EQ(sat->GetAttachmentStatus(sat->GetAttachmentHandle(true, 0)), nullptr);
    VECTOR3 vp{}, vc{};
    sat->GetGlobalVel(vp);
    CarrierVessel()->GetGlobalVel(vc);
    EXPECT_NEAR(Speed({vp.x - vc.x, vp.y - vc.y, vp.z - vc.z}), 2.0, 1e-9);

    carrier->events.clear();
    headless::Step(1.0);
    EXPECT_EQ(carrier->events,
              (std::vector<std::string>{"DefineVehiclePMI", "DefineVehicleCS",
                                        "VehicleCapsWereReset"}));
}

TEST_F(ReleaseTest, EmptyOrUnusableSlotReleasesNothing) {
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 20);
    AddPayload("High", 12);
    AddPayload("Low", 0);
    Settle();
    Holdrix::SetMaximumPayloadsNumber(CarrierVessel(), 10);
    headless::RecordCalls(true);
    for (int slot : {1, 12, -1, 10, 100}) {
        Holdrix::DetachPayloadByIndex(CarrierVessel(), slot);
        Record().ReleasePayload(slot);
    }
    headless::RecordCalls(false);
    EXPECT_EQ(headless::CountCalls("DetachChild"), 0);
    EXPECT_TRUE(carrier->events.empty());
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
        if (before != nullptr) {
            oapiSetFocusObject(before);
        }
        ASSERT_EQ(oapiGetFocusObject(), before);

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
    status.version = 2;
    oapiGetVesselInterface(payload)->GetStatusEx(&status);
    const double r = 1.1 * body.radius;
    EXPECT_EQ(status.rbody, body.body);
    EXPECT_EQ(status.status, 0);
    EXPECT_TRUE(VectorNear({r, 0.0, 0.0}, status.rpos, 1e-6 * r));
    const double v = std::sqrt(kG * body.mass / r);
    EXPECT_TRUE(VectorNear({0.0, 0.0, v}, status.rvel, 1e-9 * v));
}

class ParkingOrbitTest : public ReleaseTest {
protected:
    void SetUp() override {
        ReleaseTest::SetUp();
        moon = oapiGetGbodyByName("Moon");
        earth = oapiGetGbodyByName("Earth");
        ASSERT_NE(moon, nullptr);
        ASSERT_NE(earth, nullptr);
        // Just above the lunar surface, far from the Earth's.
        headless::SetGlobalPos(carrier->GetHandle(), VECTOR3{3.844e8 + 1.7374e6 + 500.0, 0, 0});
        payload = AddPayload("Sat", 1, 100.0);
        Settle();
    }

    ObjectHandle moon = nullptr;
    ObjectHandle earth = nullptr;
    ObjectHandle payload = nullptr;
};

TEST_F(ParkingOrbitTest, PayloadCirclesTheCarriersBody) {
    ASSERT_EQ(CarrierVessel()->GetSurfaceRef(), moon);
    oapiSetFocusObject(carrier->GetHandle());
    ASSERT_TRUE(Record().ReleasePayloadToOrbit(1));
    ExpectParkedAbout(payload, {moon, 1.7374e6, 7.3477e22});
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), nullptr);
    EXPECT_EQ(Record().slots[1].payloadMass, 0.0);
    EXPECT_TRUE(Record().capsResetRequested);
    EXPECT_DOUBLE_EQ(CarrierVessel()->GetEmptyMass(), 500.0);
    // No focus hand-over and no release callback.
    EXPECT_EQ(oapiGetFocusObject(), carrier->GetHandle());
    EXPECT_TRUE(carrier->events.empty());
}

TEST_F(ParkingOrbitTest, CarrierWithoutSurfaceReferenceUsesEarth) {
    headless::SetSurfaceRef(carrier->GetHandle(), nullptr);
    ASSERT_TRUE(Record().ReleasePayloadToOrbit(1));
    ExpectParkedAbout(payload, {earth, 6.371e6, 5.973e24});
}

TEST_F(ParkingOrbitTest, WithoutAnyBodyThePayloadStaysInItsSlot) {
    headless::RemoveBodies();
    EXPECT_FALSE(Record().ReleasePayloadToOrbit(1));
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), payload);
    EXPECT_EQ(CarrierVessel()->GetAttachmentStatus(Record().slots[1].parentAttachment), payload);
}

TEST_F(ParkingOrbitTest, EmptyOrUnusableSlotIsRefused) {
    for (int slot : {0, 2, -1, 10}) {
        EXPECT_FALSE(Record().ReleasePayloadToOrbit(slot)) << slot;
    }
    EXPECT_EQ(Holdrix::GetPayloadByIndex(CarrierVessel(), 1), payload);
    EXPECT_FALSE(Record().capsResetRequested);
}

}  // namespace
