// The carrier's principal moments of inertia and cross sections with the
// payloads folded in.

#include "ManagerRecord.h"

#include <algorithm>
#include <cmath>

namespace holdrix {

namespace {

/// Sum of mp times the squared distances of six points that stand in for
/// the payload's own inertia, taken about the carrier's axes.
VECTOR3 PayloadInertiaSums(const VESSEL& carrier, const VESSEL& payload) {
    VECTOR3 j{};
    payload.GetPMI(j);
    const double mp = payload.GetMass();
    const double a = 0.5 * std::sqrt(std::fabs(j.y - j.x + j.z));
    const double b = 0.5 * std::sqrt(std::fabs(j.x - j.y + j.z));
    const double c = 0.5 * std::sqrt(std::fabs(j.x + j.y - j.z));
    const VECTOR3 points[6] = {{a, 0.0, 0.0},  {-a, 0.0, 0.0}, {0.0, b, 0.0},
                               {0.0, -b, 0.0}, {0.0, 0.0, c},  {0.0, 0.0, -c}};
    VECTOR3 sums{0.0, 0.0, 0.0};
    for (const VECTOR3& point : points) {
        VECTOR3 global{};
        VECTOR3 local{};
        payload.Local2Global(point, global);
        carrier.Global2Local(global, local);
        sums.x += mp * (local.y * local.y + local.z * local.z);
        sums.y += mp * (local.x * local.x + local.z * local.z);
        sums.z += mp * (local.x * local.x + local.y * local.y);
    }
    return sums;
}

double AddCrossSection(double sum, double payload, double overlap) {
    return sum + payload - std::min(overlap * payload, overlap * sum);
}

}  // namespace

void ManagerRecord::DefineVehiclePMI() {
    VESSEL* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    const double m = carrier->GetMass();
    // Without a positive total mass there is nothing to weight the parts with;
    // the carrier's own figures are the only meaningful inertia then.
    if (!(m > 0.0)) {
        carrier->SetPMI(vehiclePMI);
        return;
    }
    const double ownMass = m - appliedPayloadMass;
    VECTOR3 sums{vehiclePMI.x * ownMass, vehiclePMI.y * ownMass, vehiclePMI.z * ownMass};
    for (int i = 0, end = UsedSlotsEnd(); i < end; ++i) {
        const VESSEL* payload = PayloadInterface(i);
        if (payload == nullptr) {
            continue;
        }
        const VECTOR3 part = PayloadInertiaSums(*carrier, *payload);
        sums.x += part.x;
        sums.y += part.y;
        sums.z += part.z;
    }
    carrier->SetPMI(VECTOR3{sums.x / m, sums.y / m, sums.z / m});
}

void ManagerRecord::DefineVehicleCS() {
    VESSEL* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    VECTOR3 cs = vehicleCS;
    for (int i = 0, end = UsedSlotsEnd(); i < end; ++i) {
        const VESSEL* payload = PayloadInterface(i);
        if (payload == nullptr) {
            continue;
        }
        // Taken along the payload's own axes, whatever its orientation.
        VECTOR3 s{};
        payload->GetCrossSections(s);
        cs.x = AddCrossSection(cs.x, s.x, csOverlap.x);
        cs.y = AddCrossSection(cs.y, s.y, csOverlap.y);
        cs.z = AddCrossSection(cs.z, s.z, csOverlap.z);
    }
    carrier->SetCrossSections(cs);
}

}  // namespace holdrix
