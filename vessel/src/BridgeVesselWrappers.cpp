// The wrappers that hand a vessel method's result back as a plain value,
// and the two text wrappers.
#include "BridgeWrappers.h"
#include "DebugLine.h"

#include <cstring>

namespace tarnhull {

namespace {

// Start value of the vector results below, and so what a caller gets for a null vessel.
constexpr VECTOR3 kZero{0.0, 0.0, 0.0};

}  // namespace

// Copies the text into the simulator's debug line, cut to fit, and returns the number of
// characters copied. A 0 can mean a null text, no debug line or an empty text.
int Bridge_DebugText(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    char* line = oapiDebugString();
    if (line == nullptr) {
        return 0;
    }
    std::size_t length = 0;
    // The + 1 keeps one place for the terminator: with a size of 8, at most 7 characters would be
    // taken. The limit is tested first, so a long text is not read beyond the part that fits.
    while (length + 1 < kDebugLineSize && text[length] != '\0') {
        ++length;
    }
    // Only the characters are copied, so the terminator has to be written separately.
    std::memcpy(line, text, length);
    line[length] = '\0';
    return static_cast<int>(length);
}

// The buffer must hold kClassNameBufferSize bytes. Success shows in the return value, which is the
// buffer itself or null, so a caller should test that before reading the buffer.
char* Bridge_GetClassName(VESSEL* vessel, char* buffer) {
    if (vessel == nullptr || buffer == nullptr) {
        return nullptr;
    }
    // Clears bytes 1 to 254. The strncpy below writes bytes 0 to 253 and adds no terminator to a
    // name that fills them, so the zero at byte 254 is what ends such a name.
    std::memset(buffer + 1, 0, kClassNameBufferSize - 1);
    const char* className = vessel->GetClassName();
    if (className == nullptr) {
        return nullptr;
    }
    // Characters 1 to 254 are zero: a name of 254 characters or more ends
    // at the last one.
    std::strncpy(buffer, className, kClassNameBufferSize - 1);
    return buffer;
}

// The method writes its result through a reference, and the wrapper returns it by value. A zero
// vector can be a real result too, so it does not prove that the vessel was null.
VECTOR3 Bridge_Global2Local(VESSEL* vessel, VECTOR3 global) {
    VECTOR3 local = kZero;
    if (vessel != nullptr) {
        vessel->Global2Local(global, local);
    }
    return local;
}

VECTOR3 Bridge_Local2Global(VESSEL* vessel, VECTOR3 local) {
    VECTOR3 global = kZero;
    if (vessel != nullptr) {
        vessel->Local2Global(local, global);
    }
    return global;
}

ObjectHandle Bridge_GetSurfaceRef(VESSEL* vessel) {
    return vessel != nullptr ? vessel->GetSurfaceRef() : nullptr;
}

// The distance starts at 0 because the method delivers it through a reference; a null vessel
// leaves that 0 in place.
double Bridge_GetPeDist(VESSEL* vessel) {
    double distance = 0.0;
    if (vessel != nullptr) {
        vessel->GetPeDist(distance);
    }
    return distance;
}

double Bridge_GetApDist(VESSEL* vessel) {
    double distance = 0.0;
    if (vessel != nullptr) {
        vessel->GetApDist(distance);
    }
    return distance;
}

void Bridge_AddForce(VESSEL* vessel, VECTOR3 force, VECTOR3 pos) {
    if (vessel != nullptr) {
        vessel->AddForce(force, pos);
    }
}

VECTOR3 Bridge_GetHorizonAirspeedVector(VESSEL* vessel) {
    VECTOR3 speed = kZero;
    if (vessel != nullptr) {
        vessel->GetHorizonAirspeedVector(speed);
    }
    return speed;
}

double Bridge_GetPitch(VESSEL* vessel) {
    return vessel != nullptr ? vessel->GetPitch() : 0.0;
}

double Bridge_GetBank(VESSEL* vessel) {
    return vessel != nullptr ? vessel->GetBank() : 0.0;
}

double Bridge_GetAOA(VESSEL* vessel) {
    return vessel != nullptr ? vessel->GetAOA() : 0.0;
}

double Bridge_GetCOG_elev(VESSEL* vessel) {
    return vessel != nullptr ? vessel->GetCOG_elev() : 0.0;
}

double Bridge_GetAirspeed(VESSEL* vessel) {
    return vessel != nullptr ? vessel->GetAirspeed() : 0.0;
}

void Bridge_SetThrusterGroupLevel(VESSEL* vessel, int groupType, double level) {
    if (vessel != nullptr) {
        // The cast accepts any int without a check, so the caller must pass a number that
        // THGROUP_TYPE defines. The same holds for the getter below and, with AIRCTRL_TYPE, for
        // the control surface pair.
        vessel->SetThrusterGroupLevel(static_cast<THGROUP_TYPE>(groupType), level);
    }
}

double Bridge_GetThrusterGroupLevel(VESSEL* vessel, int groupType) {
    return vessel != nullptr ? vessel->GetThrusterGroupLevel(static_cast<THGROUP_TYPE>(groupType)) : 0.0;
}

void Bridge_SetControlSurfaceLevel(VESSEL* vessel, int surfaceType, double level) {
    if (vessel != nullptr) {
        vessel->SetControlSurfaceLevel(static_cast<AIRCTRL_TYPE>(surfaceType), level);
    }
}

double Bridge_GetControlSurfaceLevel(VESSEL* vessel, int surfaceType) {
    return vessel != nullptr ? vessel->GetControlSurfaceLevel(static_cast<AIRCTRL_TYPE>(surfaceType)) : 0.0;
}

void Bridge_SetADCtrlMode(VESSEL* vessel, unsigned mode) {
    if (vessel != nullptr) {
        vessel->SetADCtrlMode(mode);
    }
}

// The method fills three references at once, so locals receive the points and each is then copied
// only where the caller gave a pointer. With a null vessel the pointers that were given receive
// zeros.
void Bridge_GetTouchdownPoints(VESSEL* vessel, VECTOR3* pt1, VECTOR3* pt2, VECTOR3* pt3) {
    VECTOR3 p1 = kZero;
    VECTOR3 p2 = kZero;
    VECTOR3 p3 = kZero;
    if (vessel != nullptr) {
        vessel->GetTouchdownPoints(p1, p2, p3);
    }
    if (pt1 != nullptr) {
        *pt1 = p1;
    }
    if (pt2 != nullptr) {
        *pt2 = p2;
    }
    if (pt3 != nullptr) {
        *pt3 = p3;
    }
}

void Bridge_SetTouchdownPoints(VESSEL* vessel, VECTOR3* pt1, VECTOR3* pt2, VECTOR3* pt3) {
    // The simulator needs all three points.
    if (vessel != nullptr && pt1 != nullptr && pt2 != nullptr && pt3 != nullptr) {
        // Reached only with a vessel and three points; if one is missing, the vessel's present
        // points stay as they are.
        vessel->SetTouchdownPoints(*pt1, *pt2, *pt3);
    }
}

double Bridge_GetWheelbrakeLevel(VESSEL* vessel, int which) {
    return vessel != nullptr ? vessel->GetWheelbrakeLevel(which) : 0.0;
}

VECTOR3 Bridge_GetShipAirspeedVector(VESSEL* vessel) {
    VECTOR3 speed = kZero;
    if (vessel != nullptr) {
        vessel->GetShipAirspeedVector(speed);
    }
    return speed;
}

// Asks the vessel directly, unlike Bridge_GetStatusAngularVel, which takes the value from a status
// record.
VECTOR3 Bridge_GetAngularVel(VESSEL* vessel) {
    VECTOR3 angularVel = kZero;
    if (vessel != nullptr) {
        vessel->GetAngularVel(angularVel);
    }
    return angularVel;
}

VECTOR3 Bridge_GetPMI(VESSEL* vessel) {
    VECTOR3 pmi = kZero;
    if (vessel != nullptr) {
        vessel->GetPMI(pmi);
    }
    return pmi;
}

void Bridge_SetSize(VESSEL* vessel, double size) {
    if (vessel != nullptr) {
        vessel->SetSize(size);
    }
}

}  // namespace tarnhull
