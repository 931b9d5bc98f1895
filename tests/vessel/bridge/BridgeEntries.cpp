/*
 * Builds three lists by hand that together describe the expected content of the bridge table, so
 * that a test can compare a filled table with something other than the code that fills it. Two
 * lists pair an index with a function address and a printable name, and the third gives the
 * indices expected to be null. Function pointers of many signatures pass through one cast helper
 * to fit a single element type. The lists share no state and can be asked for in any order, but
 * their indices must stay disjoint and leave no gap, since the table test counts them together.
 */
#include "BridgeEntries.h"

#include "BridgeWrappers.h"

namespace bridge_test {

namespace {

// The parameter type is deduced from the argument, so one template takes functions of any
// signature. Deduction fails on the name of an overloaded function, because the compiler can't
// tell which overload is meant. That is why entries 16, 45, 50 and 105 first go through a
// static_cast to the exact pointer type.
template <class Function>
tarnhull::BridgeFunction Address(Function function) {
    // Converting between function pointer types keeps the address, which is enough for comparing
    // entries. The result must be cast back to the function's own type before a call, as calling
    // through a different signature is undefined.
    return reinterpret_cast<tarnhull::BridgeFunction>(function);
}

}  // namespace

// The tests may also see overloads for constant texts (HeadlessTextArguments.h);
// the table holds the simulator's own functions, which take writable texts.
std::vector<ExpectedEntry> HostEntries() {
    // Indices are written out and not derived from the position in the list, because the numbering
    // has holes: 21 is followed by 24, as 22 and 23 belong to the null entries. The static_casts
    // choose the overload with char* parameters; choosing the one for constant texts would give
    // another address, and the comparison with the table would fail. There are 61 entries here.
    return {
        {1, "oapiGetSize", Address(&oapiGetSize)},
        {2, "oapiGetMass", Address(&oapiGetMass)},
        {3, "oapiGetObjectName", Address(&oapiGetObjectName)},
        {4, "oapiGetHeading", Address(&oapiGetHeading)},
        {5, "oapiGetFocusHeading", Address(&oapiGetFocusHeading)},
        {6, "oapiGetAltitude", Address(&oapiGetAltitude)},
        {7, "oapiGetFocusAltitude", Address(&oapiGetFocusAltitude)},
        {8, "oapiGetTimeAcceleration", Address(&oapiGetTimeAcceleration)},
        {9, "oapiGetEquPos", Address(&oapiGetEquPos)},
        {10, "oapiGetFocusEquPos", Address(&oapiGetFocusEquPos)},
        {11, "oapiCameraAperture", Address(&oapiCameraAperture)},
        {12, "oapiCameraGlobalPos", Address(&oapiCameraGlobalPos)},
        {13, "oapiCameraGlobalDir", Address(&oapiCameraGlobalDir)},
        {14, "oapiCameraTarget", Address(&oapiCameraTarget)},
        {15, "oapiGetGbodyByIndex", Address(&oapiGetGbodyByIndex)},
        {16, "oapiGetGbodyByName", Address(static_cast<ObjectHandle (*)(char*)>(&oapiGetGbodyByName))},
        {17, "oapiGetGlobalPos", Address(&oapiGetGlobalPos)},
        {18, "oapiGetGlobalVel", Address(&oapiGetGlobalVel)},
        {19, "oapiGetObjectCount", Address(&oapiGetObjectCount)},
        {20, "oapiGetObjectByIndex", Address(&oapiGetObjectByIndex)},
        {21, "oapiGetPlanetAtmConstants", Address(&oapiGetPlanetAtmConstants)},
        {24, "oapiGetObjectType", Address(&oapiGetObjectType)},
        {25, "oapiGetFocusObject", Address(&oapiGetFocusObject)},
        {26, "oapiGetBaseCount", Address(&oapiGetBaseCount)},
        {27, "oapiGetBaseByIndex", Address(&oapiGetBaseByIndex)},
        {28, "oapiGetSimTime", Address(&oapiGetSimTime)},
        {29, "oapiGetSimMJD", Address(&oapiGetSimMJD)},
        {31, "oapiCameraMode", Address(&oapiCameraMode)},
        {32, "oapiGetRotationMatrix", Address(&oapiGetRotationMatrix)},
        {34, "oapiPlanetHasAtmosphere", Address(&oapiPlanetHasAtmosphere)},
        {36, "oapiGetVesselInterface", Address(&oapiGetVesselInterface)},
        {37, "oapiGetFocusInterface", Address(&oapiGetFocusInterface)},
        {38, "oapiDeleteMesh", Address(&oapiDeleteMesh)},
        {39, "oapiMeshGroupCount", Address(&oapiMeshGroupCount)},
        {42, "oapiCameraInternal", Address(&oapiCameraInternal)},
        {43, "oapiCockpitMode", Address(&oapiCockpitMode)},
        {44, "oapiGetTextureHandle", Address(&oapiGetTextureHandle)},
        {45, "oapiWriteScenario_string", Address(static_cast<void (*)(FileHandle, char*, char*)>(&oapiWriteScenario_string))},
        {46, "oapiReadScenario_nextline", Address(&oapiReadScenario_nextline)},
        {47, "oapiGetDC", Address(&oapiGetDC)},
        {48, "oapiReleaseDC", Address(&oapiReleaseDC)},
        {49, "oapiSetFocusObject", Address(&oapiSetFocusObject)},
        {50, "oapiGetObjectByName", Address(static_cast<ObjectHandle (*)(char*)>(&oapiGetObjectByName))},
        {51, "oapiGetEmptyMass", Address(&oapiGetEmptyMass)},
        {52, "oapiSetTimeAcceleration", Address(&oapiSetTimeAcceleration)},
        {53, "oapiGetVesselCount", Address(&oapiGetVesselCount)},
        {54, "oapiGetVesselByIndex", Address(&oapiGetVesselByIndex)},
        {55, "oapiDeleteVessel", Address(&oapiDeleteVessel)},
        {101, "oapiMeshMaterial", Address(&oapiMeshMaterial)},
        {102, "oapiCreateAnnotation", Address(&oapiCreateAnnotation)},
        {103, "oapiDelAnnotation", Address(&oapiDelAnnotation)},
        {104, "oapiAnnotationSetPos", Address(&oapiAnnotationSetPos)},
        {105, "oapiAnnotationSetText", Address(static_cast<void (*)(AnnotationHandle, char*)>(&oapiAnnotationSetText))},
        {106, "oapiGetShipAirspeedVector", Address(&oapiGetShipAirspeedVector)},
        {107, "oapiGetFocusAirspeed", Address(&oapiGetFocusAirspeed)},
        {108, "oapiGetFocusShipAirspeedVector", Address(&oapiGetFocusShipAirspeedVector)},
        {109, "oapiCameraTargetDist", Address(&oapiCameraTargetDist)},
        {110, "oapiCameraScaleDist", Address(&oapiCameraScaleDist)},
        {116, "oapiMeshGroup", Address(&oapiMeshGroup)},
        {117, "oapiSetTexture", Address(&oapiSetTexture)},
        {118, "oapiCreateTextureSurface", Address(&oapiCreateTextureSurface)},
    };
}

// Takes the addresses of the wrappers linked into the test program. They equal the entries of a
// table filled by that same copy of the code, but a separately loaded module has wrappers at
// addresses of its own. Tests on such a module can therefore check these entries for non-null
// only, while the host entries can be compared by address in both situations.
std::vector<ExpectedEntry> WrapperEntries() {
    using namespace tarnhull;
    // The 40 wrappers sit at 0, at 61 to 97 and at 114 and 115. The text in each row only labels a
    // failure message, while the index and the address are what gets compared, so a row with a
    // wrong text would still pass.
    return {
        {0, "Bridge_DebugText", Address(&Bridge_DebugText)},
        {61, "Bridge_CreateVessel", Address(&Bridge_CreateVessel)},
        {62, "Bridge_CreateLandedVessel", Address(&Bridge_CreateLandedVessel)},
        {63, "Bridge_GetClassName", Address(&Bridge_GetClassName)},
        {64, "Bridge_GetPlanetAxesLocal", Address(&Bridge_GetPlanetAxesLocal)},
        {65, "Bridge_GetGlobalAxesLocal", Address(&Bridge_GetGlobalAxesLocal)},
        {66, "Bridge_Global2Local", Address(&Bridge_Global2Local)},
        {67, "Bridge_Local2Global", Address(&Bridge_Local2Global)},
        {68, "Bridge_GetSurfaceRef", Address(&Bridge_GetSurfaceRef)},
        {69, "Bridge_GetPeDist", Address(&Bridge_GetPeDist)},
        {70, "Bridge_GetApDist", Address(&Bridge_GetApDist)},
        {71, "Bridge_AddForce", Address(&Bridge_AddForce)},
        {72, "Bridge_SetLandedStatus", Address(&Bridge_SetLandedStatus)},
        {73, "Bridge_GetHorizonAirspeedVector", Address(&Bridge_GetHorizonAirspeedVector)},
        {74, "Bridge_GetPitch", Address(&Bridge_GetPitch)},
        {75, "Bridge_GetBank", Address(&Bridge_GetBank)},
        {76, "Bridge_GetAOA", Address(&Bridge_GetAOA)},
        {77, "Bridge_GetStatusValue", Address(&Bridge_GetStatusValue)},
        {78, "Bridge_SetThrusterGroupLevel", Address(&Bridge_SetThrusterGroupLevel)},
        {79, "Bridge_GetThrusterGroupLevel", Address(&Bridge_GetThrusterGroupLevel)},
        {80, "Bridge_SetControlSurfaceLevel", Address(&Bridge_SetControlSurfaceLevel)},
        {81, "Bridge_GetControlSurfaceLevel", Address(&Bridge_GetControlSurfaceLevel)},
        {82, "Bridge_SetADCtrlMode", Address(&Bridge_SetADCtrlMode)},
        {83, "Bridge_GetOrientation", Address(&Bridge_GetOrientation)},
        {84, "Bridge_GetStatusAngularVel", Address(&Bridge_GetStatusAngularVel)},
        {85, "Bridge_GetTouchdownPoints", Address(&Bridge_GetTouchdownPoints)},
        {86, "Bridge_SetTouchdownPoints", Address(&Bridge_SetTouchdownPoints)},
        {87, "Bridge_GetWheelbrakeLevel", Address(&Bridge_GetWheelbrakeLevel)},
        {88, "Bridge_GetShipAirspeedVector", Address(&Bridge_GetShipAirspeedVector)},
        {89, "Bridge_GetAngularVel", Address(&Bridge_GetAngularVel)},
        {90, "Bridge_GetPMI", Address(&Bridge_GetPMI)},
        {91, "Bridge_GetLandedStatus", Address(&Bridge_GetLandedStatus)},
        {92, "Bridge_ShiftPosition", Address(&Bridge_ShiftPosition)},
        {93, "Bridge_ShiftOrientation", Address(&Bridge_ShiftOrientation)},
        {94, "Bridge_ShiftVelocity", Address(&Bridge_ShiftVelocity)},
        {95, "Bridge_ShiftAngularVel", Address(&Bridge_ShiftAngularVel)},
        {96, "Bridge_SetSize", Address(&Bridge_SetSize)},
        {97, "Bridge_GetAirspeed", Address(&Bridge_GetAirspeed)},
        {114, "Bridge_GetCOG_elev", Address(&Bridge_GetCOG_elev)},
        {115, "Bridge_GetPlanetAxes", Address(&Bridge_GetPlanetAxes)},
    };
}

// These indices are listed explicitly, not computed as whatever the other two lists leave out, so
// that an entry forgotten in all three shows up as a count of 0. When an entry gets a function,
// its index has to move from here to one of the other lists; left in both, it would be counted
// twice.
std::vector<int> NullEntries() {
    // With these 18 indices the lists add up to 61 + 40 + 18 = 119 entries, numbered 0 to 118.
    return {22, 23, 30, 33, 35, 40, 41, 56, 57, 58, 59, 60, 98, 99, 100, 111, 112, 113};
}

}  // namespace bridge_test
