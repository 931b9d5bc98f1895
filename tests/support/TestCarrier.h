// A carrier class for tests: a VESSEL2 made a Holdrix carrier by the vessel
// binding, which records every callback the library makes.
#pragma once

#include "Holdrix.h"

#include <string>
#include <vector>

class TestCarrier final : public VesselWithHX<TestCarrier, VESSEL2> {
public:
    /// The class name the headless host serves it under.
    static constexpr const char* kClassName = "TestCarrier";

    TestCarrier(ObjectHandle hVessel, int flightModel);

    /// Makes the headless host serve kClassName by this class.
    static void Register();
    /// The TestCarrier behind a vessel of class kClassName.
    static TestCarrier* Of(ObjectHandle vessel);

    /// The library's lines first, the simulator's own for the rest.
    void clbkLoadStateEx(FileHandle scn, void* status) override;

    void VehicleCapsWereReset() override;
    void PayloadWasDetached(int slot, ObjectHandle payload) override;
    void PayloadWasAttached(int slot, ObjectHandle payload) override;
    void DefineVehiclePMI() override;
    void DefineVehicleCS() override;

    /// The vessel interface the carrier is registered with.
    VESSEL* Interface() { return this; }

    /// Callbacks in call order: "DefineVehiclePMI", "DefineVehicleCS",
    /// "VehicleCapsWereReset", "PayloadWasAttached <slot> <name>",
    /// "PayloadWasDetached <slot> <name>".
    std::vector<std::string> events;
};
