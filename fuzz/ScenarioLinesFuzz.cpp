// Fuzz target: arbitrary text offered to a carrier as scenario lines, one
// line per input line, then a step (which attaches the vessels the lines
// name) and a save (which writes every slot line back).

#include "HeadlessHost.h"
#include "Holdrix.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class FuzzCarrier final : public VesselWithHX<FuzzCarrier, VESSEL2> {
public:
    FuzzCarrier(ObjectHandle hVessel, int flightModel)
        : VesselWithHX<FuzzCarrier, VESSEL2>(hVessel, flightModel) {}
};

VESSEL* CreateCarrier(ObjectHandle vessel, int flightModel) {
    return new FuzzCarrier(vessel, flightModel);
}

void DestroyCarrier(VESSEL* vessel) {
    delete static_cast<FuzzCarrier*>(vessel);
}

ObjectHandle MakeVessel(const char* name, const char* className) {
    headless::VesselSpec vesselSpec;
    vesselSpec.name = name;
    vesselSpec.className = className;
    return headless::CreateVessel(vesselSpec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    headless::Reset();
    headless::RegisterVesselClass("FuzzCarrier", CreateCarrier, DestroyCarrier);
    VESSEL* carrier = oapiGetVesselInterface(MakeVessel("Carrier", "FuzzCarrier"));
    MakeVessel("Sat1", "");
    MakeVessel("Sat2", "");

    // Each line in an allocation of its own, so that a read past its end is caught.
    std::size_t start = 0;
    while (start <= size) {
        std::size_t end = start;
        while (end < size && data[end] != '\n') {
            ++end;
        }
        std::vector<char> line(data + start, data + end);
        line.push_back('\0');
        Holdrix::loadState(carrier, line.data());
        start = end + 1;
    }
    headless::Step(1.0);
    headless::SaveScenario();
    headless::Reset();
    return 0;
}
