// The simulator's free functions.
#pragma once

#include "HostExport.h"
#include "HostTypes.h"

#include <windows.h>

class VESSEL;

// Objects and vessels

/// The vessel interface of an object; null for anything that is not a vessel.
HOST_API VESSEL* oapiGetVesselInterface(ObjectHandle object);
HOST_API DWORD oapiGetVesselCount();
/// The vessel with index `index` (from 0), or null.
HOST_API ObjectHandle oapiGetVesselByIndex(int index);
/// The vessel named `name`, or null.
HOST_API ObjectHandle oapiGetVesselByName(char* name);
HOST_API DWORD oapiGetObjectCount();
HOST_API ObjectHandle oapiGetObjectByIndex(int index);
HOST_API ObjectHandle oapiGetObjectByName(char* name);
/// One of the OBJTP_ values.
HOST_API int oapiGetObjectType(ObjectHandle object);
/// Copies the object's name into `name`, at most `size` bytes with the terminator.
HOST_API void oapiGetObjectName(ObjectHandle object, char* name, int size);
HOST_API double oapiGetMass(ObjectHandle object);
HOST_API double oapiGetSize(ObjectHandle object);
HOST_API double oapiGetEmptyMass(ObjectHandle object);
HOST_API void oapiSetEmptyMass(ObjectHandle object, double mass);
HOST_API void oapiGetGlobalPos(ObjectHandle object, VECTOR3* pos);
HOST_API void oapiGetGlobalVel(ObjectHandle object, VECTOR3* vel);
HOST_API void oapiGetRotationMatrix(ObjectHandle object, MATRIX3* rotation);
/// Creates a vessel from a VESSELSTATUS2; null when the name is taken.
HOST_API ObjectHandle oapiCreateVesselEx(const char* name, const char* className,
                                         const void* status);
HOST_API bool oapiDeleteVessel(ObjectHandle vessel, ObjectHandle newCameraTarget = nullptr);

// Celestial bodies

HOST_API DWORD oapiGetGbodyCount();
HOST_API ObjectHandle oapiGetGbodyByIndex(int index);
HOST_API ObjectHandle oapiGetGbodyByName(char* name);

// Focus

/// The vessel that has the user's input focus, or null.
HOST_API ObjectHandle oapiGetFocusObject();
HOST_API VESSEL* oapiGetFocusInterface();
/// Hands the focus to a vessel; returns the vessel that had it, or null when refused.
HOST_API ObjectHandle oapiSetFocusObject(ObjectHandle vessel);

// Time

HOST_API double oapiGetSimTime();
HOST_API double oapiGetSimStep();
HOST_API double oapiGetSimMJD();

// Scenario files

HOST_API void oapiWriteScenario_string(FileHandle scn, char* item, char* value);
HOST_API void oapiWriteScenario_int(FileHandle scn, char* item, int value);
HOST_API void oapiWriteScenario_float(FileHandle scn, char* item, double value);
HOST_API void oapiWriteScenario_vec(FileHandle scn, char* item, const VECTOR3& value);
/// The next line of the vessel's block; false at its end.
HOST_API bool oapiReadScenario_nextline(FileHandle scn, char*& line);

// Meshes

/// The mesh named `name` from the simulator's global mesh store, loaded on
/// first use; every later request of the name gets the same handle. Null
/// when the mesh cannot be loaded. The store owns the mesh.
HOST_API MeshHandle oapiLoadMeshGlobal(const char* name);

// Aerodynamics

/// Lift-induced drag coefficient of a wing with lift coefficient `cl`,
/// aspect ratio `aspectRatio` and span efficiency `efficiency`:
/// cl^2 / (pi * aspectRatio * efficiency).
HOST_API double oapiGetInducedDrag(double cl, double aspectRatio, double efficiency);
/// Wave drag coefficient at Mach `mach` of a shape whose wave drag sets in
/// at Mach `m1`, reaches its maximum `cmax` at `m2`, keeps it up to `m3`
/// and falls off beyond.
HOST_API double oapiGetWaveDrag(double mach, double m1, double m2, double m3, double cmax);

// Messages

/// Bytes of the buffer that oapiDebugString returns, the terminator included.
constexpr int DEBUGSTRING_SIZE = 256;

/// The simulator's one-line text buffer shown to the user: DEBUGSTRING_SIZE
/// bytes, kept until written again.
HOST_API char* oapiDebugString();
