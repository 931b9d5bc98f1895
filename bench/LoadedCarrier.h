// A carrier with all 100 slots occupied, for timing its pre-step pass, and
// the bare simulator queries that pass cannot do without.
#pragma once

#include "Holdrix.h"

namespace bench {

constexpr int kPayloads = 100;

class LoadedCarrier final : public HoldrixCallbacks {
public:
    /// Builds a fresh universe: a registered carrier of the built-in class
    /// (so a headless step runs none of the library's work) and 100 payloads,
    /// each with one thruster, firing or idle.
    explicit LoadedCarrier(bool firing);
    LoadedCarrier(const LoadedCarrier&) = delete;
    LoadedCarrier& operator=(const LoadedCarrier&) = delete;
    ~LoadedCarrier();

    /// The library's pre-step pass of the carrier.
    void RunPass();
    /// The queries the pass makes for every slot (point status, payload
    /// mass, point parameters).
    void RunSlotFloor();
    /// RunSlotFloor plus the thruster, frame and force calls of one active
    /// thruster per payload.
    void RunThrustFloor();
    /// Every simulator call the documented pass makes for a free carrier
    /// whose slots hold payloads with one thruster each: the slot floor, the
    /// second mass read of the bookkeeping, the interface lookup, the
    /// thruster queries, the thrust calls when `firing`, and the walk's
    /// count of to-child points.
    void RunAllCallsFloor(bool firing);
    /// Lets the simulator consume the forces given so far.
    static void ClearForces();

    void DefineVehiclePMI() override;
    void DefineVehicleCS() override;

private:
    VESSEL* carrier = nullptr;
    AttachmentHandle points[kPayloads] = {};
    VESSEL* payloads[kPayloads] = {};
    double simulationTime = 0.0;
};

}  // namespace bench
