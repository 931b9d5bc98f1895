// The simulator's free functions for where objects are over their surface
// reference bodies, and the speed of simulated time.
#include "CallRecorder.h"
#include "FlightState.h"
#include "VectorMath.h"

namespace {

/// What the functions report of one object; `found` false (and zeros)
/// for an object that is no vessel or has no surface reference.
struct OverBody {
    // Set only after both lookups succeed, so false goes with untouched defaults in the other
    // fields.
    bool found = false;
    double altitude = 0.0;
    double heading = 0.0;
    sim::SurfaceCoordinates coordinates;
    VECTOR3 shipAirspeed{0.0, 0.0, 0.0};
};

// Works out the horizon once and derives each value from it, so all the values describe the same
// moment and the same body. Callers pick the fields they need.
OverBody Report(ObjectHandle object) {
    OverBody out;
    const HostVesselCore* core = sim::VesselOf(object);
    if (core == nullptr) {
        return out;
    }
    const sim::Horizon horizon = sim::HorizonOf(core);
    if (horizon.body == nullptr) {
        return out;
    }
    out.found = true;
    out.altitude = sim::AltitudeOf(horizon);
    out.heading = sim::HeadingOf(core, horizon);
    out.coordinates = sim::CoordinatesOf(horizon.body, horizon.relPos);
    out.shipAirspeed = sim::ShipAirspeedOf(core, horizon);
    return out;
}

// Read anew at each call, so the focus functions follow a change of focus at once.
ObjectHandle Focus() {
    return sim::World().focus;
}

// A null pointer is skipped, so a caller may ask for only some of the values.
void Put(double* out, double value) {
    if (out != nullptr) {
        *out = value;
    }
}

// Writes the altitude even when nothing was found. A caller's old value is then replaced by 0, and
// only the return value tells this from a true altitude of 0.
bool Altitude(ObjectHandle object, double* altitude) {
    const OverBody r = Report(object);
    Put(altitude, r.altitude);
    return r.found;
}

bool Heading(ObjectHandle object, double* heading) {
    const OverBody r = Report(object);
    Put(heading, r.heading);
    return r.found;
}

// The three outputs are independent: passing null for the radius, for example, still fills
// longitude and latitude.
bool EquPos(ObjectHandle object, double* longitude, double* latitude, double* radius) {
    const OverBody r = Report(object);
    Put(longitude, r.coordinates.longitude);
    Put(latitude, r.coordinates.latitude);
    Put(radius, r.coordinates.radius);
    return r.found;
}

// The speed is in the vessel's own axes, not in those of the horizon; on failure it is set to the
// zero vector.
bool ShipAirspeed(ObjectHandle object, VECTOR3* speed) {
    const OverBody r = Report(object);
    if (speed != nullptr) {
        *speed = r.shipAirspeed;
    }
    return r.found;
}

}  // namespace

BOOL oapiGetAltitude(ObjectHandle object, double* altitude) {
    // Handed to the recorder before the lookup, so a call that then finds no vessel or body is
    // handed over too.
    sim::Record("oapiGetAltitude", object);
    return Altitude(object, altitude);
}

BOOL oapiGetHeading(ObjectHandle object, double* heading) {
    sim::Record("oapiGetHeading", object);
    return Heading(object, heading);
}

BOOL oapiGetEquPos(ObjectHandle object, double* longitude, double* latitude, double* radius) {
    sim::Record("oapiGetEquPos", object);
    return EquPos(object, longitude, latitude, radius);
}

BOOL oapiGetShipAirspeedVector(ObjectHandle vessel, VECTOR3* speed) {
    sim::Record("oapiGetShipAirspeedVector", vessel);
    return ShipAirspeed(vessel, speed);
}

BOOL oapiGetFocusAltitude(double* altitude) {
    // Recorded under its own name with a null object, so a count by object does not find it under
    // the focus vessel.
    sim::Record("oapiGetFocusAltitude", nullptr);
    return Altitude(Focus(), altitude);
}

BOOL oapiGetFocusHeading(double* heading) {
    sim::Record("oapiGetFocusHeading", nullptr);
    return Heading(Focus(), heading);
}

BOOL oapiGetFocusEquPos(double* longitude, double* latitude, double* radius) {
    sim::Record("oapiGetFocusEquPos", nullptr);
    return EquPos(Focus(), longitude, latitude, radius);
}

BOOL oapiGetFocusShipAirspeedVector(VECTOR3* speed) {
    sim::Record("oapiGetFocusShipAirspeedVector", nullptr);
    return ShipAirspeed(Focus(), speed);
}

// Takes the length of the vector in the vessel's frame. A rotation keeps lengths, so this equals
// the speed in the horizon frame: (3, 0, 4) gives 5 m/s either way.
BOOL oapiGetFocusAirspeed(double* airspeed) {
    sim::Record("oapiGetFocusAirspeed", nullptr);
    const OverBody r = Report(Focus());
    Put(airspeed, sim::Length(r.shipAirspeed));
    return r.found;
}

double oapiGetTimeAcceleration() {
    sim::Record("oapiGetTimeAcceleration", nullptr);
    return sim::World().timeAcceleration;
}

// The factor is kept in the universe, where oapiGetTimeAcceleration reads it back; headless::Reset
// returns it to 1.
void oapiSetTimeAcceleration(double warp) {
    sim::Record("oapiSetTimeAcceleration", nullptr, warp);
    sim::World().timeAcceleration = warp;
}
