// holdrix-demo: loads a scenario into the headless host, lets its carrier
// take the payloads the scenario names, jettisons them one by one and
// writes the scenario as it stands at the end.
//
//   holdrix-demo SCENARIO [OUTPUT]

#include "DemoCarrier.h"
#include "HeadlessHost.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kStepLength = 1.0;
constexpr double kJettisonStart = 5.0;
// Bounds the loop below: at 1 s a step it gives up after 600 s even if the jettison has not ended.
constexpr int kMaxSteps = 600;

void PrintCarrierState(VESSEL* carrier) {
    std::printf("t=%5.1f s  %s carries %d payload(s) of %.1f kg; empty mass %.1f kg\n",
                oapiGetSimTime(), carrier->GetName(), Holdrix::GetPayloadsNumber(carrier),
                Holdrix::GetTotalPayloadsMass(carrier), carrier->GetEmptyMass());
}

double Distance(ObjectHandle a, ObjectHandle b) {
    VECTOR3 pa{};
    VECTOR3 pb{};
    oapiGetGlobalPos(a, &pa);
    oapiGetGlobalPos(b, &pb);
    // The straight-line distance between the two vessels' global positions, in metres; it says
    // nothing of the gap between their hulls.
    return std::sqrt((pa.x - pb.x) * (pa.x - pb.x) + (pa.y - pb.y) * (pa.y - pb.y) +
                     (pa.z - pb.z) * (pa.z - pb.z));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: holdrix-demo SCENARIO [OUTPUT]\n");
        return 2;
    }
    ObjectHandle carrierHandle = DemoCarrier::LoadScenario("holdrix-demo", argv[1]);
    if (carrierHandle == nullptr) {
        return 1;
    }
    VESSEL* carrier = oapiGetVesselInterface(carrierHandle);

    std::printf("Loaded %lu vessels from %s; the carrier is %s.\n",
                static_cast<unsigned long>(oapiGetVesselCount()), argv[1],
                carrier->GetName());
    // Must come before the first report, because the payloads are attached during this step and
    // would not be counted yet.
    headless::Step(kStepLength);
    PrintCarrierState(carrier);

    bool jettisonStarted = false;
    for (int step = 0; step < kMaxSteps; ++step) {
        // The flag lets the jettison begin only once. With time counted from 0, the step above
        // leaves it at 1 s, so the jettison begins in the fifth pass, at 5 s.
        if (!jettisonStarted && oapiGetSimTime() >= kJettisonStart) {
            std::printf("t=%5.1f s  jettison begins\n", oapiGetSimTime());
            Holdrix::BeginDetachPayloads(carrier);
            jettisonStarted = true;
        }
        headless::Step(kStepLength);
        // Without the flag, a carrier still waiting for its jettison would look like one that has
        // finished, and the loop would end on its first pass.
        if (jettisonStarted && !Holdrix::IsInJettison(carrier)) {
            break;
        }
    }
    PrintCarrierState(carrier);

    const int count = static_cast<int>(oapiGetVesselCount());
    for (int i = 0; i < count; ++i) {
        ObjectHandle vessel = oapiGetVesselByIndex(i);
        if (vessel != carrierHandle) {
            char name[257] = "";
            oapiGetObjectName(vessel, name, sizeof name);
            std::printf("           %s is %.2f m from the carrier\n", name,
                        Distance(vessel, carrierHandle));
        }
    }

    if (argc == 3) {
        if (!headless::SaveScenarioFile(argv[2])) {
            std::fprintf(stderr, "holdrix-demo: cannot write %s\n", argv[2]);
            return 1;
        }
        std::printf("Scenario written to %s\n", argv[2]);
    }
    // Comes last, as nothing after it uses the carrier or the vessel handles.
    headless::Reset();
    return 0;
}
