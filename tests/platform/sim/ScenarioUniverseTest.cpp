// The simulator's universe in scenario files: its bodies and bases, landed
// flight, joins that cannot be made and the lines a save must not lose. A
// small scenario per case, run, saved, and loaded again to the same text.
#include "HeadlessEvents.h"
#include "ScenarioClasses.h"
#include "SimFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using ScenarioUniverse = SimFixture;

// Radians in one degree: multiply to get radians for the API and the trigonometry, divide to get
// the degrees that scenario files use.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Global position, not relative to a body. The vessel has to exist, since the handle is passed on
// unchecked.
VECTOR3 PosOf(const char* name) {
    VECTOR3 pos{};
    oapiGetGlobalPos(oapiGetVesselByName(name), &pos);
    return pos;
}

// Measured to the body's centre, so a vessel standing on the ground gives the body's radius, not
// zero. Both positions are global, which makes it work for a body away from the origin.
double DistanceFrom(const char* vessel, const char* body) {
    VECTOR3 b{};
    oapiGetGlobalPos(oapiGetGbodyByName(body), &b);
    const VECTOR3 p = PosOf(vessel);
    return std::sqrt((p.x - b.x) * (p.x - b.x) + (p.y - b.y) * (p.y - b.y) + (p.z - b.z) * (p.z - b.z));
}

struct SurfacePoint {
    double lng = 0.0;  ///< degrees
    double lat = 0.0;
};

SurfacePoint SurfaceOf(const char* name) {
    double lng = 0.0;
    double lat = 0.0;
    double radius = 0.0;
    // The API answers in radians. A failed lookup is reported with EXPECT, because ASSERT returns
    // without a value and cannot be used in a function that has a result.
    EXPECT_TRUE(oapiGetEquPos(oapiGetVesselByName(name), &lng, &lat, &radius));
    return SurfacePoint{lng / kDegree, lat / kDegree};
}

int StatusOf(const char* name) {
    VESSELSTATUS2 status{};
    status.version = 2;
    oapiGetVesselInterface(oapiGetVesselByName(name))->GetStatusEx(&status);
    return status.status;
}

/// The degrees of Cape Canaveral's pad 5, 7190 m east and 2234 m south of
/// the base's origin on Earth's mean radius.
SurfacePoint CanaveralPad5() {
    const double radius = 6.37101e6;
    const double lat0 = 28.58438;
    // Arc length over radius gives radians. East, the radius is that of the parallel, 6.37101e6 *
    // cos(28.58438°) = 5.5945e6 m, so 7190 m is 0.07364° and the longitude -80.57801. South, 2234
    // m is 0.02009° and the latitude 28.56429. The parallel is taken at the base's origin, not at
    // the pad; at the 1e-9 degree tolerance of the check that choice matters.
    return SurfacePoint{-80.65165 + 7190.0 / (radius * std::cos(lat0 * kDegree)) / kDegree,
                        lat0 - 2234.0 / radius / kDegree};
}

// One row of the table run by EachCaseRunsAndSavesWhatItShould. The check sees the state after the
// run but before the save and the second load, and may be null when the text alone tells enough.
struct UniverseCase {
    const char* name;
    const char* ships;  ///< the lines of BEGIN_SHIPS
    double seconds;     ///< run with gravity on, in steps of 0.1 s
    std::vector<const char*> saved;    ///< what the saved text holds
    std::vector<const char*> notSaved; ///< what it must not hold
    std::function<void()> check;       ///< on the state after the run
};

// Patterns for lines that must be absent carry their line start where needed: "POS " alone would
// also be found inside "RPOS ", while "\n  POS " matches just the surface position line.
const UniverseCase kCases[] = {
    {"BaseOrigin",
     "Probe\n  STATUS Landed Earth\n  BASE Cape Canaveral\n  HEADING 90\nEND\n", 10.0,
     {"  STATUS Landed Earth\n  BASE Cape Canaveral\n  HEADING 90\n"},
     {"\n  POS ", "RPOS"},
     [] {
         // Ten seconds of gravity and of Earth's turning must not move the probe off the base's
         // coordinates. With no touchdown points of its own it stands at exactly the mean radius.
         const SurfacePoint at = SurfaceOf("Probe");
         EXPECT_NEAR(-80.65165, at.lng, 1e-9);
         EXPECT_NEAR(28.58438, at.lat, 1e-9);
         EXPECT_NEAR(6.37101e6, DistanceFrom("Probe", "Earth"), 1e-6);
     }},
    {"BasePad",
     "Probe\n  STATUS Landed Earth\n  BASE Cape Canaveral:5\n  HEADING 135\nEND\n", 10.0,
     {"  STATUS Landed Earth\n  BASE Cape Canaveral:5\n  HEADING 135\n"},
     {"\n  POS "},
     [] {
         const SurfacePoint at = SurfaceOf("Probe");
         const SurfacePoint pad = CanaveralPad5();
         EXPECT_NEAR(pad.lng, at.lng, 1e-9);
         EXPECT_NEAR(pad.lat, at.lat, 1e-9);
         EXPECT_EQ(1, StatusOf("Probe"));
     }},
    {"BaseOnTheMoonByAnyCase",
     "Rover\n  STATUS Landed Moon\n  BASE brighton beach:2\nEND\n", 0.0,
     {"  BASE brighton beach:2\n"},
     {"\n  POS "},
     [] {
         // Pad 2 lies 173.21 m south and 100 m east of the base's origin; on the Moon's radius the
         // first is 0.00571° of latitude. The base is found although its name is in lower case,
         // and the save keeps the spelling of the file.
         const SurfacePoint at = SurfaceOf("Rover");
         EXPECT_NEAR(41.125 - 173.21 / 1.738e6 / kDegree, at.lat, 1e-9);
         EXPECT_NEAR(-33.4375 + 100.0 / (1.738e6 * std::cos(41.125 * kDegree)) / kDegree, at.lng, 1e-9);
     }},
    {"LanderStandsOnItsTouchdownPoints",
     "Lander1:Lander\n  STATUS Landed Moon\n  POS 10 20\n  HEADING 45\nEND\n", 1000.0,
     {"  STATUS Landed Moon\n  POS 10 20\n  HEADING 45\n"},
     {"RPOS"},
     [] {
         // Still on its place of the turned Moon, 2 m up on its legs.
         double altitude = 0.0;
         EXPECT_TRUE(oapiGetAltitude(oapiGetVesselByName("Lander1"), &altitude));
         EXPECT_NEAR(2.0, altitude, 1e-6);
         // In 1000 s the Moon turns by about 0.00266 rad, which carries a point at latitude 20
         // some 4.3 km through space. The surface coordinates must stay the same all the while,
         // and the rotation test below makes sure that the Moon did turn.
         const SurfacePoint at = SurfaceOf("Lander1");
         EXPECT_NEAR(10.0, at.lng, 1e-9);
         EXPECT_NEAR(20.0, at.lat, 1e-9);
         EXPECT_NE(0.0, oapiGetPlanetCurrentRotation(oapiGetGbodyByName("Moon")));
         EXPECT_EQ(1, StatusOf("Lander1"));
     }},
    {"LanderLiftsOffTheMoon",
     "Lander1:Lander\n  STATUS Landed Moon\n  POS 10 20\n  HEADING 45\n  THLEVEL 0:1\nEND\n", 10.0,
     {"  STATUS Orbiting Moon\n  RPOS ", "  THLEVEL 0:1\n"},
     {"\n  POS ", "HEADING"},
     [] {
         // 2.5 g upwards for ten seconds: some 200 m up.
         EXPECT_EQ(0, StatusOf("Lander1"));
         // A rise of h metres in ten seconds from rest takes a net acceleration of 2h / 100, so
         // the two bounds admit 3 to 5 m/s². Status 0 and the RPOS line show that the vessel has
         // left the landed state, and with it POS and HEADING.
         EXPECT_GT(DistanceFrom("Lander1", "Moon") - 1.738e6, 150.0);
         EXPECT_LT(DistanceFrom("Lander1", "Moon") - 1.738e6, 250.0);
     }},
    {"LanderTooHeavyToLiftOff",
     "Lander1:Lander\n  STATUS Landed Moon\n  POS 10 20\n  THLEVEL 0:0.25\nEND\n", 10.0,
     {"  STATUS Landed Moon\n  POS 10 20\n"},
     {"RPOS"},
     [] { EXPECT_EQ(1, StatusOf("Lander1")); }},
    {"ChildWhoseParentHasNoSuchPoint",
     "Rack1:Rack\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n  RVEL 0 0 7546\nEND\n"
     "Carina:Pod\n  STATUS Orbiting Earth\n  ATTACHED 0:5,Rack1\nEND\n",
     10.0,
     {"Carina:Pod\n  STATUS Orbiting Earth\n  RPOS ", "  ATTACHED 0:5,Rack1\n"},
     {},
     [] {
         // The rack has no point 5, so no join is made. The pod is held at the rack's own position
         // instead, and the save writes both that position and the unfulfilled ATTACHED line, so
         // the next load finds the same situation.
         const VECTOR3 rack = PosOf("Rack1");
         const VECTOR3 carina = PosOf("Carina");
         EXPECT_TRUE(VectorNear(rack, carina, 1e-6)) << "it rides with its parent";
         EXPECT_NEAR(7.0e6, DistanceFrom("Carina", "Earth"), 1e3);
     }},
    {"RiderOfAChildThatItsSecondLineJoined",
     "Rack1:Rack\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n  RVEL 0 0 7546\nEND\n"
     "Pod1:Pod\n  STATUS Orbiting Earth\n  ATTACHED 0:5,Rack1\n  ATTACHED 0:0,Rack1\nEND\n"
     "Carina:Pod\n  STATUS Orbiting Earth\n  ATTACHED 0:5,Pod1\nEND\n",
     10.0,
     {"  ATTACHED 0:0,Rack1\n", "  ATTACHED 0:5,Pod1\n"},
     {},
     [] {
         // Pod1's first ATTACHED line fails and its second joins it to point 0, which holds it 3 m
         // from the rack's centre. Carina names a point that Pod1 lacks and so rides at Pod1's
         // centre; the 1 m tolerance of the second check is small enough to tell the pod's place
         // from the rack's.
         EXPECT_TRUE(VectorNear(PosOf("Pod1"), PosOf("Carina"), 1e-6)) << "it rides with the pod, not the rack";
         EXPECT_FALSE(VectorNear(PosOf("Rack1"), PosOf("Carina"), 1.0));
     }},
    {"VesselAtItsBodysCentreTouchesDown",
     "Lost\n  STATUS Orbiting Earth\n  RPOS 0 0 0\n  RVEL 0 0 0\nEND\n", 1.0,
     {"Lost:Lost\n  STATUS Landed Earth\n  POS "},
     {"RPOS"},
     [] { EXPECT_NEAR(6.37101e6, DistanceFrom("Lost", "Earth"), 1e-6); }},
    {"BodyOfAnotherPlanet",
     "Sat\n  STATUS Orbiting Mars\n  ELEMENTS 4000000 0 0 0 0 0 51544.5\nEND\n", 10.0,
     {"  STATUS Orbiting Mars\n  RPOS "},
     {"Earth"},
     [] {
         // The ELEMENTS line starts with these 4.0e6 m, and after ten seconds the distance still
         // agrees to a millimetre. The save gives the state as RPOS, so the elements are needed
         // for the first load only.
         EXPECT_NEAR(4.0e6, DistanceFrom("Sat", "Mars"), 1e-3);
         EXPECT_DOUBLE_EQ(6.418542e23, oapiGetMass(oapiGetGbodyByName("Mars")));
         EXPECT_DOUBLE_EQ(3.39e6, oapiGetSize(oapiGetGbodyByName("Mars")));
     }},
    {"PlainVesselKeepsItsThrusterLevels",
     "Plain\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n    THLEVEL 0:0.5 3:1\nEND\n", 10.0,
     {"\n    THLEVEL 0:0.5 3:1\n"},
     {},
     nullptr},
    {"LandedFacingEastAtLongitude90NearThePole",
     "Rover\n  STATUS Landed Moon\n  POS 90 89.9\n  HEADING 90\nEND\n", 0.0,
     {"  POS 90 89.9\n  HEADING 90\n"},
     {},
     nullptr},
    {"LandedOnThePoleOfATiltedBody",
     "Rover\n  STATUS Landed Moon\n  POS 120 90\n  HEADING 33\nEND\n", 0.0,
     {"  POS 120 90\n  HEADING 33\n"},
     {},
     nullptr},
    {"LandedKeepsItsArot",
     "Rover\n  STATUS Landed Moon\n  POS 10 20\n  HEADING 45\n  AROT 1.5 -2.25 3\nEND\n", 10.0,
     {"  STATUS Landed Moon\n  POS 10 20\n  HEADING 45\n  AROT 1.5 -2.25 3\n"},
     {},
     nullptr},
    {"KeptLinesKeepTheirBlanks",
     "Plain\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n\tXPDR 466\n      NOTE a b  c\n   BASE Nowhere:3\n"
     "END\n",
     0.0,
     {"\n\tXPDR 466\n      NOTE a b  c\n   BASE Nowhere:3\n"},
     {},
     nullptr},
};

/// The lines of the ship block of `vessel` in a saved text.
std::string Block(const std::string& saved, const std::string& vessel) {
    // The leading newline ties the match to a line start. It is still a prefix match, so callers
    // pass name and class, as in "Pod1:Pod", to avoid hitting a longer name.
    const std::size_t start = saved.find("\n" + vessel);
    // If the ship is not found, start + 1 wraps round to 0; the search is then valid but its
    // result unused, as the return below gives an empty string.
    const std::size_t end = saved.find("\nEND\n", start + 1);
    return start == std::string::npos ? std::string() : saved.substr(start, end - start);
}

TEST_F(ScenarioUniverse, EachCaseRunsAndSavesWhatItShould) {
    // The classes have to be known before a load names them; otherwise Rack, Pod and Lander ships
    // would come up as the plain class, without their points and thrusters.
    RackVessel::Register();
    PodVessel::Register();
    LanderVessel::Register();
    for (const UniverseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(std::string("BEGIN_SHIPS\n") + c.ships + "END_SHIPS\n", &error)) << error;
        headless::SetGravity(true);
        // Rounded rather than cut off, so a product just below a whole number does not lose a
        // step: 10.0 s gives 100 steps, 1000.0 s gives 10000, and 0.0 s saves the state as loaded.
        for (int i = 0; i < static_cast<int>(std::lround(c.seconds * 10.0)); ++i) {
            headless::Step(0.1);
        }
        // Calling an empty std::function throws, and several rows have nullptr here.
        if (c.check) {
            c.check();
        }
        const std::string saved = headless::SaveScenario();
        for (const char* text : c.saved) {
            EXPECT_NE(std::string::npos, saved.find(text)) << text << "\nin\n" << saved;
        }
        for (const char* text : c.notSaved) {
            EXPECT_EQ(std::string::npos, saved.find(text)) << text << "\nin\n" << saved;
        }
        // Loading the save replaces the vessels, so this has to follow the checks on the run.
        // Comparing whole texts also catches changes in lines that the row does not list.
        ASSERT_TRUE(headless::LoadScenario(saved, &error)) << error;
        EXPECT_EQ(saved, headless::SaveScenario());
    }
}

TEST_F(ScenarioUniverse, RiderFliesOnFromWhereItWasWhenItsCarrierIsDeleted) {
    RackVessel::Register();
    PodVessel::Register();
    std::string error;
    ASSERT_TRUE(headless::LoadScenario("BEGIN_SHIPS\n"
                                       "Rack1:Rack\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n  RVEL 0 0 7546\nEND\n"
                                       "Carina:Pod\n  STATUS Orbiting Earth\n  ATTACHED 0:5,Rack1\nEND\n"
                                       "END_SHIPS\n",
                                       &error))
        << error;
    headless::SetGravity(true);
    // One step with the carrier still there, so that the position taken next is that of a pod
    // being carried.
    headless::Step(0.1);
    const VECTOR3 before = PosOf("Carina");
    ASSERT_TRUE(oapiDeleteVessel(oapiGetVesselByName("Rack1"), nullptr));
    headless::Step(0.1);
    const VECTOR3 after = PosOf("Carina");
    // 7546 m/s for 0.1 s is 754.6 m. A pod that lost its velocity with the rack would show a
    // distance near zero.
    EXPECT_NEAR(754.6, std::hypot(after.x - before.x, after.y - before.y, after.z - before.z), 0.1)
        << "on at its speed";
    EXPECT_NE(std::string::npos, headless::SaveScenario().find("Carina:Pod\n  STATUS Orbiting Earth\n  RPOS "));
}

TEST_F(ScenarioUniverse, TheHostKnowsTheSimulatorsBodies) {
    const struct {
        const char* name;
        double mass;
        double radius;
        double obliquity;
    } bodies[] = {
        {"Sun", 1.9889194444e+30, 6.96e8, 0.0},
        {"Phobos", 10.8e15, 11.1e3, 0.01884736041},
        {"Titan", 1.35e23, 2.575e6, 0.005036124126},
        {"Nereid", 1.317e19, 165e3, 0.51452},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.name);
        std::string error;
        // An offset of 2e9 m lies outside each radius in the table, of which the Sun's 6.96e8 m is
        // the largest.
        ASSERT_TRUE(headless::LoadScenario(std::string("BEGIN_SHIPS\nSat\n  STATUS Orbiting ") + b.name +
                                               "\n  RPOS 0 0 2e9\nEND\nEND_SHIPS\n",
                                           &error))
            << error;
        // Looked up after the load, because it is the STATUS line that brings the body in. The
        // count of three in each round also shows that the body of the previous round is gone.
        ObjectHandle body = oapiGetGbodyByName(b.name);
        ASSERT_NE(nullptr, body);
        EXPECT_DOUBLE_EQ(b.mass, oapiGetMass(body));
        EXPECT_DOUBLE_EQ(b.radius, oapiGetSize(body));
        EXPECT_DOUBLE_EQ(b.obliquity, oapiGetPlanetObliquity(body));
        // Earth and the Moon, and the body the file names.
        EXPECT_EQ(3U, oapiGetGbodyCount());
    }
}

TEST_F(ScenarioUniverse, OrbitsAboutAFarBodyLoadToTheSameFile) {
    // Mars stands 6e12 m from the origin, where a double keeps about a
    // millimetre, as many digits as the saved offsets show.
    for (int k = 0; k < 40; ++k) {
        char ship[200];
        // The distances run from 3.9e6 to about 8.71e6 m, clear of Mars's 3.39e6 m, and the speeds
        // from 0 to about 48 m/s. Changing both in uneven amounts tries 40 different roundings of
        // offset plus body position.
        std::snprintf(ship, sizeof ship, "  RPOS 1234.5678 -2.25 %.4f\n  RVEL 0 0 %.7f\n", 3.9e6 + 123456.789 * k,
                      1.2345678 * k);
        SCOPED_TRACE(ship);
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(std::string("BEGIN_SHIPS\nSat\n  STATUS Orbiting Mars\n") + ship +
                                               "END\nEND_SHIPS\n",
                                           &error))
            << error;
        // No step is run, so a difference between the two texts can come only from reading and
        // writing the numbers.
        const std::string first = headless::SaveScenario();
        ASSERT_TRUE(headless::LoadScenario(first, &error)) << error;
        EXPECT_EQ(first, headless::SaveScenario());
    }
}

TEST_F(ScenarioUniverse, BodiesTurnAtTheirSiderealPeriod) {
    ObjectHandle earth = oapiGetGbodyByName("Earth");
    ObjectHandle moon = oapiGetGbodyByName("Moon");
    for (int i = 0; i < 100; ++i) {
        headless::Step(10.0);
    }
    // The angle grows evenly from zero: after 100 steps of 10 s, 2π * 1000 / 86164.10132 is about
    // 0.0729 rad for Earth, and the Moon has about 0.00266 rad.
    EXPECT_NEAR(2.0 * 3.14159265358979323846 * 1000.0 / 86164.10132, oapiGetPlanetCurrentRotation(earth), 1e-12);
    EXPECT_NEAR(2.0 * 3.14159265358979323846 * 1000.0 / 2360588.15, oapiGetPlanetCurrentRotation(moon), 1e-12);
    headless::Reset();
    // Exactly zero, not merely near it. Earth is looked up by name again instead of using the
    // handle from before the reset.
    EXPECT_EQ(0.0, oapiGetPlanetCurrentRotation(oapiGetGbodyByName("Earth")));
}

TEST_F(ScenarioUniverse, DateIsSavedWithTheDigitsThatReadBackTheSameNumber) {
    const struct {
        const char* date;
        int steps;
    } cases[] = {{"51982.5", 100}, {"51982.5000000000", 100}, {"60000.123456", 7}, {"51544.5", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ASSERT_TRUE(headless::LoadScenario(std::string("BEGIN_ENVIRONMENT\n  Date MJD ") + c.date +
                                           "\nEND_ENVIRONMENT\n"));
        for (int i = 0; i < c.steps; ++i) {
            headless::Step(0.1);
        }
        const std::string saved = headless::SaveScenario();
        const std::size_t at = saved.find("Date MJD ");
        ASSERT_NE(std::string::npos, at) << saved;
        // Skips the nine characters of "Date MJD ", so that strtod starts at the number.
        const double written = std::strtod(saved.c_str() + at + 9, nullptr);
        // Compared exactly, so the save has to print enough digits to give back the very same
        // double. The sum also relies on the simulation time starting from zero at each load: 100
        // steps add 10 / 86400, about 0.000116 days, to that row's own date.
        EXPECT_EQ(std::strtod(c.date, nullptr) + headless::SimulationTime() / 86400.0, written) << saved;
        // The same text again after a load of it.
        ASSERT_TRUE(headless::LoadScenario(saved));
        EXPECT_EQ(saved, headless::SaveScenario());
    }
}

TEST_F(ScenarioUniverse, ChildOfALandedCarrierSavesWhereALoadPutsIt) {
    RackVessel::Register();
    PodVessel::Register();
    const char* const text =
        "BEGIN_SHIPS\n"
        "Rack1:Rack\n  STATUS Landed Earth\n  POS 30 45\n  HEADING 60\nEND\n"
        "Pod1:Pod\n  STATUS Landed Earth\n  ATTACHED 0:0,Rack1\nEND\n"
        "END_SHIPS\n";
    // Once as loaded, and once after 600 s, when Earth has turned by about 0.044 rad. In both
    // cases the saved position has to be the one that a load of that text produces.
    for (const double seconds : {0.0, 600.0}) {
        SCOPED_TRACE(seconds);
        std::string error;
        ASSERT_TRUE(headless::LoadScenario(text, &error)) << error;
        for (int i = 0; i < static_cast<int>(seconds); ++i) {
            headless::Step(1.0);
        }
        const std::string saved = headless::SaveScenario();
        const std::string pod = Block(saved, "Pod1:Pod");
        VECTOR3 rpos{};
        VECTOR3 arot{};
        // Searched in the pod's block only, since the rack has a block of its own. Three converted
        // fields mean that the line was complete.
        ASSERT_EQ(3, std::sscanf(pod.c_str() + pod.find("RPOS"), "RPOS %lf %lf %lf", &rpos.x, &rpos.y, &rpos.z))
            << pod;
        ASSERT_EQ(3, std::sscanf(pod.c_str() + pod.find("AROT"), "AROT %lf %lf %lf", &arot.x, &arot.y, &arot.z))
            << pod;
        // Loaded again, the pod hangs where its lines say it is.
        ASSERT_TRUE(headless::LoadScenario(saved, &error)) << error;
        // The saved offset is relative to Earth and can be compared with a global position because
        // Earth stands at the origin.
        EXPECT_TRUE(VectorNear(rpos, PosOf("Pod1"), 1e-3));
        const double r = std::sqrt(rpos.x * rpos.x + rpos.y * rpos.y + rpos.z * rpos.z);
        // Below the rack's 2 m point, 3 m under its centre on the surface.
        EXPECT_NEAR(6.37101e6 - 3.0, r, 1e-3);
        VESSELSTATUS2 status{};
        status.version = 2;
        oapiGetVesselInterface(oapiGetVesselByName("Pod1"))->GetStatusEx(&status);
        // The file holds AROT in degrees, the status record in radians.
        EXPECT_TRUE(VectorNear(arot, VECTOR3{status.arot.x / kDegree, status.arot.y / kDegree,
                                             status.arot.z / kDegree},
                               1e-6));
        EXPECT_EQ(saved, headless::SaveScenario());
    }
}

/// Tells the class fallbacks the host reports.
class FallbackLog final : public headless::EventListener {
public:
    void ClassFellBack(ObjectHandle vessel, const char* className, const char* reason) override {
        told.push_back(std::string(oapiGetVesselInterface(vessel)->GetName()) + " " + className + ": " + reason);
    }
    std::vector<std::string> told;
};

TEST_F(ScenarioUniverse, ClassesThatCannotBeServedAreTold) {
    RackVessel::Register();
    FallbackLog log;
    headless::SetEventListener(&log);
    std::string error;
    // The result is kept instead of asserted on the spot: a failing ASSERT leaves the test at
    // once, and the host would still hold a pointer to the local log.
    const bool loaded = headless::LoadScenario(
        "BEGIN_SHIPS\nLander1:Skif\nEND\nRack1:Rack\nEND\nBare:\nEND\nEND_SHIPS\n", &error);
    headless::SetEventListener(nullptr);
    ASSERT_TRUE(loaded) << error;
    // One report for three ships: Rack is registered, and Bare asks for no class, so neither
    // counts as a fallback. Lander1 is created all the same, with a mass of 1000 kg as the next
    // check shows.
    EXPECT_EQ((std::vector<std::string>{"Lander1 Skif: no class configuration Config/Vessels/Skif.cfg"}), log.told);
    EXPECT_DOUBLE_EQ(1000.0, oapiGetMass(oapiGetVesselByName("Lander1")));
}

}  // namespace
