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

    /// Registers the class, loads the scenario file `path` into the headless
    /// host and gives its first carrier of this class; null, with a message
    /// on stderr headed by `program`, when the file cannot be read or holds
    /// no such carrier.
    static ObjectHandle LoadScenario(const char* program, const char* path);

    void clbkSetClassCaps(FileHandle cfg) override;
    void clbkLoadStateEx(FileHandle scn, void* status) override;

    void PayloadWasAttached(int slot, ObjectHandle payload) override;
    void PayloadWasDetached(int slot, ObjectHandle payload) override;

    VESSEL* Interface() { return this; }
};
