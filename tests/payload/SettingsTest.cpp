// The carrier's settings: their defaults and the limits of every setter.

#include "CarrierFixture.h"
#include "Registry.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

class SettingsTest : public CarrierFixture {};

TEST_F(SettingsTest, NewCarrierHasTheDocumentedDefaults) {
    EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(vessel), 10);
    EXPECT_EQ(Holdrix::GetDetachSpeed(vessel), 1.0);
    EXPECT_EQ(Holdrix::GetDetachInterval(vessel), 5.0);
    EXPECT_TRUE(Holdrix::GetSendFocus(vessel));
    EXPECT_FALSE(Holdrix::GetSendFocusStrong(vessel));
    EXPECT_EQ(Holdrix::GetCapsRefreshPeriod(vessel), 0.0);
    EXPECT_FALSE(Holdrix::IsInJettison(vessel));
    // A carrier that never had a payload counts as all detached, so a true result does not prove
    // that a jettison took place.
    EXPECT_TRUE(Holdrix::IsAllDetached(vessel));
    EXPECT_EQ(Holdrix::GetPayloadsNumber(vessel), 0);

    // The nines are values no default has, so a getter that leaves its arguments untouched fails
    // the checks below.
    VECTOR3 pos{9, 9, 9};
    VECTOR3 dir{9, 9, 9};
    VECTOR3 rot{9, 9, 9};
    Holdrix::GetDefaultAttachmentParams(vessel, pos, dir, rot);
    EXPECT_TRUE(VectorNear({0, 0, 0}, pos, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, 1}, dir, 0.0));
    EXPECT_TRUE(VectorNear({0, 1, 0}, rot, 0.0));
    pos = dir = rot = VECTOR3{9, 9, 9};
    // A slot that was never set up answers with the default parameters.
    Holdrix::GetPayloadSlotParams(vessel, 0, pos, dir, rot);
    EXPECT_TRUE(VectorNear({0, 0, 0}, pos, 0.0));
    EXPECT_TRUE(VectorNear({0, 0, 1}, dir, 0.0));
    EXPECT_TRUE(VectorNear({0, 1, 0}, rot, 0.0));

    EXPECT_EQ(record->vesselHandle, carrier->GetHandle());
    EXPECT_EQ(record->callbacks, static_cast<HoldrixCallbacks*>(carrier));
    EXPECT_EQ(record->appliedPayloadMass, 0.0);
    EXPECT_FALSE(record->capsResetRequested);
    EXPECT_FALSE(record->initialAttachDone);
    EXPECT_EQ(record->loadedSlots, 0);
    EXPECT_TRUE(VectorNear({10, 10, 10}, record->vehiclePMI, 0.0));
    EXPECT_TRUE(VectorNear({10, 10, 10}, record->vehicleCS, 0.0));
    // Every slot, usable or not, starts unbound with the initial parameters.
    for (const holdrix::PayloadSlot& slot : record->slots) {
        EXPECT_EQ(slot.payload, nullptr);
        EXPECT_EQ(slot.parentAttachment, nullptr);
        EXPECT_STREQ(slot.payloadName, "");
        // Zero and minus zero compare equal, so only the sign bit shows that the direction is the
        // exact negation of (0, 0, 1), which is (-0, -0, -1).
        EXPECT_TRUE(std::signbit(slot.childDir.x) && std::signbit(slot.childDir.y));
        EXPECT_EQ(slot.childDir.z, -1.0);
        // An x of -500 lies far outside plus or minus pi, so it cannot be mistaken for a valid
        // angle. It marks a slot whose angles are not known yet.
        EXPECT_EQ(slot.rotationAngles.x, -500.0);
    }
}

// One row is a value to set, what the getter must then return, and what the setter must answer. A
// value beyond the limit is not dropped: the limit is stored and the setter returns false. For
// example, -90 for the interval has the magnitude 90, which is cut to 60 and answered with false.
struct LimitedSetting {
    const char* what;
    bool (*set)(VESSEL*, double);
    double (*get)(VESSEL*);
    double given;
    double stored;
    bool accepted;
};

// The rows run in order on one vessel, so each starts from what the row before it stored. A new
// row shows most when its stored value differs from the one above. The values are exact in binary,
// which is why they can be compared without a tolerance.
const LimitedSetting kLimitedSettings[] = {
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, -3.0, 3.0, true},
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, 2500.0, 1000.0, false},
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, 1000.0, 1000.0, true},
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, -1000.5, 1000.0, false},
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, 0.0, 0.0, true},
    {"detach interval", Holdrix::SetDetachInterval, Holdrix::GetDetachInterval, -90.0, 60.0,
     false},
    {"detach interval", Holdrix::SetDetachInterval, Holdrix::GetDetachInterval, 60.0, 60.0, true},
    {"detach interval", Holdrix::SetDetachInterval, Holdrix::GetDetachInterval, -12.5, 12.5,
     true},
    // Magnitudes below 1 keep their fraction.
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, -0.5, 0.5, true},
    {"detach speed", Holdrix::SetDetachSpeed, Holdrix::GetDetachSpeed, 0.25, 0.25, true},
    {"detach interval", Holdrix::SetDetachInterval, Holdrix::GetDetachInterval, -0.5, 0.5, true},
    {"detach interval", Holdrix::SetDetachInterval, Holdrix::GetDetachInterval, 0.75, 0.75,
     true},
};

TEST_F(SettingsTest, SpeedAndIntervalStoreTheMagnitudeUpToTheirLimit) {
    for (const LimitedSetting& setting : kLimitedSettings) {
        SCOPED_TRACE(std::string(setting.what) + " " + std::to_string(setting.given));
        // The setter has to run before the getter is read, and a failed row does not stop the rows
        // after it.
        EXPECT_EQ(setting.set(vessel, setting.given), setting.accepted);
        EXPECT_EQ(setting.get(vessel), setting.stored);
    }
}

// Zero and negative values turn the refresh off and are stored as 0. A positive value below 5 is
// raised to 5, so 0.5 gives 5, and from 5 upwards the value is kept.
TEST_F(SettingsTest, CapsRefreshPeriodIsOffOrAtLeastFive) {
    // That each call restarts the timer shows in the steps (StepPassTest).
    struct Case {
        double given;
        double stored;
    };
    // The first -1 meets a period that is already 0, where ignoring the call would look the same.
    // The last one follows a 7 and shows that a running refresh can be turned off.
    const Case cases[] = {{-1.0, 0.0}, {0.0, 0.0}, {0.5, 5.0}, {4.999, 5.0},
                          {5.0, 5.0},  {7.0, 7.0}, {-1.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Holdrix::SetCapsRefreshPeriod(vessel, c.given);
        EXPECT_EQ(Holdrix::GetCapsRefreshPeriod(vessel), c.stored);
    }
}

TEST_F(SettingsTest, MaximumPayloadsNumberHasOnlyAnUpperLimit) {
    struct Case {
        int given;
        int stored;
    };
    // Values above 100 are cut to 100, but -4 is stored as it is. Code that uses this number as a
    // bound has to cope with zero and negative values.
    const Case cases[] = {{250, 100}, {101, 100}, {100, 100}, {3, 3}, {0, 0}, {-4, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Holdrix::SetMaximumPayloadsNumber(vessel, c.given);
        EXPECT_EQ(Holdrix::GetMaximumPayloadsNumber(vessel), c.stored);
    }
}

TEST_F(SettingsTest, FocusFlagsAreStoredAsGiven) {
    // Both flags first go to the opposite of their defaults and then back. A setter that does
    // nothing, or that writes the other flag, fails at one of the checks.
    Holdrix::SetSendFocus(vessel, false);
    Holdrix::SetSendFocusStrong(vessel, true);
    EXPECT_FALSE(Holdrix::GetSendFocus(vessel));
    EXPECT_TRUE(Holdrix::GetSendFocusStrong(vessel));
    Holdrix::SetSendFocus(vessel, true);
    Holdrix::SetSendFocusStrong(vessel, false);
    EXPECT_TRUE(Holdrix::GetSendFocus(vessel));
    EXPECT_FALSE(Holdrix::GetSendFocusStrong(vessel));
}

TEST_F(SettingsTest, VehicleFiguresAreWhatTheNextCapsResetSets) {
    // The setters only hand over the figures. The vessel's own values are read after a reset was
    // requested and a step has carried it out.
    Holdrix::SetVehiclePMI(vessel, {1.5, 2.5, 3.5});
    Holdrix::SetVehicleCS(vessel, {4, 5, 6}, {0.1, 0.2, 0.3});
    headless::Step(1.0);
    Holdrix::RequestVehicleCapsReset(vessel);
    headless::Step(1.0);
    VECTOR3 pmi{};
    VECTOR3 cs{};
    vessel->GetPMI(pmi);
    vessel->GetCrossSections(cs);
    EXPECT_TRUE(VectorNear({1.5, 2.5, 3.5}, pmi, 1e-12));
    EXPECT_TRUE(VectorNear({4, 5, 6}, cs, 0.0));

    // The overlap shows with a payload: 4 + 10 - min(1, 0.4) and so on.
    headless::VesselSpec sat;
    sat.name = "Sat";
    // The overlap is a fraction of the smaller of the two cross sections on each axis. On x that
    // is 0.1 of 4, giving 4 + 10 - 0.4 = 13.6. On y it is 0.2 of 5, giving 14, and on z 0.3 of 6,
    // giving 14.2.
    sat.crossSections = VECTOR3{10, 10, 10};
    // Attaching a payload requests a caps reset by itself, so the step below is enough without
    // another request.
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, headless::CreateVessel(sat), 0));
    headless::Step(1.0);
    vessel->GetCrossSections(cs);
    EXPECT_TRUE(VectorNear({13.6, 14.0, 14.2}, cs, 1e-12));
}

/// Every field of two records equal, field by field (the record has padding,
/// whose bytes mean nothing).
::testing::AssertionResult SameRecord(const holdrix::ManagerRecord& a,
                                      const holdrix::ManagerRecord& b) {
    // Comparing the bytes is stricter than ==: it tells 0 from -0 and takes two identical NaNs as
    // equal. A VECTOR3 is three doubles, so there is no padding to spoil the result.
    auto same = [](const VECTOR3& x, const VECTOR3& y) {
        return std::memcmp(&x, &y, sizeof x) == 0;
    };
    auto sameDouble = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    // Slots beyond the usable number are compared too.
    for (int i = 0; i < holdrix::kSlotCount; ++i) {
        const holdrix::PayloadSlot& x = a.slots[i];
        const holdrix::PayloadSlot& y = b.slots[i];
        // Names are compared only up to their terminator, so leftover bytes behind it do not count
        // as a difference.
        if (x.payload != y.payload || std::strcmp(x.payloadName, y.payloadName) != 0 ||
            !sameDouble(x.payloadMass, y.payloadMass) || !same(x.pos, y.pos) ||
            !same(x.dir, y.dir) || !same(x.rot, y.rot) ||
            x.parentAttachment != y.parentAttachment || !same(x.childDir, y.childDir) ||
            !same(x.childRot, y.childRot) || x.childAttachment != y.childAttachment ||
            !same(x.rotationAngles, y.rotationAngles)) {
            return ::testing::AssertionFailure() << "slot " << i << " differs";
        }
    }
    // The fields are listed by hand. A field added to the record has to be added here as well, or
    // a change in it goes unnoticed.
    const bool fields =
        a.vesselHandle == b.vesselHandle && a.vessel == b.vessel &&
        same(a.defaultPos, b.defaultPos) && same(a.defaultDir, b.defaultDir) &&
        same(a.defaultRot, b.defaultRot) && same(a.vehiclePMI, b.vehiclePMI) &&
        same(a.vehicleCS, b.vehicleCS) && same(a.csOverlap, b.csOverlap) &&
        a.loadedSlots == b.loadedSlots && a.chainDepth == b.chainDepth &&
        sameDouble(a.detachSpeed, b.detachSpeed) && sameDouble(a.detachInterval, b.detachInterval) &&
        sameDouble(a.jettisonTimer, b.jettisonTimer) &&
        sameDouble(a.appliedPayloadMass, b.appliedPayloadMass) && a.inJettison == b.inJettison &&
        a.jettisonReleased == b.jettisonReleased && a.sendFocus == b.sendFocus &&
        a.initialAttachDone == b.initialAttachDone &&
        a.capsResetRequested == b.capsResetRequested && a.sendFocusStrong == b.sendFocusStrong &&
        same(a.currentForceMoment, b.currentForceMoment) && a.maxPayloads == b.maxPayloads &&
        sameDouble(a.capsRefreshPeriod, b.capsRefreshPeriod) &&
        sameDouble(a.capsRefreshTimer, b.capsRefreshTimer) && a.callbacks == b.callbacks;
    if (!fields) {
        return ::testing::AssertionFailure() << "a record field differs";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SettingsTest, SetVehicleEmptyMassChangesNeitherTheCarrierNorTheRecord) {
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, MakeVessel("Sat"), 3));
    // This is a full copy of the record, taken with a payload attached so that the mass fields are
    // in use.
    const holdrix::ManagerRecord before = *record;
    // Recording is on for this one call only, so an entry in the log would mean that
    // SetVehicleEmptyMass called the host.
    headless::RecordCalls(true);
    Holdrix::SetVehicleEmptyMass(vessel, 42.0);
    headless::RecordCalls(false);

    EXPECT_TRUE(headless::Calls().empty());
    // The mass is still the sum of carrier and payload, and the 42 appears nowhere in it.
    EXPECT_EQ(vessel->GetEmptyMass(), 600.0);
    EXPECT_TRUE(SameRecord(before, *record));
}

}  // namespace
