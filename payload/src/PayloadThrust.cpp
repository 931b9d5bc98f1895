// The thrust of attached payloads, and of every vessel hanging below them,
// applied as forces on the carrier (or another target).

#include "FrameMath.h"
#include "ManagerRecord.h"

namespace holdrix {

namespace {

/// Walk steps below one top-level payload after which the walk stops.
constexpr int kMaxChainDepth = 50;

}  // namespace

void ManagerRecord::ApplyPayloadThrust(VESSEL* target) {
    for (int i = 0, end = UsedSlotsEnd(); i < end; ++i) {
        VESSEL* payload = PayloadInterface(i);
        if (payload == nullptr) {
            continue;
        }
        chainDepth = 0;
        AddThrusterForces(payload, target);
        WalkAttachedThrust(payload, target);
    }
}

void ManagerRecord::WalkAttachedThrust(VESSEL* vessel, VESSEL* target) {
    // Not lowered on return: the count covers the whole tree below one
    // top-level payload, which also ends a ring of attachments.
    ++chainDepth;
    if (chainDepth > kMaxChainDepth) {
        return;
    }
    const unsigned count = vessel->AttachmentCount(false);
    for (unsigned j = 0; j < count; ++j) {
        AttachmentHandle point = vessel->GetAttachmentHandle(false, j);
        if (point == nullptr) {
            continue;
        }
        ObjectHandle childHandle = vessel->GetAttachmentStatus(point);
        if (childHandle == nullptr) {
            continue;
        }
        VESSEL* child = oapiGetVesselInterface(childHandle);
        if (child == nullptr) {
            continue;
        }
        AddThrusterForces(child, target);
        WalkAttachedThrust(child, target);
    }
}

void ManagerRecord::AddThrusterForces(VESSEL* vessel, VESSEL* target) {
    // Idle thrusters cost only the level query; the frames are read once,
    // at the first active thruster.
    bool haveFrames = false;
    MATRIX3 targetRotation{};
    MATRIX3 vesselRotation{};
    const unsigned count = vessel->GetThrusterCount();
    for (unsigned k = 0; k < count; ++k) {
        ThrusterHandle thruster = vessel->GetThrusterHandleByIndex(k);
        if (thruster == nullptr) {
            continue;
        }
        const double level = vessel->GetThrusterLevel(thruster);
        if (level == 0.0) {
            continue;
        }
        const double maxThrust = vessel->GetThrusterMax(thruster);
        if (maxThrust == 0.0) {
            continue;
        }
        VECTOR3 dir{};
        VECTOR3 ref{};
        vessel->GetThrusterDir(thruster, dir);
        vessel->GetThrusterRef(thruster, ref);
        if (!haveFrames) {
            target->GetRotationMatrix(targetRotation);
            vessel->GetRotationMatrix(vesselRotation);
            haveFrames = true;
        }
        const VECTOR3 targetDir = MatVec(MatMul(Inverse(targetRotation), vesselRotation), dir);
        const double magnitude = level * maxThrust;
        const VECTOR3 force{magnitude * targetDir.x, magnitude * targetDir.y,
                            magnitude * targetDir.z};
        VECTOR3 global{};
        VECTOR3 point{};
        vessel->Local2Global(ref, global);
        target->Global2Local(global, point);
        const VECTOR3 moment = CrossProduct(force, point);
        currentForceMoment.x += moment.x;
        currentForceMoment.y += moment.y;
        currentForceMoment.z += moment.z;
        target->AddForce(force, point);
    }
}

}  // namespace holdrix
