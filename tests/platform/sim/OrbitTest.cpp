// Orbits in the headless host: osculating elements as state vectors, and
// the bodies' gravity keeping an orbit an orbit.
#include "SimFixture.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using Orbit = SimFixture;

constexpr double kMuEarth = 6.67259e-11 * 5.973698968e24;
constexpr double kPi = 3.14159265358979323846;

double Length(const VECTOR3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

struct ElementsCase {
    const char* elements;  ///< a e i theta omegab L epoch
    VECTOR3 pos;
    VECTOR3 vel;
};

TEST_F(Orbit, ElementsGiveTheStateVectorAboutTheirBody) {
    const double a = 7.0e6;
    const double v = std::sqrt(kMuEarth / a);
    // e = 0.5 with the periapsis at longitude 90: periapsis distance a/2,
    // apoapsis 3a/2, reached half a period after the epoch.
    const double vPeri = std::sqrt(kMuEarth * 1.5 / (0.5 * a));
    const double vApo = std::sqrt(kMuEarth * 0.5 / (1.5 * a));
    const double halfPeriodDays = kPi * std::sqrt(a * a * a / kMuEarth) / 86400.0;
    char apoEpoch[40];
    std::snprintf(apoEpoch, sizeof apoEpoch, "%.12f", 51544.5 - halfPeriodDays);
    // Open orbits at their periapsis q = |a| (e - 1), at the speed
    // sqrt(mu (e + 1) / q): a hyperbola, and one a millionth from a parabola.
    const double nearParabolic = 7.0e12 * (1.000001 - 1.0);
    const ElementsCase cases[] = {
        {"-7000000 2 0 0 0 0 51544.5", {a, 0, 0}, {0, 0, std::sqrt(kMuEarth * 3.0 / a)}},
        {"-7000000000000 1.000001 0 0 0 0 51544.5", {nearParabolic, 0, 0},
         {0, 0, std::sqrt(kMuEarth * 2.000001 / nearParabolic)}},
        {"7000000 0 0 0 0 0 51544.5", {a, 0, 0}, {0, 0, v}},
        {"7000000 0 90 0 0 90 51544.5", {0, a, 0}, {-v, 0, 0}},
        {"7000000 0 0 90 0 90 51544.5", {0, 0, a}, {-v, 0, 0}},
        {"7000000 0.5 0 0 90 90 51544.5", {0, 0, 0.5 * a}, {-vPeri, 0, 0}},
    };
    for (const ElementsCase& c : cases) {
        SCOPED_TRACE(c.elements);
        const std::string text = std::string("BEGIN_ENVIRONMENT\n  Date MJD 51544.5\nEND_ENVIRONMENT\n") +
                                 "BEGIN_SHIPS\nSat:\n  STATUS Orbiting Earth\n  ELEMENTS " + c.elements +
                                 "\nEND\nEND_SHIPS\n";
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
        VESSEL* sat = Vessel(oapiGetVesselByName("Sat"));
        VECTOR3 pos{};
        VECTOR3 vel{};
        sat->GetGlobalPos(pos);
        sat->GetGlobalVel(vel);
        EXPECT_TRUE(VectorNear(c.pos, pos, 1e-3));
        EXPECT_TRUE(VectorNear(c.vel, vel, 1e-6));
    }
    // Moved on from the epoch: half a period later the vessel is at apoapsis.
    const std::string text = "BEGIN_SHIPS\nSat:\n  STATUS Orbiting Earth\n  ELEMENTS 7000000 0.5 0 0 90 90 " +
                             std::string(apoEpoch) + "\nEND\nEND_SHIPS\n";
    ASSERT_TRUE(headless::LoadScenario(text));
    VESSEL* sat = Vessel(oapiGetVesselByName("Sat"));
    VECTOR3 pos{};
    VECTOR3 vel{};
    sat->GetGlobalPos(pos);
    sat->GetGlobalVel(vel);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, -1.5 * a}, pos, 1.0));
    EXPECT_TRUE(VectorNear(VECTOR3{vApo, 0, 0}, vel, 1e-3));

    // The hyperbola one radian of mean anomaly past its periapsis: the
    // distance of the hyperbolic anomaly H with 2 sinh H - H = 1.
    double h = 1.0;
    for (int i = 0; i < 50; ++i) {
        h -= (2.0 * std::sinh(h) - h - 1.0) / (2.0 * std::cosh(h) - 1.0);
    }
    char hyperbolicEpoch[40];
    std::snprintf(hyperbolicEpoch, sizeof hyperbolicEpoch, "%.12f",
                  51544.5 - std::sqrt(a * a * a / kMuEarth) / 86400.0);
    ASSERT_TRUE(headless::LoadScenario("BEGIN_SHIPS\nSat:\n  STATUS Orbiting Earth\n  ELEMENTS -7000000 2 0 0 0 0 " +
                                       std::string(hyperbolicEpoch) + "\nEND\nEND_SHIPS\n"));
    sat = Vessel(oapiGetVesselByName("Sat"));
    sat->GetGlobalPos(pos);
    sat->GetGlobalVel(vel);
    const double r = a * (2.0 * std::cosh(h) - 1.0);
    EXPECT_NEAR(r, Length(pos), 1e-2);
    EXPECT_NEAR(std::sqrt(kMuEarth * (2.0 / r + 1.0 / a)), Length(vel), 1e-6);
    // Moving away, at the radial speed sqrt(mu |a|) e sinh H / r.
    EXPECT_NEAR(std::sqrt(kMuEarth * a) * 2.0 * std::sinh(h), pos.x * vel.x + pos.y * vel.y + pos.z * vel.z,
                1e-6 * std::sqrt(kMuEarth * a));
    EXPECT_GT(pos.z, 0.0) << "moving away from the periapsis";
}

TEST_F(Orbit, ElementsAboutTheMoonAreRelativeToTheMoon) {
    ASSERT_TRUE(headless::LoadScenario(
        "BEGIN_SHIPS\nSat:\n  STATUS Orbiting Moon\n  ELEMENTS 2000000 0 0 0 0 0 51544.5\nEND\nEND_SHIPS\n"));
    VECTOR3 pos{};
    oapiGetGlobalPos(oapiGetVesselByName("Sat"), &pos);
    EXPECT_TRUE(VectorNear(VECTOR3{3.844e8 + 2.0e6, 0, 0}, pos, 1e-3));
    EXPECT_NE(std::string::npos, headless::SaveScenario().find("  STATUS Orbiting Moon\n  RPOS 2000000 "));
}

TEST_F(Orbit, GravityIsOffAfterResetAndPathsAreStraight) {
    headless::SetGravity(true);
    headless::Reset();
    EXPECT_FALSE(headless::GravityOn());
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Coaster";
    vesselSpec.globalPos = VECTOR3{7.0e6, 0, 0};
    vesselSpec.globalVel = VECTOR3{0, 0, 7500.0};
    ObjectHandle coaster = headless::CreateVessel(vesselSpec);
    for (int i = 0; i < 100; ++i) {
        headless::Step(1.0);
    }
    VECTOR3 pos{};
    oapiGetGlobalPos(coaster, &pos);
    EXPECT_TRUE(VectorNear(VECTOR3{7.0e6, 0, 750000.0}, pos, 1e-6));
}

TEST_F(Orbit, CircularOrbitKeepsItsRadiusWithGravityOn) {
    const struct {
        const char* body;
        double mass;
        VECTOR3 centre;
        double radius;
        double tolerance;  ///< over three orbits at one step a second
    } cases[] = {
        {"Earth", 5.973698968e24, {0, 0, 0}, 7.0e6, 20.0},
        // The Earth's tide alone moves this one by some 140 m.
        {"Moon", 7.347673176382784e22, {3.844e8, 0, 0}, 2.0e6, 200.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        headless::Reset();
        headless::SetGravity(true);
        const double mu = 6.67259e-11 * c.mass;
        const double period = 2.0 * kPi * std::sqrt(c.radius * c.radius * c.radius / mu);
        headless::VesselSpec vesselSpec;
        vesselSpec.name = "Sat";
        vesselSpec.globalPos = VECTOR3{c.centre.x, c.centre.y + c.radius, c.centre.z};
        vesselSpec.globalVel = VECTOR3{std::sqrt(mu / c.radius), 0, 0};
        ObjectHandle sat = headless::CreateVessel(vesselSpec);
        double lowest = c.radius;
        double highest = c.radius;
        for (int i = 0; i < static_cast<int>(3.0 * period); ++i) {
            headless::Step(1.0);
            VECTOR3 pos{};
            oapiGetGlobalPos(sat, &pos);
            const double r = Length(VECTOR3{pos.x - c.centre.x, pos.y - c.centre.y, pos.z - c.centre.z});
            lowest = std::fmin(lowest, r);
            highest = std::fmax(highest, r);
        }
        EXPECT_GT(lowest, c.radius - c.tolerance);
        EXPECT_LT(highest, c.radius + c.tolerance);
    }
}

TEST_F(Orbit, OnePeriodOfTheExampleOrbitClosesWithTheSimulatorsConstant) {
    // r = 7,000 km about the default Earth, circular by the simulator's
    // gravitational constant: back at its start after one period.
    headless::SetGravity(true);
    const double r = 7.0e6;
    const double period = 2.0 * kPi * std::sqrt(r * r * r / kMuEarth);
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Sat";
    vesselSpec.globalPos = VECTOR3{r, 0, 0};
    vesselSpec.globalVel = VECTOR3{0, 0, std::sqrt(kMuEarth / r)};
    ObjectHandle sat = headless::CreateVessel(vesselSpec);
    constexpr int kSteps = 6000;
    double lowest = r;
    double highest = r;
    VECTOR3 pos{};
    for (int i = 0; i < kSteps; ++i) {
        headless::Step(period / kSteps);
        oapiGetGlobalPos(sat, &pos);
        lowest = std::fmin(lowest, Length(pos));
        highest = std::fmax(highest, Length(pos));
    }
    EXPECT_LT(Length(VECTOR3{pos.x - r, pos.y, pos.z}), 100.0);
    EXPECT_GT(lowest, r - 100.0);
    EXPECT_LT(highest, r + 100.0);
}

}  // namespace
