// Slot rotation angles: how they become the payload's attachment point and
// how they are read back from the orientation the payload really has.

#include "FrameMath.h"
#include "ManagerRecord.h"

#include <cmath>

namespace holdrix {

namespace {

/// Limit of a valid angle; exactly this value is still valid.
constexpr double kPi = 3.14159265358979;

bool WithinPi(double angle) {
    return std::fabs(angle) <= kPi;
}

bool HasValidAngles(const VECTOR3& angles) {
    return angles.x != kNoAngles && WithinPi(angles.x) && WithinPi(angles.y) &&
           WithinPi(angles.z);
}

/// An angle worked out from the real orientation, kept within +-kPi: the
/// arctangent of a half turn is the full-precision pi, a hair beyond kPi,
/// which would make the angles read as not set on every later read.
double WithinLimit(double angle) {
    if (angle > kPi) {
        return kPi;
    }
    if (angle < -kPi) {
        return -kPi;
    }
    return angle;
}

/// Rounding can carry a matrix element just past +-1, where asin has no value.
double ClampUnit(double v) {
    if (v > 1.0) {
        return 1.0;
    }
    if (v < -1.0) {
        return -1.0;
    }
    return v;
}

}  // namespace

bool ManagerRecord::SetSlotRotationAngles(int i, double x, double y, double z) {
    if (!IsUsableSlot(i) || slots[i].payload == nullptr) {
        return false;
    }
    const bool ok = WithinPi(x) && WithinPi(y) && WithinPi(z);
    PayloadSlot& slot = slots[i];
    // Angles beyond +-pi are applied as given; only the result reports them.
    slot.rotationAngles = VECTOR3{x, y, z};
    const MATRIX3 back = Transpose(RotationFromAngles(slot.rotationAngles));
    const VECTOR3 negatedDir{slot.dir.x * -1.0, slot.dir.y * -1.0, slot.dir.z * -1.0};
    slot.childDir = MatVec(back, negatedDir);
    slot.childRot = MatVec(back, slot.rot);
    ApplyChildParams(i);
    capsResetRequested = true;
    return ok;
}

void ManagerRecord::GetSlotRotationAngles(int i, VECTOR3& angles) {
    angles = VECTOR3{0.0, 0.0, 0.0};
    if (!IsUsableSlot(i) || slots[i].payload == nullptr) {
        return;
    }
    VESSEL* payload = oapiGetVesselInterface(slots[i].payload);
    VESSEL* carrier = Carrier();
    if (payload == nullptr || carrier == nullptr) {
        return;
    }
    PayloadSlot& slot = slots[i];
    if (!HasValidAngles(slot.rotationAngles)) {
        MATRIX3 payloadRotation{};
        MATRIX3 carrierRotation{};
        payload->GetRotationMatrix(payloadRotation);
        carrier->GetRotationMatrix(carrierRotation);
        const MATRIX3 p = MatMul(Transpose(carrierRotation), payloadRotation);
        const VECTOR3 found{WithinLimit(std::atan2(p.m23, p.m33)),
                            WithinLimit(-std::asin(ClampUnit(p.m13))),
                            WithinLimit(std::atan2(p.m12, p.m11))};
        slot.rotationAngles = found;
        SetSlotRotationAngles(i, found.x, found.y, found.z);
    }
    angles = slot.rotationAngles;
}

}  // namespace holdrix
