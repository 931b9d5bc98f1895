/*
 * Turns a list of functions with many different signatures into one array of a single pointer
 * type, so that a library can call them by entry number. FillBridgeTable first clears the array,
 * then stores each listed function through Put, which has the compiler match the function against
 * its entry's type before that type is dropped. Some entries hold simulator functions directly,
 * others the Bridge_ wrappers around vessel methods. ModuleBridgeTable only hands out the module's
 * one array and does not fill it, so its entries stay null until FillBridgeTable has run on it.
 */
#include "BridgeTable.h"

#include "BridgeWrappers.h"

namespace tarnhull {

namespace {

/// Puts `function` at `Index`. The parameter has the entry's published
/// type and is not deduced: of an overloaded name it takes the overload of
/// that type, and a function of any other type does not compile (function
/// pointers do not convert into one another).
template <int Index>
void Put(BridgeFunction* table, typename BridgeEntryType<Index>::type function) {
    // The cast drops the signature, so a caller must convert the entry back to exactly
    // BridgeEntryType<Index>::type before calling it; a call through another function type is
    // undefined behaviour. The table arrives as a bare pointer, so nothing here checks that Index
    // is below kBridgeEntries.
    table[Index] = reinterpret_cast<BridgeFunction>(function);
}

}  // namespace

// The table must have room for kBridgeEntries pointers and must not be null; neither is checked. A
// second call leaves the same contents, but every entry is null for a moment on the way, so a
// table already in use must not be refilled.
void FillBridgeTable(BridgeFunction* table) {
    // This has to come before the Put lines, as it would wipe what they stored. It also gives an
    // entry without a Put line a defined null, whatever the caller's memory held before.
    for (int i = 0; i < kBridgeEntries; ++i) {
        table[i] = nullptr;
    }
    // The index constant alone decides the place, so the order of these lines has no effect, and
    // of two lines with the same index the later one wins. The type check catches a wrong pairing
    // only when the signatures differ: Bridge_GetPitch and Bridge_GetBank both take a VESSEL* and
    // return a double, so exchanging them would still compile.
    Put<kBridgeDebugText>(table, &Bridge_DebugText);
    // From here to kOapiDeleteVessel the simulator's own functions are stored, so the null checks
    // of the Bridge_ wrappers do not apply to calls through these entries.
    Put<kOapiGetSize>(table, &oapiGetSize);
    Put<kOapiGetMass>(table, &oapiGetMass);
    Put<kOapiGetObjectName>(table, &oapiGetObjectName);
    Put<kOapiGetHeading>(table, &oapiGetHeading);
    Put<kOapiGetFocusHeading>(table, &oapiGetFocusHeading);
    Put<kOapiGetAltitude>(table, &oapiGetAltitude);
    Put<kOapiGetFocusAltitude>(table, &oapiGetFocusAltitude);
    Put<kOapiGetTimeAcceleration>(table, &oapiGetTimeAcceleration);
    Put<kOapiGetEquPos>(table, &oapiGetEquPos);
    Put<kOapiGetFocusEquPos>(table, &oapiGetFocusEquPos);
    Put<kOapiCameraAperture>(table, &oapiCameraAperture);
    Put<kOapiCameraGlobalPos>(table, &oapiCameraGlobalPos);
    Put<kOapiCameraGlobalDir>(table, &oapiCameraGlobalDir);
    Put<kOapiCameraTarget>(table, &oapiCameraTarget);
    Put<kOapiGetGbodyByIndex>(table, &oapiGetGbodyByIndex);
    Put<kOapiGetGbodyByName>(table, &oapiGetGbodyByName);
    Put<kOapiGetGlobalPos>(table, &oapiGetGlobalPos);
    Put<kOapiGetGlobalVel>(table, &oapiGetGlobalVel);
    Put<kOapiGetObjectCount>(table, &oapiGetObjectCount);
    Put<kOapiGetObjectByIndex>(table, &oapiGetObjectByIndex);
    Put<kOapiGetPlanetAtmConstants>(table, &oapiGetPlanetAtmConstants);
    Put<kOapiGetObjectType>(table, &oapiGetObjectType);
    Put<kOapiGetFocusObject>(table, &oapiGetFocusObject);
    Put<kOapiGetBaseCount>(table, &oapiGetBaseCount);
    Put<kOapiGetBaseByIndex>(table, &oapiGetBaseByIndex);
    Put<kOapiGetSimTime>(table, &oapiGetSimTime);
    Put<kOapiGetSimMJD>(table, &oapiGetSimMJD);
    Put<kOapiCameraMode>(table, &oapiCameraMode);
    Put<kOapiGetRotationMatrix>(table, &oapiGetRotationMatrix);
    Put<kOapiPlanetHasAtmosphere>(table, &oapiPlanetHasAtmosphere);
    Put<kOapiGetVesselInterface>(table, &oapiGetVesselInterface);
    Put<kOapiGetFocusInterface>(table, &oapiGetFocusInterface);
    Put<kOapiDeleteMesh>(table, &oapiDeleteMesh);
    Put<kOapiMeshGroupCount>(table, &oapiMeshGroupCount);
    Put<kOapiCameraInternal>(table, &oapiCameraInternal);
    Put<kOapiCockpitMode>(table, &oapiCockpitMode);
    Put<kOapiGetTextureHandle>(table, &oapiGetTextureHandle);
    Put<kOapiWriteScenarioString>(table, &oapiWriteScenario_string);
    Put<kOapiReadScenarioNextline>(table, &oapiReadScenario_nextline);
    Put<kOapiGetDC>(table, &oapiGetDC);
    Put<kOapiReleaseDC>(table, &oapiReleaseDC);
    Put<kOapiSetFocusObject>(table, &oapiSetFocusObject);
    Put<kOapiGetObjectByName>(table, &oapiGetObjectByName);
    Put<kOapiGetEmptyMass>(table, &oapiGetEmptyMass);
    Put<kOapiSetTimeAcceleration>(table, &oapiSetTimeAcceleration);
    Put<kOapiGetVesselCount>(table, &oapiGetVesselCount);
    Put<kOapiGetVesselByIndex>(table, &oapiGetVesselByIndex);
    Put<kOapiDeleteVessel>(table, &oapiDeleteVessel);
    // A pointer to a member function cannot be cast to a plain function pointer, which is why
    // vessel methods enter the table through free functions that take the vessel as an argument.
    Put<kBridgeCreateVessel>(table, &Bridge_CreateVessel);
    Put<kBridgeCreateLandedVessel>(table, &Bridge_CreateLandedVessel);
    Put<kBridgeGetClassName>(table, &Bridge_GetClassName);
    Put<kBridgeGetPlanetAxesLocal>(table, &Bridge_GetPlanetAxesLocal);
    Put<kBridgeGetGlobalAxesLocal>(table, &Bridge_GetGlobalAxesLocal);
    Put<kBridgeGlobal2Local>(table, &Bridge_Global2Local);
    Put<kBridgeLocal2Global>(table, &Bridge_Local2Global);
    Put<kBridgeGetSurfaceRef>(table, &Bridge_GetSurfaceRef);
    Put<kBridgeGetPeDist>(table, &Bridge_GetPeDist);
    Put<kBridgeGetApDist>(table, &Bridge_GetApDist);
    Put<kBridgeAddForce>(table, &Bridge_AddForce);
    Put<kBridgeSetLandedStatus>(table, &Bridge_SetLandedStatus);
    Put<kBridgeGetHorizonAirspeedVector>(table, &Bridge_GetHorizonAirspeedVector);
    Put<kBridgeGetPitch>(table, &Bridge_GetPitch);
    Put<kBridgeGetBank>(table, &Bridge_GetBank);
    Put<kBridgeGetAOA>(table, &Bridge_GetAOA);
    Put<kBridgeGetStatusValue>(table, &Bridge_GetStatusValue);
    Put<kBridgeSetThrusterGroupLevel>(table, &Bridge_SetThrusterGroupLevel);
    Put<kBridgeGetThrusterGroupLevel>(table, &Bridge_GetThrusterGroupLevel);
    Put<kBridgeSetControlSurfaceLevel>(table, &Bridge_SetControlSurfaceLevel);
    Put<kBridgeGetControlSurfaceLevel>(table, &Bridge_GetControlSurfaceLevel);
    Put<kBridgeSetADCtrlMode>(table, &Bridge_SetADCtrlMode);
    Put<kBridgeGetOrientation>(table, &Bridge_GetOrientation);
    // This one reads vrot from the vessel's status record, while kBridgeGetAngularVel below asks
    // VESSEL::GetAngularVel. Both have the same signature, so the compiler cannot tell them apart.
    Put<kBridgeGetStatusAngularVel>(table, &Bridge_GetStatusAngularVel);
    Put<kBridgeGetTouchdownPoints>(table, &Bridge_GetTouchdownPoints);
    Put<kBridgeSetTouchdownPoints>(table, &Bridge_SetTouchdownPoints);
    Put<kBridgeGetWheelbrakeLevel>(table, &Bridge_GetWheelbrakeLevel);
    Put<kBridgeGetShipAirspeedVector>(table, &Bridge_GetShipAirspeedVector);
    Put<kBridgeGetAngularVel>(table, &Bridge_GetAngularVel);
    Put<kBridgeGetPMI>(table, &Bridge_GetPMI);
    Put<kBridgeGetLandedStatus>(table, &Bridge_GetLandedStatus);
    // The four shift wrappers share one signature, so their pairing must be checked by eye. Only
    // the position shift is ignored while the vessel is landed.
    Put<kBridgeShiftPosition>(table, &Bridge_ShiftPosition);
    Put<kBridgeShiftOrientation>(table, &Bridge_ShiftOrientation);
    Put<kBridgeShiftVelocity>(table, &Bridge_ShiftVelocity);
    Put<kBridgeShiftAngularVel>(table, &Bridge_ShiftAngularVel);
    Put<kBridgeSetSize>(table, &Bridge_SetSize);
    Put<kBridgeGetAirspeed>(table, &Bridge_GetAirspeed);
    Put<kOapiMeshMaterial>(table, &oapiMeshMaterial);
    Put<kOapiCreateAnnotation>(table, &oapiCreateAnnotation);
    Put<kOapiDelAnnotation>(table, &oapiDelAnnotation);
    Put<kOapiAnnotationSetPos>(table, &oapiAnnotationSetPos);
    Put<kOapiAnnotationSetText>(table, &oapiAnnotationSetText);
    Put<kOapiGetShipAirspeedVector>(table, &oapiGetShipAirspeedVector);
    Put<kOapiGetFocusAirspeed>(table, &oapiGetFocusAirspeed);
    Put<kOapiGetFocusShipAirspeedVector>(table, &oapiGetFocusShipAirspeedVector);
    Put<kOapiCameraTargetDist>(table, &oapiCameraTargetDist);
    Put<kOapiCameraScaleDist>(table, &oapiCameraScaleDist);
    Put<kBridgeGetCOGElev>(table, &Bridge_GetCOG_elev);
    // Takes the body itself and answers in the global frame, where kBridgeGetPlanetAxesLocal takes
    // a vessel and answers in that vessel's frame.
    Put<kBridgeGetPlanetAxes>(table, &Bridge_GetPlanetAxes);
    Put<kOapiMeshGroup>(table, &oapiMeshGroup);
    Put<kOapiSetTexture>(table, &oapiSetTexture);
    Put<kOapiCreateTextureSurface>(table, &oapiCreateTextureSurface);
}

// Each call returns the same array, which lives until the module ends, so the pointer may be kept.
// Its length is not part of the type: valid indices are 0 to kBridgeEntries - 1.
BridgeFunction* ModuleBridgeTable() {
    // Zero-initialised: every entry null until filled.
    static BridgeFunction table[kBridgeEntries];
    return table;
}

}  // namespace tarnhull
