// The plain carrier the payload library's fuzz targets drive: a vessel
// class with nothing of its own but the library's binding, and vessels of
// the built-in class for it to carry.
#pragma once

#include "HeadlessHost.h"
#include "Holdrix.h"

namespace fuzz_support {

class FuzzCarrier final : public VesselWithHX<FuzzCarrier, VESSEL2> {
public:
    FuzzCarrier(ObjectHandle hVessel, int flightModel)
        : VesselWithHX<FuzzCarrier, VESSEL2>(hVessel, flightModel) {}
};

inline VESSEL* CreateCarrier(ObjectHandle vessel, int flightModel) {
    return new FuzzCarrier(vessel, flightModel);
}

inline void DestroyCarrier(VESSEL* vessel) {
    delete static_cast<FuzzCarrier*>(vessel);
}

/// Serves `className` with the fuzz carrier.
inline void RegisterCarrierClass(const char* className) {
    headless::RegisterVesselClass(className, CreateCarrier, DestroyCarrier);
}

/// A new vessel named `name` of `className` (empty: the built-in class).
inline ObjectHandle MakeVessel(const char* name, const char* className) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className;
    return headless::CreateVessel(vesselSpec);
}

}  // namespace fuzz_support
