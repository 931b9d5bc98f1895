// The module's wrappers in the bridge table: the simulator's vessel methods
// as plain functions for the generator library (TarnhullBridge.h gives each
// one's contract). A null vessel gives zeros, 0 or null and calls nothing;
// null output pointers are left alone. The wrappers keep no state.
//
// Status records are read as version 2 with flag 0 (VESSEL::GetStatusEx)
// and applied with VESSEL::DefSetStateEx.
#pragma once

#include "HostApi.h"

namespace tarnhull {

/// Buffer size of Bridge_GetClassName: 254 characters and the terminator.
constexpr int kClassNameBufferSize = 255;
/// Latitude or longitude of the z and polar axes: slightly below pi/2.
constexpr double kQuarterTurn = 1.570796326794895;

int Bridge_DebugText(const char* text);
int Bridge_CreateVessel(const char* name, const char* className, const char* bodyName, VECTOR3 pos, VECTOR3 vel,
                        VECTOR3 orientation, VECTOR3 angularVel);
int Bridge_CreateLandedVessel(const char* name, const char* className, const char* bodyName, double latitude,
                              double longitude, double heading);
char* Bridge_GetClassName(VESSEL* vessel, char* buffer);
void Bridge_GetPlanetAxesLocal(VESSEL* vessel, VECTOR3* xAxis, VECTOR3* zAxis, VECTOR3* polarAxis);
void Bridge_GetGlobalAxesLocal(VESSEL* vessel, VECTOR3* xAxis, VECTOR3* yAxis, VECTOR3* zAxis);
VECTOR3 Bridge_Global2Local(VESSEL* vessel, VECTOR3 global);
VECTOR3 Bridge_Local2Global(VESSEL* vessel, VECTOR3 local);
ObjectHandle Bridge_GetSurfaceRef(VESSEL* vessel);
double Bridge_GetPeDist(VESSEL* vessel);
double Bridge_GetApDist(VESSEL* vessel);
void Bridge_AddForce(VESSEL* vessel, VECTOR3 force, VECTOR3 pos);
void Bridge_SetLandedStatus(VESSEL* vessel, int status);
VECTOR3 Bridge_GetHorizonAirspeedVector(VESSEL* vessel);
double Bridge_GetPitch(VESSEL* vessel);
double Bridge_GetBank(VESSEL* vessel);
double Bridge_GetAOA(VESSEL* vessel);
double Bridge_GetStatusValue(VESSEL* vessel, int index);
void Bridge_SetThrusterGroupLevel(VESSEL* vessel, int groupType, double level);
double Bridge_GetThrusterGroupLevel(VESSEL* vessel, int groupType);
void Bridge_SetControlSurfaceLevel(VESSEL* vessel, int surfaceType, double level);
double Bridge_GetControlSurfaceLevel(VESSEL* vessel, int surfaceType);
void Bridge_SetADCtrlMode(VESSEL* vessel, unsigned mode);
VECTOR3 Bridge_GetOrientation(VESSEL* vessel);
VECTOR3 Bridge_GetStatusAngularVel(VESSEL* vessel);
void Bridge_GetTouchdownPoints(VESSEL* vessel, VECTOR3* pt1, VECTOR3* pt2, VECTOR3* pt3);
void Bridge_SetTouchdownPoints(VESSEL* vessel, VECTOR3* pt1, VECTOR3* pt2, VECTOR3* pt3);
double Bridge_GetWheelbrakeLevel(VESSEL* vessel, int which);
VECTOR3 Bridge_GetShipAirspeedVector(VESSEL* vessel);
VECTOR3 Bridge_GetAngularVel(VESSEL* vessel);
VECTOR3 Bridge_GetPMI(VESSEL* vessel);
int Bridge_GetLandedStatus(VESSEL* vessel);
void Bridge_ShiftPosition(VESSEL* vessel, double dx, double dy, double dz);
void Bridge_ShiftOrientation(VESSEL* vessel, double dx, double dy, double dz);
void Bridge_ShiftVelocity(VESSEL* vessel, double dx, double dy, double dz);
void Bridge_ShiftAngularVel(VESSEL* vessel, double dx, double dy, double dz);
void Bridge_SetSize(VESSEL* vessel, double size);
double Bridge_GetAirspeed(VESSEL* vessel);
double Bridge_GetCOG_elev(VESSEL* vessel);
void Bridge_GetPlanetAxes(ObjectHandle body, VECTOR3* xAxis, VECTOR3* zAxis, VECTOR3* polarAxis);

/// The matrix that turns a body's own frame into the global frame, from its
/// obliquity, theta and current rotation (rows: global x, y, z).
MATRIX3 PlanetFrameMatrix(double obliquity, double theta, double rotation);

}  // namespace tarnhull
