// Where objects are relative to the bodies whose surfaces they refer to,
// how the bodies turn, their atmospheres and surface bases, and the speed
// of simulated time.
//
// Surface coordinates: a point at latitude lat, longitude lng and distance r
// from a body's centre has the body-frame coordinates (r cos lat cos lng,
// r sin lat, r cos lat sin lng); the body's rotation (obliquity, theta and
// current rotation) turns body-frame coordinates into the global frame.
// Speeds "relative to the air" are taken relative to the body itself.
#pragma once

#include "HostExport.h"
#include "HostTypes.h"

#include <windows.h>

/// The gas constants of a body's atmosphere.
struct ATMCONST {
    double p0;        ///< pressure at mean radius, Pa
    double rho0;      ///< density at mean radius, kg/m^3
    double R;         ///< specific gas constant, J/(kg K)
    double gamma;     ///< ratio of specific heats
    double altLimit;  ///< height above which the atmosphere is taken as vacuum, m
};

// Position over the surface reference body

/// Height of the object above the mean radius of the body its surface
/// refers to; false (and 0) when there is none.
HOST_API BOOL oapiGetAltitude(ObjectHandle object, double* altitude);
/// Heading of the vessel's forward (+z) axis from local north towards east,
/// 0..2 pi; false (and 0) without a surface reference or for an object that
/// is no vessel.
HOST_API BOOL oapiGetHeading(ObjectHandle object, double* heading);
/// Longitude, latitude (radians) and distance from the body's centre (m);
/// false (and zeros) without a surface reference.
HOST_API BOOL oapiGetEquPos(ObjectHandle object, double* longitude, double* latitude, double* radius);
/// Velocity relative to the air, in the vessel's frame; false (and zero)
/// for an object that is no vessel or has no surface reference.
HOST_API BOOL oapiGetShipAirspeedVector(ObjectHandle vessel, VECTOR3* speed);
/// The same for the vessel that has the focus; false without one.
HOST_API BOOL oapiGetFocusAltitude(double* altitude);
HOST_API BOOL oapiGetFocusHeading(double* heading);
HOST_API BOOL oapiGetFocusEquPos(double* longitude, double* latitude, double* radius);
HOST_API BOOL oapiGetFocusShipAirspeedVector(VECTOR3* speed);
/// Speed relative to the air of the vessel that has the focus, m/s.
HOST_API BOOL oapiGetFocusAirspeed(double* airspeed);

// Bodies

/// Tilt of the body's axis against the global frame's y axis, radians.
HOST_API double oapiGetPlanetObliquity(ObjectHandle body);
/// Longitude of the body's axis tilt (its ascending node), radians.
HOST_API double oapiGetPlanetTheta(ObjectHandle body);
/// The body's rotation about its own axis at this moment, radians.
HOST_API double oapiGetPlanetCurrentRotation(ObjectHandle body);
/// Whether the body has an atmosphere.
HOST_API bool oapiPlanetHasAtmosphere(ObjectHandle body);
/// The body's atmosphere, or null for none.
HOST_API const ATMCONST* oapiGetPlanetAtmConstants(ObjectHandle body);
/// Number of surface bases of the body.
HOST_API DWORD oapiGetBaseCount(ObjectHandle body);
/// Base `index` of the body, or null.
HOST_API ObjectHandle oapiGetBaseByIndex(ObjectHandle body, int index);

// Time

/// Simulated seconds per real second (1 at the start).
HOST_API double oapiGetTimeAcceleration();
HOST_API void oapiSetTimeAcceleration(double warp);
