/*
 * Copies what lies behind the pointers that vessels handed over into the host's own records, for
 * the vessels still in the running step, and counts each read so that a test can tell it took
 * place.
 */
#include "StepReads.h"

#include <cstring>

namespace sim {

headless::BeaconLight ReadBeacon(const BEACONLIGHTSPEC& beacon) {
    headless::BeaconLight light;
    light.shape = beacon.shape;
    if (beacon.pos != nullptr) {
        light.posReadable = true;
        light.pos = *beacon.pos;
    }
    if (beacon.col != nullptr) {
        light.colReadable = true;
        light.col = *beacon.col;
    }
    light.size = beacon.size;
    light.falloff = beacon.falloff;
    light.period = beacon.period;
    light.duration = beacon.duration;
    light.tofs = beacon.tofs;
    // Read as a byte, so that a record filled from file bytes reads as on
    // for any nonzero flag.
    unsigned char active = 0;
    std::memcpy(&active, &beacon.active, 1);
    light.active = active != 0;
    return light;
}

void ReadKeptAddresses() {
    Universe& u = World();
    for (const VesselEntry& entry : u.stepOrder) {
        // A vessel deleted earlier in the step is skipped before its set-up is touched, since the
        // addresses it gave may have gone with its interface.
        if (!InStep(u, entry)) {
            continue;
        }
        HostVesselSetup& setup = entry.core->setup;
        for (HostBeacon& beacon : setup.beacons) {
            beacon.lastStep = ReadBeacon(*beacon.record);
            ++beacon.stepReads;
        }
        for (const auto& element : setup.dragElements) {
            // An element without an address keeps its last value and count.
            if (element->scale != nullptr) {
                element->lastValue = *element->scale;
                ++element->stepReads;
            }
        }
    }
}

}  // namespace sim
