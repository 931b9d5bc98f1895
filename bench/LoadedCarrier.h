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
    /// The floor: the bare queries the pass makes for every slot (point
    /// status, payload mass, point parameters) and those of the thrust
    /// transfer for every payload (its interface, its thruster's count,
    /// handle and level, and when it fires its maximum, direction and point,
    /// both rotation matrices, the two frame changes and AddForce; the count
    /// of the payload's to-child points).
    void RunFloor(bool firing);
    /// The floor plus the other simulator calls of the pass: the second mass
    /// read of the empty-mass bookkeeping and the carrier's to-parent count.
    void RunAllCallsFloor(bool firing);
    /// Lets the simulator consume the forces given so far.
    static void ClearForces();

    void DefineVehiclePMI() override;
    void DefineVehicleCS() override;

private:
    /// The slot queries of one slot; returns the payload held there.
    ObjectHandle SlotQueries(int slot);
    void ThrusterQueries(const VESSEL* payload, bool firing);

    VESSEL* carrier = nullptr;
    AttachmentHandle points[kPayloads] = {};
    VESSEL* payloads[kPayloads] = {};
    double simulationTime = 0.0;
};

}  // namespace bench
