// The editor page's vessel choice as a record operation.
#include "CarrierFixture.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

// Exercises AttachByName on one carrier's record: which vessel ends up in which slot, what becomes
// of the payload it replaces, and which requests change nothing. SetUp puts Sat in slot 0 and
// leaves Probe free, so tests start from one occupied slot. The refusal suite derives from this
// fixture and runs a table of name and slot pairs through one body.
class AttachByNameTest : public CarrierFixture {
protected:
    void SetUp() override {
        CarrierFixture::SetUp();
        sat = MakeVessel("Sat", 120.0);
        probe = MakeVessel("Probe", 80.0);
        ASSERT_TRUE(Holdrix::AttachPayloadToSlot(vessel, sat, 0));
        // Cleared after the attach above, so a true seen later comes from the call under test.
        record->capsResetRequested = false;
    }

    /// Hangs the carrier on `parent` through points of their own.
    void HangCarrierOn(ObjectHandle parent) {
        VESSEL* p = Vessel(parent);
        // False makes a to-child point on the parent; true, below, a to-parent point on the
        // carrier. Their directions oppose, +z against -z.
        AttachmentHandle down = p->CreateAttachment(false, VECTOR3{0, 0, 0}, VECTOR3{0, 0, 1},
                                                    VECTOR3{0, 1, 0}, "TEST", false);
        AttachmentHandle up = vessel->CreateAttachment(true, VECTOR3{0, 0, 0}, VECTOR3{0, 0, -1},
                                                       VECTOR3{0, 1, 0}, "TEST", false);
        ASSERT_TRUE(p->AttachChild(carrier->GetHandle(), down, up));
    }

    ObjectHandle sat = nullptr;
    ObjectHandle probe = nullptr;
};

TEST_F(AttachByNameTest, AttachesTheNamedVesselToAnEmptySlot) {
    EXPECT_TRUE(record->AttachByName("Probe", 1));

    EXPECT_EQ(probe, record->slots[1].payload);
    EXPECT_STREQ("Probe", record->slots[1].payloadName);
    EXPECT_TRUE(record->capsResetRequested);
    // The carrier's empty mass includes its payloads: 500 of its own, 120 for Sat, 80 for Probe.
    EXPECT_DOUBLE_EQ(500.0 + 120.0 + 80.0, vessel->GetEmptyMass());
}

TEST_F(AttachByNameTest, ParksThePresentPayloadBeforeAttachingTheChoice) {
    EXPECT_TRUE(record->AttachByName("Probe", 0));

    EXPECT_EQ(probe, record->slots[0].payload);
    EXPECT_FALSE(holdrix::HangsOnParent(Vessel(sat)));
    VECTOR3 pos{};
    oapiGetGlobalPos(sat, &pos);
    // Only the distance from the global origin is checked, 1.1 * 6.37101e6 = 7008111; the
    // direction is left open.
    EXPECT_NEAR(1.1 * 6.37101e6, std::sqrt(pos.x * pos.x + pos.y * pos.y + pos.z * pos.z), 1e-3);
    EXPECT_DOUBLE_EQ(500.0 + 80.0, vessel->GetEmptyMass());
}

struct Refused {
    const char* name;
    int slot;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
void PrintTo(const Refused& r, std::ostream* out) {
    *out << r.name << " into slot " << r.slot;
}

class RefusedChoiceTest : public AttachByNameTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedChoiceTest, LeavesTheSlotAsItWas) {
    const ObjectHandle mothership = MakeVessel("Mothership");
    HangCarrierOn(mothership);
    // Read after the mothership is hung on, so the comparison covers the refused call alone.
    const double emptyMass = vessel->GetEmptyMass();

    EXPECT_FALSE(record->AttachByName(GetParam().name, GetParam().slot));

    EXPECT_EQ(sat, record->slots[0].payload);
    EXPECT_STREQ("Sat", record->slots[0].payloadName);
    EXPECT_EQ(nullptr, record->slots[1].payload);
    // Asks the host as well, since the record's fields alone would not show a dropped link.
    EXPECT_EQ(carrier->GetHandle(), Vessel(sat)->GetAttachmentStatus(record->slots[0].childAttachment));
    EXPECT_FALSE(record->capsResetRequested);
    EXPECT_DOUBLE_EQ(emptyMass, vessel->GetEmptyMass());
}

INSTANTIATE_TEST_SUITE_P(, RefusedChoiceTest,
                         ::testing::Values(Refused{"Sat", 0},         // already there
                                           Refused{"Nobody", 0},      // no such vessel
                                           Refused{"Carrier", 0},     // the carrier itself
                                           Refused{"Carrier", 1},
                                           Refused{"Mothership", 0},  // carries the carrier
                                           Refused{"Probe", -1},      // no such slot
                                           Refused{"Probe", 10}));

TEST_F(AttachByNameTest, KeepsAWhole256CharacterNameAndFindsALongerOneByAllOfIt) {
    const std::string exact(256, 'e');
    const std::string longer(300, 'l');
    const ObjectHandle exactVessel = MakeVessel(exact);
    const ObjectHandle longerVessel = MakeVessel(longer);

    EXPECT_TRUE(record->AttachByName(exact.c_str(), 1));
    EXPECT_TRUE(record->AttachByName(longer.c_str(), 2));

    EXPECT_EQ(exactVessel, record->slots[1].payload);
    EXPECT_EQ(exact, record->slots[1].payloadName);
    EXPECT_EQ(longerVessel, record->slots[2].payload);
    // The slot keeps 256 of the 300 characters, but the lookup needs them all: no vessel bears the
    // shortened name.
    EXPECT_EQ(longer.substr(0, 256), record->slots[2].payloadName);
}

}  // namespace
