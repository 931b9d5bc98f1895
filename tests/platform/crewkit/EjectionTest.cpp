// Members leaving on foot: the crew vessel, where it stands, the record it
// reads, the slot order and mass, and every refusal.
#include "CrewKitFixture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using Ejection = CrewKitFixture;
using Result = CrewKit::EjectResult;

/// 90 degrees about z.
constexpr MATRIX3 kQuarterTurnZ{0, -1, 0, 1, 0, 0, 0, 0, 1};
constexpr VECTOR3 kShipPos{7.0e6, 100.0, -50.0};

::testing::AssertionResult MatrixNear(const MATRIX3& expected, const MATRIX3& actual) {
    const double e[9] = {expected.m11, expected.m12, expected.m13, expected.m21, expected.m22,
                         expected.m23, expected.m31, expected.m32, expected.m33};
    const double a[9] = {actual.m11, actual.m12, actual.m13, actual.m21, actual.m22,
                         actual.m23, actual.m31, actual.m32, actual.m33};
    for (int i = 0; i < 9; ++i) {
        // Written as a negated <= so that a NaN, which compares false with everything, counts as a
        // mismatch instead of slipping through a plain > test.
        if (!(std::fabs(e[i] - a[i]) <= 1e-9)) {
            return ::testing::AssertionFailure() << "element " << i << ": expected " << e[i] << ", got " << a[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Ejection, OnFootMemberStandsAtTheEvaPointTurnedByTheEvaAngles) {
    // MakeShip's vessel already carries Bram Tolley, function Capt, aged 41, pulse 65, weight 74;
    // the tests lean on this without adding the member themselves.
    CrewShip* ship = MakeShip("Ship", kShipPos);
    headless::SetRotation(ship->GetHandle(), kQuarterTurnZ);

    EXPECT_EQ(Result::OnFoot, ship->crew.EjectMember("Bram Tolley"));

    ObjectHandle walker = oapiGetVesselByName("UMmu_Capt-Bram_Tolley");
    ASSERT_NE(nullptr, walker);
    EXPECT_STREQ("UMmu", Vessel(walker)->GetClassName());
    VECTOR3 pos{0, 0, 0};
    Vessel(walker)->GetGlobalPos(pos);
    // The quarter turn maps the airlock's standing point (2, 0, 1) in the ship's frame to (0, 2,
    // 1), hence +2 on y, +1 on z and no change on x.
    EXPECT_TRUE(VectorNear(VECTOR3{kShipPos.x, kShipPos.y + 2.0, kShipPos.z + 1.0}, pos, 1e-6));
    MATRIX3 rotation{};
    Vessel(walker)->GetRotationMatrix(rotation);
    // The ship's turn, then 90 degrees about the ship's y axis.
    EXPECT_TRUE(MatrixNear(MATRIX3{0, -1, 0, 0, 0, 1, -1, 0, 0}, rotation));
    // The add-on's vessel read who it is from the record.
    CrewWalker* stand = CrewWalker::Of(walker);
    ASSERT_NE(nullptr, stand);
    EXPECT_TRUE(stand->recordRead);
    EXPECT_EQ("UMmu_Capt-Bram_Tolley", stand->recordName);
    EXPECT_EQ(41, stand->recordAge);
    EXPECT_EQ(65, stand->recordPulse);
    EXPECT_EQ(74, stand->recordWeight);

    EXPECT_EQ(0, ship->crew.MemberCount());
    EXPECT_DOUBLE_EQ(1000.0, ship->GetEmptyMass());
    EXPECT_DOUBLE_EQ(4.0, Params(ship->GetHandle(), AirlockPoint(ship->GetHandle())).rot.z);
}

TEST_F(Ejection, NameIsLookedUpInAnyCase) {
    CrewShip* ship = MakeShip("Ship");
    ASSERT_TRUE(ship->crew.AddMember("Ann Lee", 30, 70, 60.0, ""));
    EXPECT_EQ(Result::OnFoot, ship->crew.EjectMember("aNN lEE"));
    EXPECT_NE(nullptr, oapiGetVesselByName("UMmu_Ann_Lee"));
    EXPECT_EQ(std::vector<std::string>{"Bram Tolley"}, Names(ship->crew));
}

// Of slot 0 Bram Tolley, 1 Ann Lee and 2 Jo Ko, slot 0 is freed and Jo Ko fills it, while Ann Lee
// stays at 1. Code that keeps slot numbers across an ejection must allow for this. The mass ends
// at 1000 + 60 + 90 = 1150.
TEST_F(Ejection, LastMemberMovesIntoTheFreedSlot) {
    CrewShip* ship = MakeShip("Ship");
    ASSERT_TRUE(ship->crew.AddMember("Ann Lee", 30, 70, 60.0, "Doc"));
    ASSERT_TRUE(ship->crew.AddMember("Jo Ko", 25, 80, 90.0, ""));
    // The member's own text is a valid argument, although its slot changes.
    EXPECT_EQ(Result::OnFoot, ship->crew.EjectMember(ship->crew.MemberName(0)));
    EXPECT_EQ((std::vector<std::string>{"Jo Ko", "Ann Lee"}), Names(ship->crew));
    EXPECT_DOUBLE_EQ(1150.0, ship->GetEmptyMass());
}

enum class Before { Nothing, EmptyCrew, DoorClosed };

struct RefusalCase {
    const char* what;
    const char* name;
    Before before;
    Result result;
};

class EjectionRefusals : public CrewKitFixture, public ::testing::WithParamInterface<RefusalCase> {};

// 39 characters is the longest name that is looked up, and 40 is already refused as BadName. Both
// strings sit at namespace scope above the case table, because the table keeps their c_str()
// pointers and needs them built first and alive for the whole run.
const std::string k39(39, 'a');
const std::string k40(40, 'a');

TEST_P(EjectionRefusals, NothingLeaves) {
    const RefusalCase& c = GetParam();
    CrewShip* ship = MakeShip("Ship");
    if (c.before == Before::EmptyCrew) {
        // This ejection makes a vessel of its own, so the snapshot below must come after it.
        ASSERT_EQ(Result::OnFoot, ship->crew.EjectMember("Bram Tolley"));
    } else if (c.before == Before::DoorClosed) {
        SetDoor(*ship, 0);
    }
    const std::vector<std::string> vessels = VesselNames();
    const int members = ship->crew.MemberCount();
    const double mass = ship->GetEmptyMass();

    EXPECT_EQ(c.result, ship->crew.EjectMember(c.name));
    EXPECT_EQ(vessels, VesselNames());
    EXPECT_EQ(members, ship->crew.MemberCount());
    EXPECT_DOUBLE_EQ(mass, ship->GetEmptyMass());
}

// Null is a BadName, but the empty string is merely NotAboard. The last two rows use a name that
// is aboard at the start, so the refusal can come just from the emptied crew or the closed door.
const RefusalCase kRefusalCases[] = {
    {"null", nullptr, Before::Nothing, Result::BadName},
    {"40 characters", k40.c_str(), Before::Nothing, Result::BadName},
    {"39 characters", k39.c_str(), Before::Nothing, Result::NotAboard},
    {"not aboard", "Nobody", Before::Nothing, Result::NotAboard},
    {"empty", "", Before::Nothing, Result::NotAboard},
    {"empty crew", "Bram Tolley", Before::EmptyCrew, Result::NoCrew},
    {"door closed", "Bram Tolley", Before::DoorClosed, Result::DoorClosed},
};
INSTANTIATE_TEST_SUITE_P(Cases, EjectionRefusals, ::testing::ValuesIn(kRefusalCases));

TEST_F(Ejection, MemberWhoseVesselCannotBeCreatedStaysAboard) {
    CrewShip* ship = MakeShip("Ship");
    // Occupies the name the member's vessel would get, built from function, dash and name with the
    // space as an underscore, so the host cannot create it.
    MakeVessel("UMmu_Capt-Bram_Tolley");
    EXPECT_EQ(Result::NotCreated, ship->crew.EjectMember("Bram Tolley"));
    EXPECT_EQ(std::vector<std::string>{"Bram Tolley"}, Names(ship->crew));
    EXPECT_DOUBLE_EQ(1074.0, ship->GetEmptyMass());
    EXPECT_EQ((std::vector<std::string>{"Ship", "UMmu_Capt-Bram_Tolley"}), VesselNames());
}

TEST_F(Ejection, MemberWhoseRecordCannotBeWrittenStaysAboard) {
    CrewShip* ship = MakeShip("Ship");
    std::error_code error;
    // Without the config folder the record cannot be written. The error_code overload reports a
    // failed removal instead of throwing.
    std::filesystem::remove_all(WorkingFolder::NativeName("config"), error);
    EXPECT_EQ(Result::RecordNotWritten, ship->crew.EjectMember("Bram Tolley"));
    EXPECT_EQ(1, ship->crew.MemberCount());
    EXPECT_EQ(std::vector<std::string>{"Ship"}, VesselNames());
}

/// A little-endian int of the record.
int RecordInt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    // The bytes are widened to unsigned before the shift, since moving a byte of 128 or more up by
    // 24 would overflow a signed int. The caller must make sure that offset + 3 lies inside the
    // data.
    return static_cast<int>(static_cast<std::uint32_t>(bytes[offset]) |
                            static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

struct RecordCase {
    int age;
    int pulse;
    double weight;
    int recordAge;
    int recordPulse;
    int recordWeight;
};

class OnFootRecord : public CrewKitFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(OnFootRecord, HoldsTheMemberInItsLayout) {
    const RecordCase& c = GetParam();
    CrewShip* ship = MakeShip("Ship");
    ASSERT_TRUE(ship->crew.AddMember("Ann Lee", c.age, c.pulse, c.weight, ""));
    ASSERT_EQ(Result::OnFoot, ship->crew.EjectMember("Ann Lee"));

    const std::vector<unsigned char> bytes = WorkingFolder::ReadFile("config\\UMmutmp.cfg");
    // Two texts of 40 bytes and six ints of 4 make 40 + 40 + 24 = 104. The ints therefore start at
    // 80, and this size check guards the reads below.
    ASSERT_EQ(104U, bytes.size());
    const std::string name(reinterpret_cast<const char*>(bytes.data()), 40);
    EXPECT_EQ(std::string("UMmu_Ann_Lee") + std::string(28, '\0'), name);
    const std::string text(reinterpret_cast<const char*>(bytes.data()) + 40, 40);
    EXPECT_EQ(std::string("UMmu\\UMMu") + std::string(31, '\0'), text);
    EXPECT_EQ(c.recordAge, RecordInt(bytes, 80));
    EXPECT_EQ(c.recordPulse, RecordInt(bytes, 84));
    EXPECT_EQ(100, RecordInt(bytes, 88));
    EXPECT_EQ(c.recordWeight, RecordInt(bytes, 92));
    EXPECT_EQ(0, RecordInt(bytes, 96));
    EXPECT_EQ(0, RecordInt(bytes, 100));
}

// An age up to 120 and a pulse up to 140 are written as they are; 121 and 141 are replaced by 41
// and 60, not cut to the limit. The weight loses its fraction: 80.9 gives 80 and 299.99 gives 299.
const RecordCase kRecordCases[] = {
    {30, 70, 60.0, 30, 70, 60},
    {120, 140, 80.9, 120, 140, 80},
    {121, 141, 299.99, 41, 60, 299},
    {140, 180, 5.0, 41, 60, 5},
    {1, 0, 300.0, 1, 0, 300},
};
INSTANTIATE_TEST_SUITE_P(Cases, OnFootRecord, ::testing::ValuesIn(kRecordCases));

}  // namespace
