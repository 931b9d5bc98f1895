// Seeded random carriers saved to a scenario and loaded into a fresh host:
// every occupied slot comes back under its own index with its name, its
// position to the millimetre and its payload point to the written four
// decimals, and a jettison in any state goes on from the same fields. A
// failure names its seed; RandomCarrier(seed) rebuilds the case.

#include "HostFixture.h"
#include "ManagerRecord.h"
#include "Registry.h"
#include "SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using tarnhull::test::SeededRandom;

constexpr std::uint32_t kCases = 1000;
/// Half a unit of the last decimal written for a position and for a
/// payload-point vector, and room for the binary rounding of the reading.
constexpr double kPositionTolerance = 0.0005 + 1e-9;
constexpr double kVectorTolerance = 0.00005 + 1e-12;

/// A carrier whose number of usable slots is set when it is built, as a
/// vessel module sets it before the host offers its scenario lines.
class SizedCarrier final : public VesselWithHX<SizedCarrier, VESSEL2> {
public:
    static constexpr const char* kClassName = "SizedCarrier";
    /// maxPayloads of every SizedCarrier built from now on.
    static int nextMaxPayloads;

    SizedCarrier(ObjectHandle hVessel, int flightModel) : VesselWithHX(hVessel, flightModel) {
        Holdrix::SetMaximumPayloadsNumber(this, nextMaxPayloads);
    }

    void clbkLoadStateEx(FileHandle scn, void* status) override {
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line)) {
            if (!Holdrix::loadState(this, line)) {
                ParseScenarioLineEx(line, status);
            }
        }
    }

    static void Register() {
        headless::RegisterVesselClass(
            kClassName, [](ObjectHandle v, int model) -> VESSEL* { return new SizedCarrier(v, model); },
            [](VESSEL* v) { delete static_cast<SizedCarrier*>(v); });
    }
};

int SizedCarrier::nextMaxPayloads = 10;

VECTOR3 UnitVector(SeededRandom& random) {
    for (;;) {
        const VECTOR3 v{random.Uniform(-1, 1), random.Uniform(-1, 1), random.Uniform(-1, 1)};
        const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (n > 0.1 && n <= 1.0) {
            return VECTOR3{v.x / n, v.y / n, v.z / n};
        }
    }
}

/// A unit vector at right angles to the unit vector `d`.
VECTOR3 Perpendicular(SeededRandom& random, const VECTOR3& d) {
    for (;;) {
        const VECTOR3 u = UnitVector(random);
        VECTOR3 c{d.y * u.z - d.z * u.y, d.z * u.x - d.x * u.z, d.x * u.y - d.y * u.x};
        const double n = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        if (n > 0.1) {
            return VECTOR3{c.x / n, c.y / n, c.z / n};
        }
    }
}

double Coordinate(SeededRandom& random) {
    switch (random.Below(6)) {
    case 0:
        return 0.0;
    case 1:
        return random.OneIn(2) ? 999.99 : -999.99;
    default:
        return random.Uniform(-999.99, 999.99);
    }
}

/// A vessel name of 1 to 256 characters, one word without a colon.
std::string PayloadName(SeededRandom& random) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.+#()[]";
    std::size_t length = 0;
    switch (random.Below(4)) {
    case 0:
        length = 256;
        break;
    case 1:
        length = 1 + random.Below(8);
        break;
    default:
        length = 1 + random.Below(256);
        break;
    }
    std::string name;
    for (std::size_t i = 0; i < length; ++i) {
        name += kLetters[random.Below(sizeof kLetters - 1)];
    }
    return name;
}

/// Number of occupied slots among 0..maxPayloads-1.
int Occupied(VESSEL* carrier) { return Holdrix::GetPayloadsNumber(carrier); }

/// Builds the carrier of `seed` in the current universe: random slots, points,
/// turns and payload masses, then a jettison not started, just started, or
/// running with some payloads gone and its timer part-way to the next.
VESSEL* RandomCarrier(std::uint32_t seed) {
    SeededRandom random(seed);
    SizedCarrier::nextMaxPayloads = 1 + static_cast<int>(random.Below(100));
    const int maxPayloads = SizedCarrier::nextMaxPayloads;
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Carrier";
    vesselSpec.className = SizedCarrier::kClassName;
    vesselSpec.emptyMass = 500.0;
    VESSEL* carrier = oapiGetVesselInterface(headless::CreateVessel(vesselSpec));

    const int most = random.OneIn(20) ? maxPayloads : std::min(maxPayloads, 10);
    const int count = static_cast<int>(random.Below(static_cast<std::uint32_t>(most) + 1));
    std::set<std::string> names{"Carrier"};
    std::set<int> used;
    while (static_cast<int>(used.size()) < count) {
        const int slot = static_cast<int>(random.Below(static_cast<std::uint32_t>(maxPayloads)));
        if (!used.insert(slot).second) {
            continue;
        }
        const VECTOR3 pos{Coordinate(random), Coordinate(random), Coordinate(random)};
        const VECTOR3 dir = UnitVector(random);
        const VECTOR3 rot = Perpendicular(random, dir);
        const bool pointFirst = random.OneIn(2);
        if (pointFirst) {
            Holdrix::SetSlotAttachmentParams(carrier, slot, pos, dir, rot);
        }
        std::string name = PayloadName(random);
        while (!names.insert(name).second) {
            name = PayloadName(random);
        }
        headless::VesselSpec payload;
        payload.name = name;
        payload.emptyMass = random.Uniform(1.0, 5000.0);
        EXPECT_TRUE(Holdrix::AttachPayloadToSlot(carrier, headless::CreateVessel(payload), slot)) << slot;
        if (!pointFirst) {
            Holdrix::SetSlotAttachmentParams(carrier, slot, pos, dir, rot);
        }
        if (!random.OneIn(4)) {
            // Now and then beyond +-pi: applied as given.
            const double limit = random.OneIn(8) ? 4.0 : 3.14159265358979;
            Holdrix::SetSlotRotationAngles(carrier, slot, random.Uniform(-limit, limit),
                                           random.Uniform(-limit, limit), random.Uniform(-limit, limit));
        }
    }

    // Step lengths and intervals in eighths of a second: the timer's sums
    // stay exact and so does the number the host writes for them.
    const double dt = 0.125 * (1 + random.Below(4));
    Holdrix::SetDetachInterval(carrier, 0.125 * (2 + random.Below(24)));
    const double interval = Holdrix::GetDetachInterval(carrier);
    for (int step = static_cast<int>(random.Below(3)); step > 0; --step) {
        headless::Step(dt);
    }
    switch (random.Below(3)) {
    case 0:
        break;  // not started
    case 1:
        Holdrix::BeginDetachPayloads(carrier);
        break;
    default: {
        Holdrix::BeginDetachPayloads(carrier);
        const int before = Occupied(carrier);
        const int released = before > 1 ? 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(before - 1))) : 1;
        while (Holdrix::IsInJettison(carrier) && before - Occupied(carrier) < released) {
            headless::Step(dt);
        }
        const int partWay = static_cast<int>(random.Below(static_cast<std::uint32_t>(interval / dt)));
        for (int step = 0; step < partWay && Holdrix::IsInJettison(carrier); ++step) {
            headless::Step(dt);
        }
        break;
    }
    }
    return carrier;
}

/// What a carrier's saved lines must reproduce: the occupied slots and the
/// jettison fields.
struct SavedCarrier {
    struct Slot {
        int index;
        std::string name;
        VECTOR3 pos, childDir, childRot;
    };
    std::vector<Slot> slots;
    bool inJettison;
    bool jettisonReleased;
    double jettisonTimer;
};

SavedCarrier WhatIsSaved(const holdrix::ManagerRecord& r) {
    SavedCarrier saved{{}, r.inJettison, r.jettisonReleased, r.jettisonTimer};
    for (int i = 0; i < r.maxPayloads; ++i) {
        const holdrix::PayloadSlot& s = r.slots[i];
        if (s.payload != nullptr) {
            saved.slots.push_back({i, s.payloadName, s.pos, s.childDir, s.childRot});
        }
    }
    return saved;
}

class CarrierRoundTripTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        SizedCarrier::Register();
    }

    /// Saves the carrier of `seed`, loads the scenario into a fresh host and
    /// compares the loaded carrier's slots and jettison with the saved ones.
    void RoundTrip(std::uint32_t seed) {
        headless::Reset();
        VESSEL* carrier = RandomCarrier(seed);
        ASSERT_FALSE(HasFailure());
        const SavedCarrier saved = WhatIsSaved(*holdrix::FindRecord(carrier));
        const std::string scenario = headless::SaveScenario();

        std::string error;
        ASSERT_TRUE(headless::LoadScenario(scenario, &error)) << error;
        VESSEL* loaded = oapiGetVesselInterface(oapiGetVesselByName("Carrier"));
        ASSERT_NE(loaded, nullptr);
        const holdrix::ManagerRecord* record = holdrix::FindRecord(loaded);
        ASSERT_NE(record, nullptr);

        EXPECT_EQ(record->inJettison, saved.inJettison);
        EXPECT_EQ(record->jettisonReleased, saved.jettisonReleased);
        EXPECT_EQ(record->jettisonTimer, saved.jettisonTimer);
        EXPECT_EQ(record->loadedSlots, static_cast<int>(saved.slots.size()));
        std::size_t next = 0;
        for (int i = 0; i < record->maxPayloads; ++i) {
            const holdrix::PayloadSlot& s = record->slots[i];
            if (next == saved.slots.size() || saved.slots[next].index != i) {
                EXPECT_STREQ(s.payloadName, "") << "slot " << i << " was empty";
                EXPECT_EQ(s.parentAttachment, nullptr) << "slot " << i << " was empty";
                continue;
            }
            const SavedCarrier::Slot& want = saved.slots[next++];
            EXPECT_EQ(s.payloadName, want.name) << "slot " << i;
            EXPECT_NE(s.parentAttachment, nullptr) << "slot " << i;
            EXPECT_TRUE(VectorNear(want.pos, s.pos, kPositionTolerance)) << "slot " << i << " pos";
            EXPECT_TRUE(VectorNear(want.childDir, s.childDir, kVectorTolerance)) << "slot " << i << " childDir";
            EXPECT_TRUE(VectorNear(want.childRot, s.childRot, kVectorTolerance)) << "slot " << i << " childRot";
            // The carrier point stands where the line put it.
            VECTOR3 pos{}, dir{}, rot{};
            loaded->GetAttachmentParams(s.parentAttachment, pos, dir, rot);
            EXPECT_TRUE(VectorNear(s.pos, pos, 0.0)) << "slot " << i << " point";
        }
        EXPECT_EQ(next, saved.slots.size());
    }
};

TEST_F(CarrierRoundTripTest, RandomCarriersComeBackFromTheirScenario) {
    for (std::uint32_t seed = 0; seed < kCases; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RoundTrip(seed);
        if (HasFailure()) {
            break;
        }
    }
}

TEST_F(CarrierRoundTripTest, TheCasesReachEveryJettisonStateAndSlotRange) {
    // The round trip above covers what it claims: jettisons in each state,
    // high slot numbers, full carriers and names of the longest length.
    int idle = 0, starting = 0, releasingPartWay = 0, highSlot = 0, longest = 0, turned = 0;
    for (std::uint32_t seed = 0; seed < kCases; seed += 5) {
        headless::Reset();
        const holdrix::ManagerRecord& record = *holdrix::FindRecord(RandomCarrier(seed));
        const SavedCarrier saved = WhatIsSaved(record);
        idle += !saved.inJettison ? 1 : 0;
        starting += saved.inJettison && !saved.jettisonReleased ? 1 : 0;
        releasingPartWay += saved.jettisonReleased && saved.jettisonTimer > 0.0 ? 1 : 0;
        for (const SavedCarrier::Slot& s : saved.slots) {
            highSlot += s.index >= 50 ? 1 : 0;
            longest += s.name.size() == 256 ? 1 : 0;
            turned += record.slots[s.index].rotationAngles.x != holdrix::kNoAngles ? 1 : 0;
        }
    }
    EXPECT_GT(idle, 10);
    EXPECT_GT(starting, 10);
    EXPECT_GT(releasingPartWay, 10);
    EXPECT_GT(highSlot, 10);
    EXPECT_GT(longest, 10);
    EXPECT_GT(turned, 10);
}

}  // namespace
