// Binding the kit to its vessel, the pose of members leaving on foot, and
// the random start of the return search.
#include "CrewKit.h"

#include "CrewRecordFile.h"

#include <random>

namespace {

/// The one generator of every kit in the process: the return searches of
/// several vessels should not all fall on the same step.
std::minstd_rand& StartGenerator() {
    static std::minstd_rand generator{std::random_device{}()};
    return generator;
}

/// A fraction in [0, 1) from the generator.
double RandomStart() {
    const auto drawn = static_cast<double>(StartGenerator()() - std::minstd_rand::min());
    return drawn / static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
}

}  // namespace

int CrewKit::Init(ObjectHandle handle) {
    // A second Init of the same vessel keeps its airlock point, so that the
    // next SetAirlock moves it instead of adding another.
    const AttachmentHandle keptPoint = handle != nullptr && handle == vessel ? airlock.point : nullptr;
    *this = CrewKit();
    if (!crewkit::FileExists(kAddOnModuleFile)) {
        return kAddOnMissing;
    }
    VESSEL* bound = handle != nullptr ? oapiGetVesselInterface(handle) : nullptr;
    if (bound == nullptr) {
        return kNoVessel;
    }
    vessel = handle;
    iface = bound;
    initialised = true;
    airlock.point = keptPoint;
    searchClock = RandomStart();
    return kReady;
}

bool CrewKit::SetEvaPose(const VECTOR3& pos, const VECTOR3& rot) {
    if (!Ready()) {
        return false;
    }
    evaPos = pos;
    evaRot = rot;
    return true;
}

void CrewKit::SeedRandomStart(std::uint32_t seed) {
    StartGenerator().seed(seed);
}
