/*
 * Checks the quantities and lookups that the host keeps for vessels and bodies: mass, size,
 * nearest surface, frame conversion, and names and indices. Most tests build vessels through the
 * fixture, change one thing and read it back, often both through the vessel's interface and
 * through the global functions, which must agree. Deletion and Reset are checked for what they
 * leave behind.
 */
#include "SimFixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using MassAndFrames = SimFixture;

TEST_F(MassAndFrames, MassIsEmptyMassPlusAllPropellant) {
    ObjectHandle ship = MakeVessel("Ship", 1000.0);
    VESSEL* v = Vessel(ship);
    PropellantHandle full = v->CreatePropellantResource(300.0);
    // The optional second argument is the amount held at the start; without it a tank is full. The
    // mass is thus 1000 + 300 + 50 = 1350.
    PropellantHandle partial = v->CreatePropellantResource(200.0, 50.0);
    EXPECT_DOUBLE_EQ(300.0, v->GetPropellantMass(full));
    EXPECT_DOUBLE_EQ(1350.0, v->GetMass());
    EXPECT_DOUBLE_EQ(1350.0, oapiGetMass(ship));
    EXPECT_DOUBLE_EQ(1000.0, oapiGetEmptyMass(ship));

    v->SetPropellantMass(partial, 120.0);
    oapiSetEmptyMass(ship, 900.0);
    EXPECT_DOUBLE_EQ(900.0, v->GetEmptyMass());
    // 900 empty plus 300 and 120 of propellant.
    EXPECT_DOUBLE_EQ(1320.0, oapiGetMass(ship));
}

TEST_F(MassAndFrames, BodiesReportTheirMassAndRadius) {
    ObjectHandle earth = oapiGetGbodyByName("Earth");
    ObjectHandle moon = oapiGetGbodyByIndex(1);
    ASSERT_EQ(2U, oapiGetGbodyCount());
    ASSERT_EQ(earth, oapiGetGbodyByIndex(0));
    // The simulator's own figures.
    EXPECT_DOUBLE_EQ(5.973698968e24, oapiGetMass(earth));
    EXPECT_DOUBLE_EQ(6.37101e6, oapiGetSize(earth));
    EXPECT_DOUBLE_EQ(7.347673176382784e22, oapiGetMass(moon));
    EXPECT_DOUBLE_EQ(1.738e6, oapiGetSize(moon));
    // The Moon counts as a planet too; there is no separate type for it here.
    EXPECT_EQ(OBJTP_PLANET, oapiGetObjectType(moon));
    EXPECT_EQ(nullptr, oapiGetVesselInterface(earth));
    EXPECT_EQ(nullptr, oapiGetVesselInterface(nullptr));
}

TEST_F(MassAndFrames, SurfaceReferenceIsTheClosestSurfaceUnlessFixed) {
    ObjectHandle nearEarth = MakeVessel("NearEarth", 100.0, VECTOR3{7.0e6, 0.0, 0.0});
    // With the Moon's centre at x = 3.844e8, this vessel is 4.4e6 from it and about 2.66e6 above
    // its surface, far closer than to the Earth.
    ObjectHandle nearMoon = MakeVessel("NearMoon", 100.0, VECTOR3{3.8e8, 0.0, 0.0});
    EXPECT_EQ(oapiGetGbodyByName("Earth"), Vessel(nearEarth)->GetSurfaceRef());
    EXPECT_EQ(oapiGetGbodyByName("Moon"), Vessel(nearMoon)->GetSurfaceRef());
    // Fixing the reference to null means having none; it does not bring back the search for the
    // closest surface.
    headless::SetSurfaceRef(nearMoon, nullptr);
    EXPECT_EQ(nullptr, Vessel(nearMoon)->GetSurfaceRef());
    headless::RemoveBodies();
    EXPECT_EQ(nullptr, Vessel(nearEarth)->GetSurfaceRef());
}

TEST_F(MassAndFrames, LocalAndGlobalPointsConvertBothWays) {
    ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{10.0, 20.0, 30.0});
    // 90 degrees about global z: vessel x points along global y.
    headless::SetRotation(ship, MATRIX3{0, -1, 0, 1, 0, 0, 0, 0, 1});
    VESSEL* v = Vessel(ship);
    VECTOR3 global{};
    v->Local2Global(VECTOR3{1.0, 2.0, 3.0}, global);
    // The turn takes (1, 2, 3) to (-2, 1, 3), and adding the vessel's position (10, 20, 30) gives
    // (8, 21, 33).
    EXPECT_TRUE(VectorNear(VECTOR3{8.0, 21.0, 33.0}, global));
    VECTOR3 local{};
    v->Global2Local(global, local);
    EXPECT_TRUE(VectorNear(VECTOR3{1.0, 2.0, 3.0}, local));
    VECTOR3 direction{};
    // GlobalRot only turns a direction; the vessel's position is not added.
    v->GlobalRot(VECTOR3{1.0, 0.0, 0.0}, direction);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 1.0, 0.0}, direction));
}

TEST_F(MassAndFrames, ObjectNameIsCutToTheBufferAndNeverOverflows) {
    ObjectHandle ship = MakeVessel("Discovery");
    struct Case {
        int size;
        const char* expected;
    };
    // The size includes the terminator: 10 just holds the nine letters of the name, 9 leaves room
    // for eight, and 1 for the terminator alone.
    const Case cases[] = {{64, "Discovery"}, {10, "Discovery"}, {9, "Discover"}, {4, "Dis"}, {1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[80];
        // The filler makes a write past the given size visible. The largest size is 64, so the
        // byte checked after it still lies inside the buffer.
        std::memset(buffer, '#', sizeof buffer);
        oapiGetObjectName(ship, buffer, c.size);
        EXPECT_STREQ(c.expected, buffer);
        EXPECT_EQ('#', buffer[c.size]);
    }
    char untouched[4] = "abc";
    // With a size of zero or less not even a terminator may be written.
    oapiGetObjectName(ship, untouched, 0);
    oapiGetObjectName(ship, untouched, -5);
    EXPECT_STREQ("abc", untouched);
}

TEST_F(MassAndFrames, VesselsAreFoundByIndexAndNameInCreationOrder) {
    ObjectHandle a = MakeVessel("A");
    ObjectHandle b = MakeVessel("B");
    // A name already taken gives null, and the failed attempt uses up no index.
    EXPECT_EQ(nullptr, MakeVessel("A"));
    ASSERT_EQ(2U, oapiGetVesselCount());
    EXPECT_EQ(a, oapiGetVesselByIndex(0));
    EXPECT_EQ(b, oapiGetVesselByIndex(1));
    EXPECT_EQ(nullptr, oapiGetVesselByIndex(2));
    EXPECT_EQ(b, oapiGetVesselByName("B"));
    EXPECT_EQ(nullptr, oapiGetVesselByName("C"));
    EXPECT_EQ(a, Vessel(a)->GetHandle());
    EXPECT_STREQ("B", Vessel(b)->GetName());
}

// Names compare without regard to case, as the simulator's do: a name in
// another case finds the vessel and cannot be taken again.
TEST_F(MassAndFrames, VesselNamesIgnoreCase) {
    ObjectHandle hauler = MakeVessel("Hauler-1");
    EXPECT_EQ(hauler, oapiGetVesselByName("hAULER-1"));
    EXPECT_EQ(hauler, oapiGetObjectByName("HAULER-1"));
    EXPECT_EQ(nullptr, MakeVessel("hauler-1"));
    // Only the whole name matches, not the beginning of one.
    EXPECT_EQ(nullptr, oapiGetVesselByName("Hauler-"));
    EXPECT_EQ(1U, oapiGetVesselCount());
}

// Deleting vessels anywhere in the list, many at a time, keeps the others in
// creation order by index and by name, and frees the names that went.
TEST_F(MassAndFrames, DeletedVesselsLeaveOrderAndNamesIntact) {
    constexpr int kShips = 40;
    std::vector<ObjectHandle> ships;
    for (int i = 0; i < kShips; ++i) {
        ships.push_back(MakeVessel("S" + std::to_string(i)));
    }
    std::vector<ObjectHandle> kept;
    for (int i = 0; i < kShips; ++i) {
        // The last one, the first ones and most of the rest go.
        if (i == kShips - 1 || i < 3 || i % 4 != 1) {
            ASSERT_TRUE(headless::DeleteVessel(ships[static_cast<std::size_t>(i)]));
            EXPECT_EQ(nullptr, oapiGetVesselByName(("S" + std::to_string(i)).c_str()));
        } else {
            kept.push_back(ships[static_cast<std::size_t>(i)]);
        }
    }
    // The freed name can be used again, but the new vessel goes to the end of the order and not to
    // the old S0's place.
    ObjectHandle added = MakeVessel("S0");
    ASSERT_NE(nullptr, added);
    kept.push_back(added);
    ASSERT_EQ(kept.size(), oapiGetVesselCount());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i], oapiGetVesselByIndex(static_cast<int>(i)));
        EXPECT_EQ(kept[i], oapiGetVesselByName(Vessel(kept[i])->GetName()));
    }
    headless::Reset();
    EXPECT_EQ(0U, oapiGetVesselCount());
    // S5 was among the vessels kept, so its name goes only with the reset.
    EXPECT_EQ(nullptr, oapiGetVesselByName("S5"));
}

TEST_F(MassAndFrames, DebugStringIsWritableAndClearedByReset) {
    char* text = oapiDebugString();
    // Writes straight into the buffer the host hands out, and the next call has to show the same
    // text.
    std::snprintf(text, 256, "%s", "crew kit: no seat");
    EXPECT_STREQ("crew kit: no seat", oapiDebugString());
    headless::Reset();
    EXPECT_STREQ("", oapiDebugString());
}

}  // namespace
