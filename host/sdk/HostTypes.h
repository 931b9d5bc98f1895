// The simulator interface as its own SDK declares it, under the names the
// product uses. This folder takes the place of host/include when the product
// is built for the simulator (HOST_SDK_DIR): each header is named like its
// counterpart there, includes the SDK and maps names onto the SDK's with
// aliases and constants only. Every class, record and function is the SDK's.
//
// Every other header of this folder includes this one.
#pragma once

// CelBodyAPI.h and MFDAPI.h, which VesselAPI.h reaches, use these two
// classes before they declare them.
class ATMOSPHERE;
class Instrument_User;

// Orbitersdk.h would also pull in DrawAPI.h, which only the simulator's own
// compiler accepts; these two are all the product needs.
#include <OrbiterAPI.h>
#include <VesselAPI.h>

// The SDK's handles are all void*.
using ObjectHandle = OBJHANDLE;
using AttachmentHandle = ATTACHMENTHANDLE;
using ThrusterHandle = THRUSTER_HANDLE;
using ThrusterGroupHandle = THGROUP_HANDLE;
using PropellantHandle = PROPELLANT_HANDLE;
using MeshHandle = MESHHANDLE;
using SurfaceHandle = SURFHANDLE;
using DockHandle = DOCKHANDLE;
using AnimationComponentHandle = ANIMATIONCOMPONENT_HANDLE;
using AirfoilHandle = AIRFOILHANDLE;
using ControlSurfaceHandle = CTRLSURFHANDLE;
using FileHandle = FILEHANDLE;
