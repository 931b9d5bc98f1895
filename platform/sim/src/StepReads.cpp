#include "StepReads.h"

#include <cstring>

namespace sim {

headless::BeaconLight ReadBeacon(const BEACONLIGHTSPEC& spec) {
    headless::BeaconLight light;
    light.shape = spec.shape;
    if (spec.pos != nullptr) {
        light.posReadable = true;
        light.pos = *spec.pos;
    }
    if (spec.col != nullptr) {
        light.colReadable = true;
        light.col = *spec.col;
    }
    light.size = spec.size;
    light.falloff = spec.falloff;
    light.period = spec.period;
    light.duration = spec.duration;
    light.tofs = spec.tofs;
    // Read as a byte, so that a record filled from file bytes reads as on
    // for any nonzero flag.
    unsigned char active = 0;
    std::memcpy(&active, &spec.active, 1);
    light.active = active != 0;
    return light;
}

void ReadKeptAddresses() {
    Universe& u = World();
    for (HostObject* object : u.stepOrder) {
        if (!object->alive) {
            continue;
        }
        HostVesselSetup& setup = object->vessel->setup;
        for (HostBeacon& beacon : setup.beacons) {
            beacon.lastStep = ReadBeacon(*beacon.spec);
            ++beacon.stepReads;
        }
        for (const auto& element : setup.dragElements) {
            if (element->scale != nullptr) {
                element->lastValue = *element->scale;
                ++element->stepReads;
            }
        }
    }
}

}  // namespace sim
