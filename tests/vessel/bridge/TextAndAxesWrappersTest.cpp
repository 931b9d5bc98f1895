// The text wrappers (the debug line, the class name) and the axes of bodies
// and of the global frame.
#include "HeadlessServices.h"
#include "WrapperFixture.h"

#include <cmath>
#include <cstring>
#include <string>

namespace bridge_test {
namespace {

using namespace tarnhull;

using TextWrappers = WrapperFixture;
using AxesWrappers = WrapperFixture;

constexpr double kPi = 3.14159265358979323846;

// The result is the number of characters copied, at most one less than the size of the line so
// that the terminator fits. An empty text clears the line; for null only the result 0 is checked.
TEST_F(TextWrappers, DebugTextCopiesTheTextCutToTheDebugLine) {
    EXPECT_EQ(11, Bridge_DebugText("hello world"));
    EXPECT_STREQ("hello world", oapiDebugString());
    const std::string longText(300, 'd');
    EXPECT_EQ(DEBUGSTRING_SIZE - 1, Bridge_DebugText(longText.c_str()));
    EXPECT_EQ(longText.substr(0, DEBUGSTRING_SIZE - 1), std::string(oapiDebugString()));
    EXPECT_EQ(0, Bridge_DebugText(""));
    EXPECT_STREQ("", oapiDebugString());
    EXPECT_EQ(0, Bridge_DebugText(nullptr));
}

TEST_F(TextWrappers, ClassNameOf300CharactersGivesItsFirst254Terminated) {
    const std::string className(300, 'c');
    const ObjectHandle ship = MakeVessel("Ship", VECTOR3{7e6, 0, 0}, className);
    // The host itself keeps all 300 characters, so the cut seen below is the wrapper's doing.
    ASSERT_EQ(className, Vessel(ship)->GetClassName());
    // The buffer of 255 characters and a guard behind it.
    char buffer[kClassNameBufferSize + 8];
    // Filling with 'x' makes each byte the wrapper writes visible: the terminator belongs at index
    // 254, the last of the buffer, and the 8 guard bytes from 255 on must still be 'x'.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(buffer, Bridge_GetClassName(Vessel(ship), buffer));
    EXPECT_EQ(className.substr(0, 254), std::string(buffer));
    EXPECT_EQ('\0', buffer[254]);
    for (std::size_t i = kClassNameBufferSize; i < sizeof buffer; ++i) {
        EXPECT_EQ('x', buffer[i]) << "written beyond the buffer at " << i;
    }
}

// "Delta" takes indices 0 to 4, so everything from 5 to the end must be zero and not just the
// terminator. Nothing of the buffer's earlier content may remain.
TEST_F(TextWrappers, ShortClassNameClearsTheRestOfTheBuffer) {
    const ObjectHandle ship = MakeVessel("Ship", VECTOR3{7e6, 0, 0}, "Delta");
    char buffer[kClassNameBufferSize];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(buffer, Bridge_GetClassName(Vessel(ship), buffer));
    EXPECT_STREQ("Delta", buffer);
    for (std::size_t i = 5; i < sizeof buffer; ++i) {
        EXPECT_EQ('\0', buffer[i]) << i;
    }
}

TEST_F(TextWrappers, NullVesselGivesNullAndLeavesTheBuffer) {
    char buffer[kClassNameBufferSize];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(nullptr, Bridge_GetClassName(nullptr, buffer));
    EXPECT_EQ('x', buffer[0]);
}

// Three angles in radians and the axes expected from them in the global frame.
struct Rotation {
    const char* name;
    double obliquity, theta, rotation;
    VECTOR3 xAxis, zAxis, polarAxis;
};

// The turns build on each other. The rotation takes x to z and z to -x about the polar axis. The
// obliquity tips the polar axis from y to z and the z axis to -y. Theta then turns that result
// about the global y axis: x goes to z, the polar axis from z to -x, and the z axis at -y stays.
const Rotation kRotations[] = {
    {"all angles 0", 0.0, 0.0, 0.0, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"a quarter turn about the axis", 0.0, 0.0, kPi / 2, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {"the axis tilted a quarter turn", kPi / 2, 0.0, 0.0, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {"the tilt turned a quarter turn", kPi / 2, kPi / 2, 0.0, {0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
};

TEST_F(AxesWrappers, PlanetAxesFollowTheBodysObliquityThetaAndRotation) {
    const ObjectHandle earth = oapiGetGbodyByName("Earth");
    for (const Rotation& r : kRotations) {
        SCOPED_TRACE(r.name);
        headless::SetPlanetRotation(earth, r.obliquity, r.theta, r.rotation);
        VECTOR3 x{}, z{}, polar{};
        Bridge_GetPlanetAxes(earth, &x, &z, &polar);
        EXPECT_TRUE(VectorNear(r.xAxis, x, 1e-15));
        EXPECT_TRUE(VectorNear(r.zAxis, z, 1e-14));
        EXPECT_TRUE(VectorNear(r.polarAxis, polar, 1e-14));
    }
}

// The exact list of calls shows that each of the three angles is read once, in this order.
TEST_F(AxesWrappers, WithAllAnglesZeroTheXAxisIsExactAndTheOthersFallJustShort) {
    const ObjectHandle earth = oapiGetGbodyByName("Earth");
    headless::SetPlanetRotation(earth, 0.0, 0.0, 0.0);
    VECTOR3 x{}, z{}, polar{};
    Record();
    Bridge_GetPlanetAxes(earth, &x, &z, &polar);
    EXPECT_EQ((std::vector<std::string>{"oapiGetPlanetObliquity", "oapiGetPlanetTheta",
                                        "oapiGetPlanetCurrentRotation"}),
              CalledFunctions());
    EXPECT_EQ(1.0, x.x);
    EXPECT_EQ(0.0, x.y);
    EXPECT_EQ(0.0, x.z);
    // The quarter turn is 1.570796326794895, a little below pi/2.
    EXPECT_NE(0.0, z.x);
    // The cosine of that quarter turn is what it lacks to pi/2, about 1.6e-15. The double nearest
    // to pi/2 would give about 6e-17, which the margin rules out. The sine rounds to exactly 1,
    // hence the exact comparison of z.z and polar.y.
    EXPECT_NEAR(1.6e-15, z.x, 1e-16);
    EXPECT_EQ(1.0, z.z);
    EXPECT_NEAR(1.6e-15, polar.x, 1e-16);
    EXPECT_EQ(1.0, polar.y);
}

TEST_F(AxesWrappers, PlanetAxesLocalAreTheBodysAxesInTheVesselsFrame) {
    // The position lies off all three axes, so an axis turned into the vessel's frame as a point,
    // without taking the vessel's own position out again, would be wrong by millions of metres.
    const ObjectHandle ship = MakeVessel("Ship", VECTOR3{6.0e6, 2.0e6, 1.0e6});
    const double c = std::cos(0.7);
    const double s = std::sin(0.7);
    headless::SetRotation(ship, MATRIX3{1, 0, 0, 0, c, -s, 0, s, c});
    headless::SetPlanetRotation(oapiGetGbodyByName("Earth"), 0.4, 1.1, 2.3);
    VECTOR3 globalX{}, globalZ{}, globalPolar{};
    Bridge_GetPlanetAxes(oapiGetGbodyByName("Earth"), &globalX, &globalZ, &globalPolar);
    VECTOR3 x{}, z{}, polar{};
    Bridge_GetPlanetAxesLocal(Vessel(ship), &x, &z, &polar);
    // The vessel's frame is turned by the rotation alone: directions turn back.
    const auto toLocal = [&](const VECTOR3& g) {
        return VECTOR3{g.x, c * g.y + s * g.z, -s * g.y + c * g.z};
    };
    // Rounding of the position, some 1e6 m, in the sum.
    EXPECT_TRUE(VectorNear(toLocal(globalX), x, 1e-8));
    EXPECT_TRUE(VectorNear(toLocal(globalZ), z, 1e-8));
    EXPECT_TRUE(VectorNear(toLocal(globalPolar), polar, 1e-8));
}

TEST_F(AxesWrappers, PlanetAxesLocalWithoutASurfaceBodyAreZeros) {
    const ObjectHandle ship = MakeVessel("Ship");
    headless::RemoveBodies();
    // Filled with ones, so that zeros afterwards prove the wrapper wrote them. The vessel was made
    // before the bodies were removed.
    VECTOR3 x{1, 1, 1}, z{1, 1, 1}, polar{1, 1, 1};
    Bridge_GetPlanetAxesLocal(Vessel(ship), &x, &z, &polar);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, x, 0.0));
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, z, 0.0));
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, polar, 0.0));
    x = z = polar = VECTOR3{1, 1, 1};
    Record();
    Bridge_GetPlanetAxesLocal(nullptr, &x, &z, &polar);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, x, 0.0));
}

// The vessel is turned a quarter about z. Turning back uses the transposed matrix, so each
// expected axis is a row of it: global x gives the first row (0, -1, 0), global y the second (1,
// 0, 0).
TEST_F(AxesWrappers, GlobalAxesLocalAreTheGlobalAxesInTheVesselsFrame) {
    const ObjectHandle ship = MakeVessel("Ship", VECTOR3{6.0e6, 2.0e6, 1.0e6});
    headless::SetRotation(ship, MATRIX3{0, -1, 0, 1, 0, 0, 0, 0, 1});
    VECTOR3 x{}, y{}, z{};
    Bridge_GetGlobalAxesLocal(Vessel(ship), &x, &y, &z);
    EXPECT_TRUE(VectorNear(VECTOR3{0, -1, 0}, x, 1e-8));
    EXPECT_TRUE(VectorNear(VECTOR3{1, 0, 0}, y, 1e-8));
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 1}, z, 1e-8));
    x = y = z = VECTOR3{1, 1, 1};
    Record();
    Bridge_GetGlobalAxesLocal(nullptr, &x, &y, &z);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, y, 0.0));
}

}  // namespace
}  // namespace bridge_test
