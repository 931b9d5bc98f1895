/*
 * Checks how the library combines the carrier's and its payloads' moments of inertia and cross
 * sections into the figures set on the carrier. A test attaches payloads and sets the carrier's
 * own figures, then calls DefineVehiclePMI or DefineVehicleCS, and only then reads the result from
 * the vessel. Moments are per unit of mass, so each body's share is weighted by its mass and the
 * sum divided by the carrier's total mass. Cross sections are added slot by slot, less the part
 * hidden by overlap.
 */
#include "FrameMath.h"
#include "HostFixture.h"
#include "Registry.h"

#include <cmath>

namespace {

// With this direction and rotation reference the payload's x, y and z moments count towards the
// same axes of the carrier.
constexpr VECTOR3 kSlotDir{0.0, 0.0, 1.0};
constexpr VECTOR3 kSlotRot{0.0, 1.0, 0.0};
// Per-unit-mass moments of a payload body (each at most the sum of the others).
constexpr VECTOR3 kPayloadPmi{2.0, 3.0, 4.0};

// Holds the builders and readers shared by the tests. Several carriers may live in one test, so
// vessel names are derived from the carrier's name to stay distinct.
class InertiaTest : public HostFixture {
protected:
    // The three moments differ from one another, so a mixed-up axis shows in the result. Equal
    // cross sections by default keep orientation out of the tests that don't vary them.
    static ObjectHandle MakePayload(const std::string& name, double mass,
                                    VECTOR3 crossSections = VECTOR3{10.0, 10.0, 10.0}) {
        headless::VesselSpec vesselSpec;
        vesselSpec.name = name;
        vesselSpec.emptyMass = mass;
        vesselSpec.pmi = kPayloadPmi;
        vesselSpec.crossSections = crossSections;
        return headless::CreateVessel(vesselSpec);
    }

    /// A 500 kg carrier with a 100 kg payload in slot 0 at `pos`.
    TestCarrier* CarrierWithPayload(const std::string& name, VECTOR3 pos,
                                    VECTOR3 rot = kSlotRot) {
        // The slot gets its place and axes before the payload is attached to it. The mass check
        // then confirms that the payload's 100 kg has already reached the carrier, since the
        // expected moments are divided by 600.
        TestCarrier* carrier = MakeCarrier(name);
        Holdrix::SetSlotAttachmentParams(carrier->Interface(), 0, pos, kSlotDir, rot);
        EXPECT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(),
                                                 MakePayload(name + "-Sat", 100.0), 0));
        EXPECT_DOUBLE_EQ(600.0, carrier->GetMass());
        return carrier;
    }

    // GetPMI fills a reference argument; this turns it into a value that can stand inside an
    // expectation.
    static VECTOR3 PmiOf(const VESSEL* vessel) {
        VECTOR3 pmi{};
        vessel->GetPMI(pmi);
        return pmi;
    }

    static VECTOR3 CrossSectionsOf(const VESSEL* vessel) {
        VECTOR3 cs{};
        vessel->GetCrossSections(cs);
        return cs;
    }
};

}  // namespace

TEST_F(InertiaTest, WithoutPayloadsTheCarriersOwnFiguresAreSet) {
    TestCarrier* carrier = MakeCarrier("Carrier");
    Holdrix::SetVehiclePMI(carrier->Interface(), VECTOR3{3.0, 4.0, 5.0});
    // The overlap factors differ from axis to axis but must have no effect, as there is no payload
    // to hide anything.
    Holdrix::SetVehicleCS(carrier->Interface(), VECTOR3{7.0, 8.0, 9.0}, VECTOR3{0.5, 1.0, 0.0});

    Holdrix::DefineVehiclePMI(carrier->Interface());
    Holdrix::DefineVehicleCS(carrier->Interface());

    EXPECT_TRUE(VectorNear(VECTOR3{3.0, 4.0, 5.0}, PmiOf(carrier), 1e-12));
    EXPECT_TRUE(VectorNear(VECTOR3{7.0, 8.0, 9.0}, CrossSectionsOf(carrier), 0.0));
}

// At zero offset nothing is added for distance. For x this gives (500 * 10 + 100 * 2) / 600, about
// 8.67.
TEST_F(InertiaTest, PayloadAtTheOriginAddsItsOwnMoments) {
    TestCarrier* carrier = CarrierWithPayload("Carrier", VECTOR3{0.0, 0.0, 0.0});

    Holdrix::DefineVehiclePMI(carrier->Interface());

    // The carrier's 500 kg with its (10, 10, 10), plus 100 kg times the payload's moments.
    EXPECT_TRUE(VectorNear(VECTOR3{5200.0 / 600.0, 5300.0 / 600.0, 5400.0 / 600.0},
                           PmiOf(carrier), 1e-9));
}

TEST_F(InertiaTest, PayloadPropellantWeighsInItsMoments) {
    TestCarrier* carrier = MakeCarrier("Carrier");
    ObjectHandle sat = MakePayload("Sat", 100.0);
    // The propellant is added before attaching, so the carrier's mass takes in the full 150 kg at
    // once. If only the empty 100 kg weighed in the moments, x would be 5200 / 650 = 8 instead of
    // about 8.15.
    Vessel(sat)->CreatePropellantResource(50.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), sat, 0));
    ASSERT_DOUBLE_EQ(650.0, carrier->GetMass());

    Holdrix::DefineVehiclePMI(carrier->Interface());

    // 500 kg of carrier with (10, 10, 10), and all 150 kg of the payload.
    EXPECT_TRUE(VectorNear(VECTOR3{5300.0 / 650.0, 5450.0 / 650.0, 5600.0 / 650.0},
                           PmiOf(carrier), 1e-9));
}

TEST_F(InertiaTest, ShiftedPayloadCountsEachOfItsSixPointsWithItsWholeMass) {
    for (const double d : {2.0, -3.0, 0.5}) {
        TestCarrier* carrier =
            CarrierWithPayload("Carrier" + std::to_string(d), VECTOR3{d, 0.0, 0.0});

        Holdrix::DefineVehiclePMI(carrier->Interface());

        // An offset along x leaves the x moment alone and adds six times m * d * d to y and z. For
        // d = 2 that is 2400, so y becomes (5300 + 2400) / 600, about 12.83. The square makes the
        // sign of d irrelevant, which -3 covers.
        const double shift = 6.0 * 100.0 * d * d;
        EXPECT_TRUE(VectorNear(VECTOR3{5200.0 / 600.0, (5300.0 + shift) / 600.0,
                                       (5400.0 + shift) / 600.0},
                               PmiOf(carrier), 1e-9))
            << "shift " << d;
    }
}

TEST_F(InertiaTest, PayloadMomentsAreTakenAboutTheCarriersAxes) {
    // Slot rotation reference along the carrier's x: the payload is turned by
    // 90 degrees about z, its y axis along the carrier's x. The carrier's own
    // place and attitude in the world play no part.
    TestCarrier* carrier =
        CarrierWithPayload("Carrier", VECTOR3{0.0, 0.0, 0.0}, VECTOR3{1.0, 0.0, 0.0});
    // The carrier is turned and moved after attaching, so a calculation that mixed in global axes
    // or positions would miss the expected values. The only visible effect is the slot's quarter
    // turn, which exchanges the payload's 2 and 3 between x and y.
    headless::SetRotation(carrier->GetHandle(),
                          holdrix::RotationFromAngles(VECTOR3{0.3, 0.2, -0.5}));
    headless::SetGlobalPos(carrier->GetHandle(), VECTOR3{100.0, 50.0, -20.0});

    Holdrix::DefineVehiclePMI(carrier->Interface());

    EXPECT_TRUE(VectorNear(VECTOR3{5300.0 / 600.0, 5200.0 / 600.0, 5400.0 / 600.0},
                           PmiOf(carrier), 1e-9));
}

// Three slots are filled but only slot 0 may count: slot 1 holds something that is not a vessel,
// and slot 2 lies beyond the lowered maximum.
TEST_F(InertiaTest, OnlyUsableSlotsWithVesselsCount) {
    TestCarrier* carrier = MakeCarrier("Carrier");
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), MakePayload("A", 100.0), 0));
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), MakePayload("B", 100.0), 2));
    Holdrix::SetMaximumPayloadsNumber(carrier->Interface(), 2);
    holdrix::ManagerRecord* record = holdrix::FindRecord(carrier->Interface());
    // A celestial body's handle stands for a payload that is no vessel any more.
    record->slots[1].payload = oapiGetGbodyByName("Earth");
    // Lowering the maximum has not yet changed the mass, because no mass update has run since. The
    // carrier's own share is therefore 700 - 200 = 500 kg, and the moments are still divided by
    // the full 700: (500 * 10 + 100 * 2) / 700 for x.
    ASSERT_DOUBLE_EQ(700.0, carrier->GetMass());
    ASSERT_DOUBLE_EQ(200.0, record->appliedPayloadMass);

    Holdrix::DefineVehiclePMI(carrier->Interface());
    Holdrix::DefineVehicleCS(carrier->Interface());

    EXPECT_TRUE(VectorNear(VECTOR3{5200.0 / 700.0, 5300.0 / 700.0, 5400.0 / 700.0},
                           PmiOf(carrier), 1e-9));
    EXPECT_TRUE(VectorNear(VECTOR3{20.0, 20.0, 20.0}, CrossSectionsOf(carrier), 0.0));
    // The slot is emptied again so that teardown doesn't meet the planet's handle there.
    record->slots[1].payload = nullptr;
}

// With carrier and payload both at zero mass, the weighted average would be 0 / 0. The carrier's
// own moments are set unchanged instead, which the zero tolerance confirms.
TEST_F(InertiaTest, CarrierWithoutMassGetsItsOwnMoments) {
    TestCarrier* carrier = MakeCarrier("Carrier", 0.0);
    ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(), MakePayload("Sat", 0.0), 0));
    ASSERT_EQ(0.0, carrier->GetMass());
    Holdrix::SetVehiclePMI(carrier->Interface(), VECTOR3{3.0, 4.0, 5.0});

    Holdrix::DefineVehiclePMI(carrier->Interface());

    const VECTOR3 pmi = PmiOf(carrier);
    EXPECT_TRUE(std::isfinite(pmi.x) && std::isfinite(pmi.y) && std::isfinite(pmi.z));
    EXPECT_TRUE(VectorNear(VECTOR3{3.0, 4.0, 5.0}, pmi, 0.0));
}

TEST_F(InertiaTest, CrossSectionOverlapHidesShareOfTheSmallerOne) {
    struct Case {
        double overlap;
        VECTOR3 expected;
    };
    // The hidden part is the overlap factor times the smaller of the two areas. At 0.5, x gives 20
    // + 10 - 0.5 * 10 = 25, where the payload is smaller, and z gives 5 + 10 - 0.5 * 5 = 12.5,
    // where the carrier is.
    const Case cases[] = {
        {1.0, {20.0, 20.0, 10.0}},
        {0.0, {30.0, 30.0, 15.0}},
        {0.5, {25.0, 25.0, 12.5}},
    };
    for (const Case& test : cases) {
        const std::string name = "Carrier" + std::to_string(test.overlap);
        TestCarrier* carrier = MakeCarrier(name);
        Holdrix::SetVehicleCS(carrier->Interface(), VECTOR3{20.0, 20.0, 5.0},
                              VECTOR3{test.overlap, test.overlap, test.overlap});
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(carrier->Interface(),
                                                 MakePayload(name + "-Sat", 100.0), 0));

        Holdrix::DefineVehicleCS(carrier->Interface());

        EXPECT_TRUE(VectorNear(test.expected, CrossSectionsOf(carrier), 1e-12))
            << "overlap " << test.overlap;
    }
}

// Each payload is combined with the running total rather than with the carrier alone, so the
// result depends on the order.
TEST_F(InertiaTest, CrossSectionsAddUpInSlotOrder) {
    struct Case {
        int smallSlot;
        int largeSlot;
        double expected;
    };
    // 20 + 10 - min(5, 10) = 25, then 25 + 40 - min(20, 12.5) = 52.5;
    // 20 + 40 - min(20, 10) = 50, then 50 + 10 - min(5, 25) = 55.
    const Case cases[] = {{0, 3, 52.5}, {3, 0, 55.0}};
    for (const Case& test : cases) {
        const std::string name = "Carrier" + std::to_string(test.smallSlot);
        TestCarrier* carrier = MakeCarrier(name);
        Holdrix::SetVehicleCS(carrier->Interface(), VECTOR3{20.0, 20.0, 20.0},
                              VECTOR3{0.5, 0.5, 0.5});
        // The small payload is attached first in both cases. The differing results therefore come
        // from the slot numbers, not from the order of attaching, and the empty slots in between
        // add nothing.
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(
            carrier->Interface(), MakePayload(name + "-Small", 10.0, VECTOR3{10, 10, 10}),
            test.smallSlot));
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(
            carrier->Interface(), MakePayload(name + "-Large", 10.0, VECTOR3{40, 40, 40}),
            test.largeSlot));

        Holdrix::DefineVehicleCS(carrier->Interface());

        const double e = test.expected;
        EXPECT_TRUE(VectorNear(VECTOR3{e, e, e}, CrossSectionsOf(carrier), 1e-12))
            << "small payload in slot " << test.smallSlot;
    }
}
