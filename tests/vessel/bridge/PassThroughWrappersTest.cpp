// The wrappers that hand one vessel method's result back as a plain value:
// each calls the method it names, once, with the arguments it was given,
// and gives back what the method gave; a null vessel gives zeros and calls
// nothing.
#include "HeadlessServices.h"
#include "WrapperFixture.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace bridge_test {
namespace {

using namespace tarnhull;

/// A vessel's answer, a number or a vector, as a vector.
using Answer = std::function<VECTOR3(VESSEL*)>;

// Puts a number into x so that numbers and vectors share one comparison; y and z are 0 on both
// sides and can't cause a difference.
VECTOR3 Scalar(double value) { return VECTOR3{value, 0.0, 0.0}; }

/// A handle told apart from others as a number.
double HandleValue(ObjectHandle handle) { return static_cast<double>(reinterpret_cast<std::uintptr_t>(handle)); }

// One row serves two tests, the one with a real vessel and the one with null. A new row has to
// cause exactly one host call when given a vessel, and give zeros when given null.
struct PassThrough {
    const char* wrapper;
    // Also run with a null vessel, so it may only hand the pointer to the wrapper and must not use
    // it itself. For wrappers without a result it returns zeros.
    Answer viaWrapper;
    // Runs with a real vessel only, so it may call the method directly. A nullptr in the row makes
    // an empty function, which tests as false.
    Answer viaMethod;  ///< the same through the method; null: nothing to compare
    // The method's name followed by its arguments, separated by spaces, as in "AddForce 1 0 0 0 2
    // 0". Swapped or dropped arguments change this text.
    const char* call;  ///< the host's record of the one call it makes
};

// The rows run in order on one vessel, so a setter row changes what later rows read: the hover
// level is 0.5 by the time its getter runs. That does no harm while the value stays other than 0,
// since the method is asked right after the wrapper. The touchdown row takes one component from
// each point, -2, -3 and -1.5 with the values from SetUp(), so points handed back in the wrong
// order show.
const PassThrough kCases[] = {
    {"Global2Local", [](VESSEL* v) { return Bridge_Global2Local(v, VECTOR3{1, 2, 3}); },
     [](VESSEL* v) { VECTOR3 r{}; v->Global2Local(VECTOR3{1, 2, 3}, r); return r; }, "Global2Local 1 2 3"},
    {"Local2Global", [](VESSEL* v) { return Bridge_Local2Global(v, VECTOR3{4, 5, 6}); },
     [](VESSEL* v) { VECTOR3 r{}; v->Local2Global(VECTOR3{4, 5, 6}, r); return r; }, "Local2Global 4 5 6"},
    {"GetSurfaceRef", [](VESSEL* v) { return Scalar(HandleValue(Bridge_GetSurfaceRef(v))); },
     [](VESSEL* v) { return Scalar(HandleValue(v->GetSurfaceRef())); }, "GetSurfaceRef"},
    {"GetPeDist", [](VESSEL* v) { return Scalar(Bridge_GetPeDist(v)); },
     [](VESSEL* v) { double d = 0; v->GetPeDist(d); return Scalar(d); }, "GetPeDist"},
    {"GetApDist", [](VESSEL* v) { return Scalar(Bridge_GetApDist(v)); },
     [](VESSEL* v) { double d = 0; v->GetApDist(d); return Scalar(d); }, "GetApDist"},
    {"AddForce", [](VESSEL* v) { Bridge_AddForce(v, VECTOR3{1, 0, 0}, VECTOR3{0, 2, 0}); return Scalar(0); },
     nullptr, "AddForce 1 0 0 0 2 0"},
    {"GetHorizonAirspeedVector", [](VESSEL* v) { return Bridge_GetHorizonAirspeedVector(v); },
     [](VESSEL* v) { VECTOR3 r{}; v->GetHorizonAirspeedVector(r); return r; }, "GetHorizonAirspeedVector"},
    {"GetPitch", [](VESSEL* v) { return Scalar(Bridge_GetPitch(v)); },
     [](VESSEL* v) { return Scalar(v->GetPitch()); }, "GetPitch"},
    {"GetBank", [](VESSEL* v) { return Scalar(Bridge_GetBank(v)); },
     [](VESSEL* v) { return Scalar(v->GetBank()); }, "GetBank"},
    {"GetAOA", [](VESSEL* v) { return Scalar(Bridge_GetAOA(v)); },
     [](VESSEL* v) { return Scalar(v->GetAOA()); }, "GetAOA"},
    {"GetCOG_elev", [](VESSEL* v) { return Scalar(Bridge_GetCOG_elev(v)); },
     [](VESSEL* v) { return Scalar(v->GetCOG_elev()); }, "GetCOG_elev"},
    {"GetAirspeed", [](VESSEL* v) { return Scalar(Bridge_GetAirspeed(v)); },
     [](VESSEL* v) { return Scalar(v->GetAirspeed()); }, "GetAirspeed"},
    {"SetThrusterGroupLevel", [](VESSEL* v) { Bridge_SetThrusterGroupLevel(v, 2, 0.5); return Scalar(0); },
     nullptr, "SetThrusterGroupLevel 2 0.5"},
    {"GetThrusterGroupLevel", [](VESSEL* v) { return Scalar(Bridge_GetThrusterGroupLevel(v, 2)); },
     [](VESSEL* v) { return Scalar(v->GetThrusterGroupLevel(THGROUP_HOVER)); }, "GetThrusterGroupLevel 2"},
    {"SetControlSurfaceLevel", [](VESSEL* v) { Bridge_SetControlSurfaceLevel(v, 1, -0.25); return Scalar(0); },
     nullptr, "SetControlSurfaceLevel 1 -0.25"},
    {"GetControlSurfaceLevel", [](VESSEL* v) { return Scalar(Bridge_GetControlSurfaceLevel(v, 2)); },
     [](VESSEL* v) { return Scalar(v->GetControlSurfaceLevel(AIRCTRL_AILERON)); }, "GetControlSurfaceLevel 2"},
    {"SetADCtrlMode", [](VESSEL* v) { Bridge_SetADCtrlMode(v, 7u); return Scalar(0); }, nullptr,
     "SetADCtrlMode 7"},
    {"GetTouchdownPoints",
     [](VESSEL* v) { VECTOR3 a{}, b{}, c{}; Bridge_GetTouchdownPoints(v, &a, &b, &c); return VECTOR3{a.y, b.x, c.z}; },
     [](VESSEL* v) { VECTOR3 a{}, b{}, c{}; v->GetTouchdownPoints(a, b, c); return VECTOR3{a.y, b.x, c.z}; },
     "GetTouchdownPoints"},
    {"SetTouchdownPoints",
     [](VESSEL* v) {
         // The nine coordinates are passed as three pointers, and the recorded call lists them in
         // the order a, b, c, which fixes the order of the points.
         VECTOR3 a{0, -1, 2}, b{-1, -1, -1}, c{1, -1, -1};
         Bridge_SetTouchdownPoints(v, &a, &b, &c);
         return Scalar(0);
     },
     nullptr, "SetTouchdownPoints 0 -1 2 -1 -1 -1 1 -1 -1"},
    {"GetWheelbrakeLevel", [](VESSEL* v) { return Scalar(Bridge_GetWheelbrakeLevel(v, 2)); },
     [](VESSEL* v) { return Scalar(v->GetWheelbrakeLevel(2)); }, "GetWheelbrakeLevel 2"},
    {"GetShipAirspeedVector", [](VESSEL* v) { return Bridge_GetShipAirspeedVector(v); },
     [](VESSEL* v) { VECTOR3 r{}; v->GetShipAirspeedVector(r); return r; }, "GetShipAirspeedVector"},
    {"GetAngularVel", [](VESSEL* v) { return Bridge_GetAngularVel(v); },
     [](VESSEL* v) { VECTOR3 r{}; v->GetAngularVel(r); return r; }, "GetAngularVel"},
    {"GetPMI", [](VESSEL* v) { return Bridge_GetPMI(v); },
     [](VESSEL* v) { VECTOR3 r{}; v->GetPMI(r); return r; }, "GetPMI"},
    {"SetSize", [](VESSEL* v) { Bridge_SetSize(v, 12.5); return Scalar(0); }, nullptr, "SetSize 12.5"},
};

/// A vessel over Earth, turned, moving and spinning, with a hover group,
/// touchdown points, wheel brakes and a deflected aileron, so that no
/// answer is 0 by chance.
class PassThroughWrappers : public WrapperFixture {
protected:
    void SetUp() override {
        WrapperFixture::SetUp();
        ship = MakeVessel("Ship", VECTOR3{6.0e6, 2.0e6, 3.0e6});
        headless::SetGlobalVel(ship, VECTOR3{100.0, -200.0, 7300.0});
        // A turn of 0.3 radians about the z axis. Using the sine and cosine of one angle keeps the
        // matrix a pure rotation, with rows of length 1.
        const double c = std::cos(0.3);
        const double s = std::sin(0.3);
        headless::SetRotation(ship, MATRIX3{c, -s, 0, s, c, 0, 0, 0, 1});
        VESSEL* v = Vessel(ship);
        // The order is fixed by the handles: the thruster needs the tank and the group needs the
        // thruster. The level of 0.75 then gives the hover group an answer other than 0.
        PropellantHandle tank = v->CreatePropellantResource(100.0);
        ThrusterHandle thruster = v->CreateThruster(VECTOR3{0, -1, 0}, VECTOR3{0, 1, 0}, 1000.0, tank, 3000.0);
        v->CreateThrusterGroup(&thruster, 1, THGROUP_HOVER);
        v->SetThrusterLevel(thruster, 0.75);
        v->SetTouchdownPoints(VECTOR3{0, -2, 1}, VECTOR3{-3, -2, -1}, VECTOR3{3, -2, -1.5});
        v->SetControlSurfaceLevel(AIRCTRL_AILERON, 0.4);
        // The two levels differ, so reading the wrong side would give another number.
        headless::SetWheelbrakeLevels(ship, 0.25, 0.75);
        // The version tells the host which layout to fill, so it is set before the status is read.
        // Reading the whole state, changing only the spin and writing it back keeps the position,
        // velocity and rotation set above.
        VESSELSTATUS2 status{};
        status.version = 2;
        v->GetStatusEx(&status);
        status.vrot = VECTOR3{0.01, 0.02, 0.03};
        v->DefSetStateEx(&status);
    }

    ObjectHandle ship = nullptr;
};

// The wrapper's answer is taken while calls are recorded, and the method's answer only after
// recording stops, so the comparison call isn't mistaken for one made by the wrapper.
TEST_F(PassThroughWrappers, EachCallsTheMethodItNamesOnceAndGivesBackItsAnswer) {
    for (const PassThrough& c : kCases) {
        SCOPED_TRACE(c.wrapper);
        VESSEL* v = Vessel(ship);
        Record();
        const VECTOR3 answer = c.viaWrapper(v);
        // This has to stop the test on failure, because the lines below read the first recorded
        // call.
        ASSERT_EQ(1u, headless::Calls().size()) << ::testing::PrintToString(Calls());
        EXPECT_EQ(c.call, Calls()[0]);
        EXPECT_EQ(ship, headless::Calls()[0].object);
        headless::RecordCalls(false);
        if (c.viaMethod) {
            const VECTOR3 expected = c.viaMethod(v);
            // Absolute values are added so that components of opposite sign can't cancel: (1, -1,
            // 0) gives 2, not 0. An expected answer of 0 would also match a wrapper that does
            // nothing.
            EXPECT_NE(0.0, std::fabs(expected.x) + std::fabs(expected.y) + std::fabs(expected.z))
                << "the case must not answer 0";
            // The tolerance is 0 because both answers come from the same unchanged state and
            // should agree to the last bit.
            EXPECT_TRUE(VectorNear(expected, answer, 0.0));
        }
    }
}

TEST_F(PassThroughWrappers, SettersReachTheVessel) {
    VESSEL* v = Vessel(ship);
    Bridge_SetThrusterGroupLevel(v, THGROUP_HOVER, 0.5);
    EXPECT_DOUBLE_EQ(0.5, v->GetThrusterGroupLevel(THGROUP_HOVER));
    Bridge_SetControlSurfaceLevel(v, AIRCTRL_RUDDER, -0.25);
    EXPECT_DOUBLE_EQ(-0.25, v->GetControlSurfaceLevel(AIRCTRL_RUDDER));
    Bridge_SetADCtrlMode(v, 7u);
    EXPECT_EQ(7u, headless::ADCtrlMode(ship));
    Bridge_SetSize(v, 12.5);
    EXPECT_DOUBLE_EQ(12.5, v->GetSize());
    Bridge_AddForce(v, VECTOR3{1, 0, 0}, VECTOR3{0, 2, 0});
    // A force is held as pending and not applied at once, so it is looked up in that list and not
    // in the vessel's motion.
    ASSERT_EQ(1u, headless::PendingForces().size());
    EXPECT_TRUE(VectorNear(VECTOR3{1, 0, 0}, headless::PendingForces()[0].force));
}

// For wrappers without a result the zeros come from the row's own lambda, so the empty call list
// is what tests them. Reaching the end of the loop also shows that none of them dereferenced the
// null pointer in a way that stops the program.
TEST_F(PassThroughWrappers, NullVesselGivesZerosAndCallsNothing) {
    for (const PassThrough& c : kCases) {
        SCOPED_TRACE(c.wrapper);
        Record();
        EXPECT_TRUE(VectorNear(VECTOR3{0, 0, 0}, c.viaWrapper(nullptr), 0.0));
        EXPECT_TRUE(headless::Calls().empty()) << ::testing::PrintToString(Calls());
    }
}

}  // namespace
}  // namespace bridge_test
