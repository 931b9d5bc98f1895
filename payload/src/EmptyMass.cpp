// Keeping the payloads' masses in the carrier's empty mass.

#include "ManagerRecord.h"

namespace holdrix {

void ManagerRecord::UpdateEmptyMass() {
    const double sum = GetTotalPayloadsMass();
    // Only the change of the payload sum is applied, so that what others
    // changed in the carrier's empty mass meanwhile stays in it. Any change
    // counts; an unchanged sum leaves the host untouched.
    if (sum != appliedPayloadMass) {
        if (VESSEL* carrier = Carrier()) {
            carrier->SetEmptyMass(carrier->GetEmptyMass() - appliedPayloadMass + sum);
        }
    }
    appliedPayloadMass = sum;
}

}  // namespace holdrix
