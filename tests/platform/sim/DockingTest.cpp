// Docking ports joined between vessels: the answers of Dock, the status
// both vessels show, the placement on docking and the release.
#include "SimFixture.h"

namespace {

// Two vessels 50 apart along x. The first has a port at each end of its z axis, and the second has
// one port set off its centre line, so a placement that ignored a port's offset would show up in
// the results.
class Docking : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        first = MakeVessel("First", 100.0, VECTOR3{0.0, 0.0, 0.0});
        second = MakeVessel("Second", 100.0, VECTOR3{50.0, 0.0, 0.0});
        // The arguments are the port's position, its direction and its rotation reference, in the
        // vessel's own frame. Ports are numbered in order of creation, so this one is index 0 and
        // the next one index 1, which the tests use as the free port.
        firstPort = Vessel(first)->CreateDock(VECTOR3{0, 0, 5}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0});
        Vessel(first)->CreateDock(VECTOR3{0, 0, -5}, VECTOR3{0, 0, -1}, VECTOR3{0, 1, 0});
        secondPort = Vessel(second)->CreateDock(VECTOR3{1, 0, 2}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0});
    }

    ObjectHandle first = nullptr;
    ObjectHandle second = nullptr;
    DockHandle firstPort = nullptr;
    DockHandle secondPort = nullptr;
};

TEST_F(Docking, PortsAreCountedAndFoundFromZero) {
    EXPECT_EQ(2U, Vessel(first)->DockCount());
    EXPECT_EQ(firstPort, Vessel(first)->GetDockHandle(0));
    EXPECT_NE(nullptr, Vessel(first)->GetDockHandle(1));
    // Two ports make 2 the first index past the end, which gives null.
    EXPECT_EQ(nullptr, Vessel(first)->GetDockHandle(2));
    EXPECT_EQ(0U, Vessel(first)->DockingStatus(0));
    EXPECT_EQ(nullptr, Vessel(first)->GetDockStatus(firstPort));
}

TEST_F(Docking, DockShowsOnBothVessels) {
    ASSERT_EQ(0, Vessel(first)->Dock(second, 0, 0, 0));
    EXPECT_EQ(second, Vessel(first)->GetDockStatus(firstPort));
    EXPECT_EQ(first, Vessel(second)->GetDockStatus(secondPort));
    // DockingStatus takes a port index and answers 0 or 1, while GetDockStatus takes a port handle
    // and answers the vessel docked there.
    EXPECT_EQ(1U, Vessel(first)->DockingStatus(0));
    EXPECT_EQ(0U, Vessel(first)->DockingStatus(1));
    EXPECT_EQ(1U, Vessel(second)->DockingStatus(0));
    // Another vessel's port is no port of this one.
    EXPECT_EQ(nullptr, Vessel(first)->GetDockStatus(secondPort));
    // Mode 0 moves nobody.
    VECTOR3 pos{0, 0, 0};
    Vessel(second)->GetGlobalPos(pos);
    EXPECT_TRUE(VectorNear(VECTOR3{50.0, 0.0, 0.0}, pos));
}

TEST_F(Docking, RefusalsChangeNothing) {
    ObjectHandle third = MakeVessel("Third", 100.0, VECTOR3{-50.0, 0.0, 0.0});
    Vessel(third)->CreateDock(VECTOR3{0, 0, 1}, VECTOR3{0, 0, 1}, VECTOR3{0, 1, 0});
    ASSERT_EQ(0, Vessel(first)->Dock(second, 0, 0, 0));
    // The target is judged before its port. Docking the first vessel to itself names its port 0,
    // which is in use, and docking it again to the second names that vessel's occupied port 0, yet
    // both answer 3 and not 2.
    struct {
        ObjectHandle vessel;
        ObjectHandle target;
        UINT port;
        UINT targetPort;
        int result;
    } const cases[] = {
        {first, third, 0, 0, 1},   // own port in use
        {first, third, 2, 0, 1},   // no such port
        {third, second, 0, 0, 2},  // target's port in use
        {third, first, 0, 5, 2},   // target has no such port
        {first, first, 1, 0, 3},   // itself
        {first, nullptr, 1, 0, 3},
        {first, second, 1, 0, 3},  // already docked to it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, Vessel(c.vessel)->Dock(c.target, c.port, c.targetPort, 0));
    }
    EXPECT_EQ(0U, Vessel(third)->DockingStatus(0));
    EXPECT_EQ(0U, Vessel(first)->DockingStatus(1));
    EXPECT_EQ(second, Vessel(first)->GetDockStatus(firstPort));
}

TEST_F(Docking, ModeOneBringsTheTargetsPortOntoThisOne) {
    ASSERT_EQ(0, Vessel(first)->Dock(second, 0, 0, 1));
    // Directions opposed, rotation references equal: the second vessel is
    // turned half about y, its port at (0, 0, 5) of the first.
    MATRIX3 rotation{};
    Vessel(second)->GetRotationMatrix(rotation);
    EXPECT_TRUE(MatrixNear(MATRIX3{-1, 0, 0, 0, 1, 0, 0, 0, -1}, rotation));
    VECTOR3 port{0, 0, 0};
    // The half turn carries (1, 0, 2) to (-1, 0, -2), so the second vessel's origin has to end up
    // at (1, 0, 7) for its port to meet (0, 0, 5).
    Vessel(second)->Local2Global(VECTOR3{1, 0, 2}, port);
    EXPECT_TRUE(VectorNear(VECTOR3{0.0, 0.0, 5.0}, port));
}

TEST_F(Docking, ModeTwoMovesThisVesselInstead) {
    ASSERT_EQ(0, Vessel(first)->Dock(second, 0, 0, 2));
    VECTOR3 port{0, 0, 0};
    Vessel(first)->Local2Global(VECTOR3{0, 0, 5}, port);
    // The second vessel stays at (50, 0, 0) unturned, so its port lies at (50 + 1, 0, 0 + 2).
    EXPECT_TRUE(VectorNear(VECTOR3{51.0, 0.0, 2.0}, port));
}

TEST_F(Docking, UndockFreesBothPorts) {
    ASSERT_EQ(0, Vessel(first)->Dock(second, 0, 0, 0));
    EXPECT_FALSE(Vessel(first)->Undock(1));
    // Releasing from the second vessel's side has to clear the first vessel's port too, which is
    // why the last Undock finds nothing to release.
    EXPECT_TRUE(Vessel(second)->Undock(0));
    EXPECT_EQ(nullptr, Vessel(first)->GetDockStatus(firstPort));
    EXPECT_EQ(nullptr, Vessel(second)->GetDockStatus(secondPort));
    EXPECT_FALSE(Vessel(first)->Undock(0));
}

TEST_F(Docking, DeletedVesselLeavesItsPeerFree) {
    ASSERT_EQ(0, Vessel(first)->Dock(second, 0, 0, 0));
    ASSERT_TRUE(oapiDeleteVessel(second));
    // Only the first vessel's handles may be used from here on. Its port must not keep pointing at
    // the deleted peer.
    EXPECT_EQ(nullptr, Vessel(first)->GetDockStatus(firstPort));
    EXPECT_EQ(0U, Vessel(first)->DockingStatus(0));
}

}  // namespace
