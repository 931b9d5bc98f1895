/*
 * Fills every slot of one carrier, then runs either the library's pre-step pass over it or the
 * bare host calls that serve as its yardstick. The constructor attaches the payloads and spends
 * one pass, so later passes start from a settled state. The pass and the floor methods share that
 * carrier, and forces given by firing payloads stay on it until ClearForces steps the host.
 * Construction and destruction both reset the global host, so two such objects cannot be alive
 * together.
 */
#include "LoadedCarrier.h"

#include "HeadlessHost.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace bench {

namespace {

constexpr double kStepLength = 0.01;

}  // namespace

LoadedCarrier::LoadedCarrier(bool firing) {
    headless::Reset();
    headless::VesselSpec vesselSpec;
    vesselSpec.name = "Carrier";
    carrier = oapiGetVesselInterface(headless::CreateVessel(vesselSpec));
    Holdrix::init_hx(carrier, this, 2, 2);
    Holdrix::SetMaximumPayloadsNumber(carrier, kPayloads);
    for (int i = 0; i < kPayloads; ++i) {
        vesselSpec.name = "Payload" + std::to_string(i);
        // Set only after the carrier was created from the same spec, so the carrier keeps the
        // default mass.
        vesselSpec.emptyMass = 100.0;
        const ObjectHandle payload = headless::CreateVessel(vesselSpec);
        VESSEL* vessel = oapiGetVesselInterface(payload);
        const ThrusterHandle thruster = vessel->CreateThruster(
            VECTOR3{0.0, 0.0, -1.0}, VECTOR3{0.0, 0.0, 1.0}, 1000.0);
        vessel->SetThrusterLevel(thruster, firing ? 0.5 : 0.0);
        // Slots lie 0.1 apart along x: slot 0 at x = 0.0, slot 99 at x = 9.9.
        Holdrix::SetSlotAttachmentParams(carrier, i, VECTOR3{0.1 * i, 2.0, 0.0},
                                         VECTOR3{0.0, 0.0, 1.0}, VECTOR3{0.0, 1.0, 0.0});
        if (!Holdrix::AttachPayloadToSlot(carrier, payload, i)) {
            throw std::runtime_error("payload " + std::to_string(i) + " was not attached");
        }
        payloads[i] = vessel;
        // SlotQueries reaches slot i through points[i], so to-child point i has to be the point of
        // slot i.
        points[i] = carrier->GetAttachmentHandle(false, static_cast<unsigned>(i));
    }
    // The first pass serves the caps reset the attachments asked for.
    RunPass();
    // Without this step the forces of the untimed pass would still be pending when the first timed
    // one starts.
    ClearForces();
    if (Holdrix::GetPayloadsNumber(carrier) != kPayloads) {
        throw std::runtime_error("the carrier lost payloads in its first pass");
    }
}

LoadedCarrier::~LoadedCarrier() {
    // The library lets go of the carrier while the vessel still exists; the reset then removes it.
    Holdrix::delete_hx(carrier);
    headless::Reset();
}

void LoadedCarrier::RunPass() {
    simulationTime += kStepLength;
    Holdrix::clbkPreStep(carrier, simulationTime, kStepLength, 51544.5);
}

ObjectHandle LoadedCarrier::SlotQueries(int slot) {
    const ObjectHandle payload = carrier->GetAttachmentStatus(points[slot]);
    benchmark::DoNotOptimize(oapiGetMass(payload));
    VECTOR3 pos{};
    VECTOR3 dir{};
    VECTOR3 rot{};
    carrier->GetAttachmentParams(points[slot], pos, dir, rot);
    benchmark::DoNotOptimize(pos);
    return payload;
}

// An idle payload is done once its level is read. For a firing one the thrust point goes from the
// payload's frame through the global frame into the carrier's; level 0.5 with maximum 1000 gives a
// force of 500. The rotation matrices are read for their cost alone and do not enter the force.
void LoadedCarrier::ThrusterQueries(const VESSEL* payload, bool firing) {
    benchmark::DoNotOptimize(payload->GetThrusterCount());
    const ThrusterHandle thruster = payload->GetThrusterHandleByIndex(0);
    const double level = payload->GetThrusterLevel(thruster);
    benchmark::DoNotOptimize(level);
    if (!firing) {
        return;
    }
    const double maxThrust = payload->GetThrusterMax(thruster);
    VECTOR3 dir{};
    VECTOR3 ref{};
    payload->GetThrusterDir(thruster, dir);
    payload->GetThrusterRef(thruster, ref);
    MATRIX3 carrierRotation{};
    MATRIX3 payloadRotation{};
    carrier->GetRotationMatrix(carrierRotation);
    payload->GetRotationMatrix(payloadRotation);
    benchmark::DoNotOptimize(carrierRotation);
    benchmark::DoNotOptimize(payloadRotation);
    VECTOR3 global{};
    VECTOR3 local{};
    payload->Local2Global(ref, global);
    carrier->Global2Local(global, local);
    const double magnitude = level * maxThrust;
    carrier->AddForce(VECTOR3{magnitude * dir.x, magnitude * dir.y, magnitude * dir.z}, local);
}

void LoadedCarrier::RunFloor(bool firing) {
    ObjectHandle held[kPayloads];
    for (int i = 0; i < kPayloads; ++i) {
        held[i] = SlotQueries(i);
    }
    for (const ObjectHandle handle : held) {
        const VESSEL* payload = oapiGetVesselInterface(handle);
        ThrusterQueries(payload, firing);
        benchmark::DoNotOptimize(payload->AttachmentCount(false));
    }
}

void LoadedCarrier::RunAllCallsFloor(bool firing) {
    RunFloor(firing);
    double sum = 0.0;
    for (const AttachmentHandle point : points) {
        sum += oapiGetMass(carrier->GetAttachmentStatus(point));
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(carrier->AttachmentCount(true));
}

void LoadedCarrier::ClearForces() {
    headless::Step(kStepLength);
}

void LoadedCarrier::DefineVehiclePMI() {
    Holdrix::DefineVehiclePMI(carrier);
}

void LoadedCarrier::DefineVehicleCS() {
    Holdrix::DefineVehicleCS(carrier);
}

}  // namespace bench
