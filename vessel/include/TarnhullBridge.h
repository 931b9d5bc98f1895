// The bridge between a Tarnhull module and the generator library it loads
// for a definition block of the generator kind: the library's three entry
// points, and the bridge table through which the library reaches the
// simulator.
//
// This header is a published contract, like TarnhullDefinition.h. The module
// loads the library, fills its table of kBridgeEntries function addresses
// and hands the table's address to the library's "initint" once; the table
// stays in place and unchanged for the life of the module, so the library
// may keep the address. Entries that are not listed below are null.
//
// An entry whose name starts with oapi is the simulator's function of that
// name itself. The Bridge_ entries are the module's wrappers of the
// simulator's vessel methods: they take the VESSEL interface pointer where
// the method needs one (null gives zeros, 0 or null and calls nothing), and
// pass vectors by value. Read an entry with BridgeEntry<index>(table): its
// type is fixed by BridgeEntryType.
#pragma once

#include "HostApi.h"
#include "TarnhullDefinition.h"

namespace tarnhull {

/// One entry of the bridge table: a function address, cast to its own type
/// (BridgeEntryType) before it is called.
using BridgeFunction = void (*)();

/// Number of entries of the bridge table.
constexpr int kBridgeEntries = 119;

/// The indices of the filled entries, named after what they hold.
enum BridgeIndex : int {
    kBridgeDebugText = 0,
    kOapiGetSize = 1,
    kOapiGetMass = 2,
    kOapiGetObjectName = 3,
    kOapiGetHeading = 4,
    kOapiGetFocusHeading = 5,
    kOapiGetAltitude = 6,
    kOapiGetFocusAltitude = 7,
    kOapiGetTimeAcceleration = 8,
    kOapiGetEquPos = 9,
    kOapiGetFocusEquPos = 10,
    kOapiCameraAperture = 11,
    kOapiCameraGlobalPos = 12,
    kOapiCameraGlobalDir = 13,
    kOapiCameraTarget = 14,
    kOapiGetGbodyByIndex = 15,
    kOapiGetGbodyByName = 16,
    kOapiGetGlobalPos = 17,
    kOapiGetGlobalVel = 18,
    kOapiGetObjectCount = 19,
    kOapiGetObjectByIndex = 20,
    kOapiGetPlanetAtmConstants = 21,
    kOapiGetObjectType = 24,
    kOapiGetFocusObject = 25,
    kOapiGetBaseCount = 26,
    kOapiGetBaseByIndex = 27,
    kOapiGetSimTime = 28,
    kOapiGetSimMJD = 29,
    kOapiCameraMode = 31,
    kOapiGetRotationMatrix = 32,
    kOapiPlanetHasAtmosphere = 34,
    kOapiGetVesselInterface = 36,
    kOapiGetFocusInterface = 37,
    kOapiDeleteMesh = 38,
    kOapiMeshGroupCount = 39,
    kOapiCameraInternal = 42,
    kOapiCockpitMode = 43,
    kOapiGetTextureHandle = 44,
    kOapiWriteScenarioString = 45,
    kOapiReadScenarioNextline = 46,
    kOapiGetDC = 47,
    kOapiReleaseDC = 48,
    kOapiSetFocusObject = 49,
    kOapiGetObjectByName = 50,
    kOapiGetEmptyMass = 51,
    kOapiSetTimeAcceleration = 52,
    kOapiGetVesselCount = 53,
    kOapiGetVesselByIndex = 54,
    kOapiDeleteVessel = 55,
    kBridgeCreateVessel = 61,
    kBridgeCreateLandedVessel = 62,
    kBridgeGetClassName = 63,
    kBridgeGetPlanetAxesLocal = 64,
    kBridgeGetGlobalAxesLocal = 65,
    kBridgeGlobal2Local = 66,
    kBridgeLocal2Global = 67,
    kBridgeGetSurfaceRef = 68,
    kBridgeGetPeDist = 69,
    kBridgeGetApDist = 70,
    kBridgeAddForce = 71,
    kBridgeSetLandedStatus = 72,
    kBridgeGetHorizonAirspeedVector = 73,
    kBridgeGetPitch = 74,
    kBridgeGetBank = 75,
    kBridgeGetAOA = 76,
    kBridgeGetStatusValue = 77,
    kBridgeSetThrusterGroupLevel = 78,
    kBridgeGetThrusterGroupLevel = 79,
    kBridgeSetControlSurfaceLevel = 80,
    kBridgeGetControlSurfaceLevel = 81,
    kBridgeSetADCtrlMode = 82,
    kBridgeGetOrientation = 83,
    kBridgeGetStatusAngularVel = 84,
    kBridgeGetTouchdownPoints = 85,
    kBridgeSetTouchdownPoints = 86,
    kBridgeGetWheelbrakeLevel = 87,
    kBridgeGetShipAirspeedVector = 88,
    kBridgeGetAngularVel = 89,
    kBridgeGetPMI = 90,
    kBridgeGetLandedStatus = 91,
    kBridgeShiftPosition = 92,
    kBridgeShiftOrientation = 93,
    kBridgeShiftVelocity = 94,
    kBridgeShiftAngularVel = 95,
    kBridgeSetSize = 96,
    kBridgeGetAirspeed = 97,
    kOapiMeshMaterial = 101,
    kOapiCreateAnnotation = 102,
    kOapiDelAnnotation = 103,
    kOapiAnnotationSetPos = 104,
    kOapiAnnotationSetText = 105,
    kOapiGetShipAirspeedVector = 106,
    kOapiGetFocusAirspeed = 107,
    kOapiGetFocusShipAirspeedVector = 108,
    kOapiCameraTargetDist = 109,
    kOapiCameraScaleDist = 110,
    kBridgeGetCOGElev = 114,
    kBridgeGetPlanetAxes = 115,
    kOapiMeshGroup = 116,
    kOapiSetTexture = 117,
    kOapiCreateTextureSurface = 118,
};

/// The type of entry `Index`; only filled entries have one.
template <int Index>
struct BridgeEntryType;

// The simulator's own functions, each with exactly the type the simulator's
// SDK declares it with (BOOL, DWORD and char* where the SDK has them; a
// library compiled against the SDK calls them through these types). Where
// the SDK overloads a name, the entry holds the overload for mesh handles
// (oapiMeshGroup, oapiMeshMaterial, oapiSetTexture) or the one without an
// altitude mode (oapiGetAltitude).
template <> struct BridgeEntryType<kOapiGetSize> { using type = double (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetMass> { using type = double (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetObjectName> { using type = void (*)(ObjectHandle, char*, int); };
template <> struct BridgeEntryType<kOapiGetHeading> { using type = BOOL (*)(ObjectHandle, double*); };
template <> struct BridgeEntryType<kOapiGetFocusHeading> { using type = BOOL (*)(double*); };
template <> struct BridgeEntryType<kOapiGetAltitude> { using type = BOOL (*)(ObjectHandle, double*); };
template <> struct BridgeEntryType<kOapiGetFocusAltitude> { using type = BOOL (*)(double*); };
template <> struct BridgeEntryType<kOapiGetTimeAcceleration> { using type = double (*)(); };
template <> struct BridgeEntryType<kOapiGetEquPos> {
    using type = BOOL (*)(ObjectHandle, double*, double*, double*);
};
template <> struct BridgeEntryType<kOapiGetFocusEquPos> { using type = BOOL (*)(double*, double*, double*); };
template <> struct BridgeEntryType<kOapiCameraAperture> { using type = double (*)(); };
template <> struct BridgeEntryType<kOapiCameraGlobalPos> { using type = void (*)(VECTOR3*); };
template <> struct BridgeEntryType<kOapiCameraGlobalDir> { using type = void (*)(VECTOR3*); };
template <> struct BridgeEntryType<kOapiCameraTarget> { using type = ObjectHandle (*)(); };
template <> struct BridgeEntryType<kOapiGetGbodyByIndex> { using type = ObjectHandle (*)(int); };
template <> struct BridgeEntryType<kOapiGetGbodyByName> { using type = ObjectHandle (*)(char*); };
template <> struct BridgeEntryType<kOapiGetGlobalPos> { using type = void (*)(ObjectHandle, VECTOR3*); };
template <> struct BridgeEntryType<kOapiGetGlobalVel> { using type = void (*)(ObjectHandle, VECTOR3*); };
template <> struct BridgeEntryType<kOapiGetObjectCount> { using type = DWORD (*)(); };
template <> struct BridgeEntryType<kOapiGetObjectByIndex> { using type = ObjectHandle (*)(int); };
template <> struct BridgeEntryType<kOapiGetPlanetAtmConstants> { using type = const ATMCONST* (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetObjectType> { using type = int (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetFocusObject> { using type = ObjectHandle (*)(); };
template <> struct BridgeEntryType<kOapiGetBaseCount> { using type = DWORD (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetBaseByIndex> { using type = ObjectHandle (*)(ObjectHandle, int); };
template <> struct BridgeEntryType<kOapiGetSimTime> { using type = double (*)(); };
template <> struct BridgeEntryType<kOapiGetSimMJD> { using type = double (*)(); };
template <> struct BridgeEntryType<kOapiCameraMode> { using type = int (*)(); };
template <> struct BridgeEntryType<kOapiGetRotationMatrix> { using type = void (*)(ObjectHandle, MATRIX3*); };
template <> struct BridgeEntryType<kOapiPlanetHasAtmosphere> { using type = bool (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetVesselInterface> { using type = VESSEL* (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetFocusInterface> { using type = VESSEL* (*)(); };
template <> struct BridgeEntryType<kOapiDeleteMesh> { using type = void (*)(MeshHandle); };
template <> struct BridgeEntryType<kOapiMeshGroupCount> { using type = DWORD (*)(MeshHandle); };
template <> struct BridgeEntryType<kOapiCameraInternal> { using type = bool (*)(); };
template <> struct BridgeEntryType<kOapiCockpitMode> { using type = int (*)(); };
template <> struct BridgeEntryType<kOapiGetTextureHandle> { using type = SurfaceHandle (*)(MeshHandle, DWORD); };
template <> struct BridgeEntryType<kOapiWriteScenarioString> {
    using type = void (*)(FileHandle, char*, char*);
};
template <> struct BridgeEntryType<kOapiReadScenarioNextline> { using type = bool (*)(FileHandle, char*&); };
template <> struct BridgeEntryType<kOapiGetDC> { using type = HDC (*)(SurfaceHandle); };
template <> struct BridgeEntryType<kOapiReleaseDC> { using type = void (*)(SurfaceHandle, HDC); };
template <> struct BridgeEntryType<kOapiSetFocusObject> { using type = ObjectHandle (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiGetObjectByName> { using type = ObjectHandle (*)(char*); };
template <> struct BridgeEntryType<kOapiGetEmptyMass> { using type = double (*)(ObjectHandle); };
template <> struct BridgeEntryType<kOapiSetTimeAcceleration> { using type = void (*)(double); };
template <> struct BridgeEntryType<kOapiGetVesselCount> { using type = DWORD (*)(); };
template <> struct BridgeEntryType<kOapiGetVesselByIndex> { using type = ObjectHandle (*)(int); };
template <> struct BridgeEntryType<kOapiDeleteVessel> { using type = bool (*)(ObjectHandle, ObjectHandle); };
template <> struct BridgeEntryType<kOapiMeshMaterial> { using type = MATERIAL* (*)(MeshHandle, DWORD); };
template <> struct BridgeEntryType<kOapiCreateAnnotation> {
    using type = AnnotationHandle (*)(bool, double, const VECTOR3&);
};
template <> struct BridgeEntryType<kOapiDelAnnotation> { using type = bool (*)(AnnotationHandle); };
template <> struct BridgeEntryType<kOapiAnnotationSetPos> {
    using type = void (*)(AnnotationHandle, double, double, double, double);
};
template <> struct BridgeEntryType<kOapiAnnotationSetText> { using type = void (*)(AnnotationHandle, char*); };
template <> struct BridgeEntryType<kOapiGetShipAirspeedVector> { using type = BOOL (*)(ObjectHandle, VECTOR3*); };
template <> struct BridgeEntryType<kOapiGetFocusAirspeed> { using type = BOOL (*)(double*); };
template <> struct BridgeEntryType<kOapiGetFocusShipAirspeedVector> { using type = BOOL (*)(VECTOR3*); };
template <> struct BridgeEntryType<kOapiCameraTargetDist> { using type = double (*)(); };
template <> struct BridgeEntryType<kOapiCameraScaleDist> { using type = void (*)(double); };
template <> struct BridgeEntryType<kOapiMeshGroup> { using type = MESHGROUP* (*)(MeshHandle, DWORD); };
template <> struct BridgeEntryType<kOapiSetTexture> { using type = bool (*)(MeshHandle, DWORD, SurfaceHandle); };
template <> struct BridgeEntryType<kOapiCreateTextureSurface> { using type = SurfaceHandle (*)(int, int); };

// The module's wrappers.

/// Copies `text`, cut to the simulator's debug line, into that line; the
/// number of characters written.
template <> struct BridgeEntryType<kBridgeDebugText> { using type = int (*)(const char* text); };
/// Creates a vessel in free flight around the named body from position,
/// velocity, orientation angles and angular velocity; 1 when created, 0 when
/// the name is taken or the simulator refused.
template <> struct BridgeEntryType<kBridgeCreateVessel> {
    using type = int (*)(const char* name, const char* className, const char* bodyName, VECTOR3 pos,
                         VECTOR3 vel, VECTOR3 orientation, VECTOR3 angularVel);
};
/// Creates a vessel landed on the named body at latitude, longitude and
/// heading (radians); 1 when created, else 0.
template <> struct BridgeEntryType<kBridgeCreateLandedVessel> {
    using type = int (*)(const char* name, const char* className, const char* bodyName, double latitude,
                         double longitude, double heading);
};
/// Copies up to 254 characters of the vessel's class name into `buffer`
/// (255 characters) and returns it; null when the vessel has no class name.
template <> struct BridgeEntryType<kBridgeGetClassName> { using type = char* (*)(VESSEL*, char* buffer); };
/// x axis, z axis and polar axis of the vessel's surface reference body,
/// in the vessel's frame; zeros without one.
template <> struct BridgeEntryType<kBridgeGetPlanetAxesLocal> {
    using type = void (*)(VESSEL*, VECTOR3* xAxis, VECTOR3* zAxis, VECTOR3* polarAxis);
};
/// The global frame's x, y and z axes in the vessel's frame.
template <> struct BridgeEntryType<kBridgeGetGlobalAxesLocal> {
    using type = void (*)(VESSEL*, VECTOR3* xAxis, VECTOR3* yAxis, VECTOR3* zAxis);
};
template <> struct BridgeEntryType<kBridgeGlobal2Local> { using type = VECTOR3 (*)(VESSEL*, VECTOR3 global); };
template <> struct BridgeEntryType<kBridgeLocal2Global> { using type = VECTOR3 (*)(VESSEL*, VECTOR3 local); };
template <> struct BridgeEntryType<kBridgeGetSurfaceRef> { using type = ObjectHandle (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetPeDist> { using type = double (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetApDist> { using type = double (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeAddForce> { using type = void (*)(VESSEL*, VECTOR3 force, VECTOR3 pos); };
/// Sets the landed status (1 landed, 0 free) of the vessel's status record.
template <> struct BridgeEntryType<kBridgeSetLandedStatus> { using type = void (*)(VESSEL*, int status); };
template <> struct BridgeEntryType<kBridgeGetHorizonAirspeedVector> { using type = VECTOR3 (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetPitch> { using type = double (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetBank> { using type = double (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetAOA> { using type = double (*)(VESSEL*); };
/// Double `index` of the version-1 status record counted from its angular
/// velocity (0..2), then orientation (3..5) and what follows; 0 outside it.
template <> struct BridgeEntryType<kBridgeGetStatusValue> { using type = double (*)(VESSEL*, int index); };
template <> struct BridgeEntryType<kBridgeSetThrusterGroupLevel> {
    using type = void (*)(VESSEL*, int groupType, double level);
};
template <> struct BridgeEntryType<kBridgeGetThrusterGroupLevel> { using type = double (*)(VESSEL*, int groupType); };
template <> struct BridgeEntryType<kBridgeSetControlSurfaceLevel> {
    using type = void (*)(VESSEL*, int surfaceType, double level);
};
template <> struct BridgeEntryType<kBridgeGetControlSurfaceLevel> {
    using type = double (*)(VESSEL*, int surfaceType);
};
template <> struct BridgeEntryType<kBridgeSetADCtrlMode> { using type = void (*)(VESSEL*, unsigned mode); };
/// The status record's orientation angles.
template <> struct BridgeEntryType<kBridgeGetOrientation> { using type = VECTOR3 (*)(VESSEL*); };
/// The status record's angular velocity.
template <> struct BridgeEntryType<kBridgeGetStatusAngularVel> { using type = VECTOR3 (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetTouchdownPoints> {
    using type = void (*)(VESSEL*, VECTOR3* pt1, VECTOR3* pt2, VECTOR3* pt3);
};
template <> struct BridgeEntryType<kBridgeSetTouchdownPoints> {
    using type = void (*)(VESSEL*, VECTOR3* pt1, VECTOR3* pt2, VECTOR3* pt3);
};
template <> struct BridgeEntryType<kBridgeGetWheelbrakeLevel> { using type = double (*)(VESSEL*, int which); };
template <> struct BridgeEntryType<kBridgeGetShipAirspeedVector> { using type = VECTOR3 (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetAngularVel> { using type = VECTOR3 (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetPMI> { using type = VECTOR3 (*)(VESSEL*); };
/// The status record's landed status.
template <> struct BridgeEntryType<kBridgeGetLandedStatus> { using type = int (*)(VESSEL*); };
/// Adds to the status record's position (not while landed), orientation
/// angles, velocity or angular velocity; applied only when a value is not 0.
template <> struct BridgeEntryType<kBridgeShiftPosition> { using type = void (*)(VESSEL*, double, double, double); };
template <> struct BridgeEntryType<kBridgeShiftOrientation> {
    using type = void (*)(VESSEL*, double, double, double);
};
template <> struct BridgeEntryType<kBridgeShiftVelocity> { using type = void (*)(VESSEL*, double, double, double); };
template <> struct BridgeEntryType<kBridgeShiftAngularVel> {
    using type = void (*)(VESSEL*, double, double, double);
};
template <> struct BridgeEntryType<kBridgeSetSize> { using type = void (*)(VESSEL*, double size); };
template <> struct BridgeEntryType<kBridgeGetAirspeed> { using type = double (*)(VESSEL*); };
template <> struct BridgeEntryType<kBridgeGetCOGElev> { using type = double (*)(VESSEL*); };
/// x axis, z axis and polar axis of the body in the global frame.
template <> struct BridgeEntryType<kBridgeGetPlanetAxes> {
    using type = void (*)(ObjectHandle body, VECTOR3* xAxis, VECTOR3* zAxis, VECTOR3* polarAxis);
};

/// Entry `Index` of `table` as its own type (null when the entry is null).
template <int Index>
typename BridgeEntryType<Index>::type BridgeEntry(const BridgeFunction* table) {
    static_assert(Index >= 0 && Index < kBridgeEntries, "bridge table index");
    return reinterpret_cast<typename BridgeEntryType<Index>::type>(table[Index]);
}

}  // namespace tarnhull

/// The generator library's entry points, looked up by these plain names:
/// "initint" receives the bridge table once, before anything else is
/// called; "make_vessel" fills the module's definition (the header's counts
/// and fields, DefTables words 0 to 10 pointing at arrays in the layout of
/// TarnhullDefinition.h that the library keeps for the life of the process;
/// on entry word 11 points at the blob and word 12 holds its size);
/// "make_vesselmesh" fills the generated mesh "flex_craft" of a vessel's
/// class set-up. Their results are not used.
using GeneratorInitFunction = void (*)(const tarnhull::BridgeFunction* table);
using GeneratorMakeVesselFunction = void (*)(VesselDefHeader* header, DefTables* tables);
using GeneratorMakeMeshFunction = void (*)(MeshHandle mesh);
