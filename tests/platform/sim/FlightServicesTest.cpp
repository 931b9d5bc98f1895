// The services the generator bridge passes on: landed status records,
// surface coordinates on turning bodies, the version-1 status record, the
// flight state over a body, orbits, mesh groups and time acceleration.
#include "HeadlessServices.h"
#include "SimFixture.h"

#include <cmath>

namespace {

using FlightServices = SimFixture;

constexpr double kEarthRadius = 6.37101e6;
constexpr double kPi = 3.14159265358979323846;

VECTOR3 PosOf(ObjectHandle vessel) {
    VECTOR3 pos{};
    oapiGetGlobalPos(vessel, &pos);
    return pos;
}

VESSELSTATUS2 StatusOf(ObjectHandle vessel) {
    VESSELSTATUS2 status{};
    // The version tells GetStatusEx which record layout to fill, so it has to be set before the
    // call.
    status.version = 2;
    oapiGetVesselInterface(vessel)->GetStatusEx(&status);
    return status;
}

TEST_F(FlightServices, LandedRecordPlacesTheVesselOnTheSurfaceAtItsLatitudeAndLongitude) {
    StillBodies();
    const ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{9.0e6, 0.0, 0.0});
    // Gives the landing something to cancel: the relative velocity must drop from 7000 to exactly
    // 0, hence the zero tolerance further down.
    headless::SetGlobalVel(ship, VECTOR3{0.0, 7000.0, 0.0});
    // Starts from the vessel's current record, so that only the landing status and the coordinates
    // differ when it is set again.
    VESSELSTATUS2 status = StatusOf(ship);
    status.status = 1;
    status.surf_lat = 0.5;
    status.surf_lng = 2.0;
    Vessel(ship)->DefSetStateEx(&status);
    // Latitude rises towards +y and longitude turns from +x towards +z. For 0.5 and 2.0 radians
    // that is about (-0.365, 0.479, 0.798) times the radius, with no turn or tilt of the body
    // applied.
    const VECTOR3 expected{kEarthRadius * std::cos(0.5) * std::cos(2.0), kEarthRadius * std::sin(0.5),
                           kEarthRadius * std::cos(0.5) * std::sin(2.0)};
    EXPECT_TRUE(VectorNear(expected, PosOf(ship), 1e-6));
    const VESSELSTATUS2 after = StatusOf(ship);
    EXPECT_EQ(1, after.status);
    EXPECT_NEAR(0.5, after.surf_lat, 1e-12);
    EXPECT_NEAR(2.0, after.surf_lng, 1e-12);
    EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, after.rvel, 0.0)) << "a landed vessel rests on its body";
    double altitude = -1.0;
    EXPECT_TRUE(oapiGetAltitude(ship, &altitude));
    EXPECT_NEAR(0.0, altitude, 1e-6);
}

TEST_F(FlightServices, LandedScenarioVesselStaysWhereItsLinesPutIt) {
    std::string error;
    ASSERT_TRUE(headless::LoadScenario("BEGIN_SHIPS\n"
                                       "Base:\n"
                                       "  STATUS Landed Moon\n"
                                       "  RPOS 0 1738000 0\n"
                                       "END\n"
                                       "END_SHIPS\n",
                                       &error))
        << error;
    const ObjectHandle base = oapiGetVesselByName("Base");
    // On the Moon's surface below the position given, the Moon's tilt
    // notwithstanding.
    EXPECT_NEAR(0.02692416821, oapiGetPlanetObliquity(oapiGetGbodyByName("Moon")), 1e-15);
    // RPOS counts from the Moon's centre at x = 3.844e8. Its length, 1738000, is the Moon's
    // radius, so the vessel is already at surface height and landing must not shift it.
    EXPECT_TRUE(VectorNear(VECTOR3{3.844e8, 1738000.0, 0.0}, PosOf(base), 1e-6));
    EXPECT_EQ(1, StatusOf(base).status);
}

TEST_F(FlightServices, SurfaceCoordinatesTurnWithTheBody) {
    const ObjectHandle earth = oapiGetGbodyByName("Earth");
    EXPECT_DOUBLE_EQ(0.4090928023, oapiGetPlanetObliquity(earth));
    // The last argument comes back as the current rotation, and the zeros replace the default
    // tilt, so only the quarter turn affects the coordinates below.
    headless::SetPlanetRotation(earth, 0.0, 0.0, kPi / 2);
    EXPECT_DOUBLE_EQ(kPi / 2, oapiGetPlanetCurrentRotation(earth));
    EXPECT_DOUBLE_EQ(0.0, oapiGetPlanetObliquity(earth));
    // Longitude 0 of the turned body lies along the global +z axis.
    const ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{0.0, 0.0, 7.0e6});
    // The start values differ from the expected answers, so an output that is left unwritten fails
    // its check.
    double lng = 1.0, lat = 1.0, radius = 0.0;
    EXPECT_TRUE(oapiGetEquPos(ship, &lng, &lat, &radius));
    EXPECT_NEAR(0.0, lng, 1e-12);
    EXPECT_NEAR(0.0, lat, 1e-12);
    EXPECT_NEAR(7.0e6, radius, 1e-6);
    headless::Reset();
    // Reset also undoes the rotation set above. The body is looked up by name again instead of
    // using the handle from before the reset.
    EXPECT_DOUBLE_EQ(0.0, oapiGetPlanetCurrentRotation(oapiGetGbodyByName("Earth")));
}

TEST_F(FlightServices, Version1RecordHoldsTheStateLevelsAndStatus) {
    const ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{7.0e6, 1.0, 2.0});
    VESSEL* v = Vessel(ship);
    // Holds 40 of at most 100, which the record shows as a fuel level of 0.4.
    PropellantHandle tank = v->CreatePropellantResource(100.0, 40.0);
    ThrusterHandle main = v->CreateThruster(VECTOR3{0, 0, -1}, VECTOR3{0, 0, 1}, 10.0, tank, 100.0);
    ThrusterHandle retro = v->CreateThruster(VECTOR3{0, 0, 1}, VECTOR3{0, 0, -1}, 10.0, tank, 100.0);
    ThrusterHandle hover = v->CreateThruster(VECTOR3{0, -1, 0}, VECTOR3{0, 1, 0}, 10.0, tank, 100.0);
    // One thruster per group, so each group's level is simply that of its thruster.
    v->CreateThrusterGroup(&main, 1, THGROUP_MAIN);
    v->CreateThrusterGroup(&retro, 1, THGROUP_RETRO);
    v->CreateThrusterGroup(&hover, 1, THGROUP_HOVER);
    v->SetThrusterGroupLevel(THGROUP_MAIN, 0.25);
    v->SetThrusterGroupLevel(THGROUP_RETRO, 0.75);
    v->SetThrusterGroupLevel(THGROUP_HOVER, 2.0);
    VESSELSTATUS status{};
    v->GetStatus(status);
    EXPECT_TRUE(VectorNear(VECTOR3{7.0e6, 1.0, 2.0}, status.rpos));
    EXPECT_DOUBLE_EQ(0.4, status.fuel);
    // The record has one figure for main and retro together, main minus retro: 0.25 - 0.75 = -0.5.
    EXPECT_DOUBLE_EQ(-0.5, status.eng_main);
    EXPECT_DOUBLE_EQ(1.0, status.eng_hovr) << "levels stay within 0..1";
    EXPECT_EQ(oapiGetGbodyByName("Earth"), status.rbody);
    // 0 stands for free flight, against 1 for landed.
    EXPECT_EQ(0, status.status);
}

TEST_F(FlightServices, FlightStateOverTheBody) {
    StillBodies();
    // Over the equator at longitude 0, nose to the north and 30 degrees up,
    // moving east.
    const ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{kEarthRadius + 1000.0, 0.0, 0.0});
    const double c = std::cos(kPi / 6);
    const double s = std::sin(kPi / 6);
    // Columns: vessel x (east), y (up, tilted back), z (north, tilted up);
    // globally up is +x, north +y, east +z there.
    headless::SetRotation(ship, MATRIX3{0, c, s, 0, -s, c, 1, 0, 0});
    headless::SetGlobalVel(ship, VECTOR3{0.0, 0.0, 200.0});
    VESSEL* v = Vessel(ship);
    EXPECT_NEAR(kPi / 6, v->GetPitch(), 1e-12);
    EXPECT_NEAR(0.0, v->GetBank(), 1e-12);
    EXPECT_NEAR(1000.0, v->GetCOG_elev(), 1e-6);
    EXPECT_NEAR(200.0, v->GetAirspeed(), 1e-9);
    VECTOR3 horizon{};
    EXPECT_TRUE(v->GetHorizonAirspeedVector(horizon));
    // In the horizon frame x is east, so the 200 along global +z turns up in the first component.
    EXPECT_TRUE(VectorNear(VECTOR3{200.0, 0.0, 0.0}, horizon));
    double heading = -1.0;
    EXPECT_TRUE(oapiGetHeading(ship, &heading));
    // Heading follows the nose, which points north, and not the motion, which is due east and
    // would give a quarter turn.
    EXPECT_NEAR(0.0, heading, 1e-12);
}

TEST_F(FlightServices, CircularOrbitHasEqualApsides) {
    const double r = 7.0e6;
    // Gravitational constant times the Earth's mass. Both figures have to agree with the host's
    // own, or the speed of about 7546 would no longer be circular and the two apsides would drift
    // apart.
    const double mu = 6.67259e-11 * 5.973698968e24;
    const ObjectHandle ship = MakeVessel("Ship", 100.0, VECTOR3{r, 0.0, 0.0});
    headless::SetGlobalVel(ship, VECTOR3{0.0, std::sqrt(mu / r), 0.0});
    double pe = 0.0, ap = 0.0;
    EXPECT_EQ(oapiGetGbodyByName("Earth"), Vessel(ship)->GetPeDist(pe));
    EXPECT_EQ(oapiGetGbodyByName("Earth"), Vessel(ship)->GetApDist(ap));
    // Apsides are distances from the body's centre, not altitudes, so both equal r.
    EXPECT_NEAR(r, pe, 1e-3);
    EXPECT_NEAR(r, ap, 1e-3);
    headless::RemoveBodies();
    // With no body left there is nothing to orbit: the answer is null and the distance is
    // overwritten with 0 instead of keeping its last value.
    EXPECT_EQ(nullptr, Vessel(ship)->GetPeDist(pe));
    EXPECT_EQ(0.0, pe);
}

TEST_F(FlightServices, MeshesHaveTheGroupsOfTheirTemplate) {
    headless::MeshGroupTemplate group;
    group.vertices = {NTVERTEX{1, 2, 3, 0, 0, 1, 0, 0}};
    // One triangle that uses the single vertex three times. The group reports 3 because it counts
    // indices, not triangles.
    group.indices = {0, 0, 0};
    group.texture = 4;
    headless::SetMeshTemplate("Hull", {group});
    // Asked for in another case than the template's name, which still has to match.
    const MeshHandle hull = oapiLoadMeshGlobal("hull");
    ASSERT_EQ(1u, oapiMeshGroupCount(hull));
    const MESHGROUP* g = oapiMeshGroup(hull, 0);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(1u, g->nVertex);
    EXPECT_EQ(3u, g->nIndex);
    EXPECT_EQ(4u, g->texture);
    EXPECT_FLOAT_EQ(2.0f, g->vertices[0].y);
    EXPECT_EQ(nullptr, oapiMeshGroup(hull, 1));
    // A mesh without a template still loads, but with no groups, and a null handle counts as
    // having none.
    EXPECT_EQ(0u, oapiMeshGroupCount(oapiLoadMeshGlobal("Other")));
    EXPECT_EQ(0u, oapiMeshGroupCount(nullptr));
}

TEST_F(FlightServices, TimeAccelerationIsKeptUntilReset) {
    EXPECT_DOUBLE_EQ(1.0, oapiGetTimeAcceleration());
    oapiSetTimeAcceleration(10.0);
    EXPECT_DOUBLE_EQ(10.0, oapiGetTimeAcceleration());
    headless::Reset();
    EXPECT_DOUBLE_EQ(1.0, oapiGetTimeAcceleration());
}

TEST_F(FlightServices, AnnotationsAreKeptUntilDeleted) {
    const AnnotationHandle note = oapiCreateAnnotation(true, 1.0, VECTOR3{1, 0, 0});
    ASSERT_NE(nullptr, note);
    oapiAnnotationSetText(note, "hello");
    EXPECT_TRUE(oapiDelAnnotation(note));
    // A handle that was already deleted is answered with false, so a caller can tell that nothing
    // was removed.
    EXPECT_FALSE(oapiDelAnnotation(note));
}

}  // namespace
