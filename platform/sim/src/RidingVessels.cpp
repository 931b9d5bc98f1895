/*
 * Keeps the world's list of riders in step with each vessel's `ridesWith` pointer: a vessel is
 * listed once, and only while that pointer is set. MoveRiders depends on this, as it follows the
 * pointer without a check.
 */
#include "RidingVessels.h"

#include "AttachmentLinks.h"
#include "Universe.h"

#include <algorithm>

namespace sim {

void StartRiding(HostVesselCore* rider, HostVesselCore* carrier) {
    std::vector<HostVesselCore*>& riders = World().riders;
    // A rider that changes carrier is listed already; a second entry would make MoveRiders handle
    // it twice.
    if (rider->ridesWith == nullptr) {
        riders.push_back(rider);
    }
    rider->ridesWith = carrier;
}

void EndRide(HostVesselCore* rider) {
    if (rider->ridesWith == nullptr) {
        return;
    }
    rider->ridesWith = nullptr;
    std::vector<HostVesselCore*>& riders = World().riders;
    riders.erase(std::remove(riders.begin(), riders.end(), rider), riders.end());
}

void EndRidesOf(HostVesselCore* core) {
    EndRide(core);
    std::vector<HostVesselCore*>& riders = World().riders;
    // Clears each pointer as its entry is dropped, so no rider still points at `core`.
    const auto carried = [core](HostVesselCore* rider) {
        if (rider->ridesWith != core) {
            return false;
        }
        rider->ridesWith = nullptr;
        return true;
    };
    riders.erase(std::remove_if(riders.begin(), riders.end(), carried), riders.end());
}

void MoveRiders() {
    for (HostVesselCore* rider : World().riders) {
        const HostObject* carrier = rider->ridesWith->object;
        rider->object->pos = carrier->pos;
        rider->object->vel = carrier->vel;
        MoveChildren(rider);
    }
}

}  // namespace sim
