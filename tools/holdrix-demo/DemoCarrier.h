// The demo's carrier class: a simulator vessel made a Holdrix carrier by the
// vessel binding, telling what the library reports to it.
#pragma once

#include "Holdrix.h"

class DemoCarrier final : public VesselWithHX<DemoCarrier, VESSEL2> {
public:
    static constexpr const char* kClassName = "DemoCarrier";

    DemoCarrier(ObjectHandle hVessel, int flightModel);

    /// Makes the headless host serve kClassName by this class.
    static void Register();

    void clbkSetClassCaps(FileHandle cfg) override;
    void clbkLoadStateEx(FileHandle scn, void* status) override;

    void PayloadWasAttached(int slot, ObjectHandle payload) override;
    void PayloadWasDetached(int slot, ObjectHandle payload) override;

    VESSEL* Interface() { return this; }
};
