// The simulator's functions for bodies: how they turn, their atmospheres
// and surface bases. The headless host's bodies have no atmosphere; their
// bases place landed vessels of scenario files (ScenarioBases.h) but are no
// objects a module can ask for.
#include "CallRecorder.h"
#include "HeadlessServices.h"

namespace {

/// The live body a handle names, or null.
const HostObject* Body(ObjectHandle handle) {
    const HostObject* object = sim::Object(handle);
    return object != nullptr && object->vessel == nullptr ? object : nullptr;
}

}  // namespace

double oapiGetPlanetObliquity(ObjectHandle body) {
    sim::Record("oapiGetPlanetObliquity", body);
    const HostObject* b = Body(body);
    return b != nullptr ? b->obliquity : 0.0;
}

double oapiGetPlanetTheta(ObjectHandle body) {
    sim::Record("oapiGetPlanetTheta", body);
    const HostObject* b = Body(body);
    return b != nullptr ? b->theta : 0.0;
}

double oapiGetPlanetCurrentRotation(ObjectHandle body) {
    sim::Record("oapiGetPlanetCurrentRotation", body);
    const HostObject* b = Body(body);
    return b != nullptr ? b->currentRotation : 0.0;
}

bool oapiPlanetHasAtmosphere(ObjectHandle body) {
    sim::Record("oapiPlanetHasAtmosphere", body);
    return false;
}

const ATMCONST* oapiGetPlanetAtmConstants(ObjectHandle body) {
    sim::Record("oapiGetPlanetAtmConstants", body);
    return nullptr;
}

DWORD oapiGetBaseCount(ObjectHandle body) {
    sim::Record("oapiGetBaseCount", body);
    return 0;
}

ObjectHandle oapiGetBaseByIndex(ObjectHandle body, int index) {
    sim::Record("oapiGetBaseByIndex", body, index);
    return nullptr;
}

namespace headless {

void SetPlanetRotation(ObjectHandle body, double obliquity, double theta, double rotation) {
    HostObject* b = sim::Object(body);
    if (b != nullptr && b->vessel == nullptr) {
        b->obliquity = obliquity;
        b->theta = theta;
        b->currentRotation = rotation;
    }
}

void SetPlanetRotationPeriod(ObjectHandle body, double period) {
    HostObject* b = sim::Object(body);
    if (b != nullptr && b->vessel == nullptr) {
        b->rotationPeriod = period;
    }
}

}  // namespace headless
