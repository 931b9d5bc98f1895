#include "ScenarioSavedPose.h"

#include "BodyPlaces.h"
#include "FlightState.h"
#include "LandedState.h"
#include "ScenarioFiles.h"
#include "ScenarioPlacement.h"
#include "SurfaceFrames.h"
#include "Universe.h"
#include "VectorMath.h"
#include "VesselStatus.h"

#include <cmath>
#include <cstdlib>

namespace sim {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

VECTOR3 VectorAsWritten(const VECTOR3& v) {
    return {AsWritten(v.x), AsWritten(v.y), AsWritten(v.z)};
}

/// The pose of a vessel that hangs on nothing, as its lines load again
/// (the same sums the loading does).
SavedPose FreePoseAsSaved(const HostVesselCore* core) {
    VESSELSTATUS2 status{};
    status.version = 2;
    FillStatus(core, status);
    const HostObject* body = Object(status.rbody);
    const VECTOR3 bodyPos = body != nullptr ? body->pos : VECTOR3{0, 0, 0};
    const VECTOR3 bodyVel = body != nullptr ? body->vel : VECTOR3{0, 0, 0};
    SavedPose pose;
    LandedPlace place;
    if (core->status == 1 && body != nullptr && LandedPlaceOf(core, place)) {
        const double lng = AsWritten(SurfaceAngle(place.longitude / kDegree, true, -180.0)) * kDegree;
        const double lat = AsWritten(SurfaceAngle(place.latitude / kDegree, false)) * kDegree;
        const double heading = AsWritten(SurfaceAngle(place.heading / kDegree, true)) * kDegree;
        // Where a load of the saved lines puts it: on its body turned to the
        // rotation a load starts with (BodyPlaces.h).
        const MATRIX3 toLoaded = Mul(BodyFrameAt(body, 0.0), Transpose(BodyFrame(body)));
        const VECTOR3 standing = Mul(toLoaded, StandingPlace(core, body, lat, lng));
        pose.pos = Add(bodyPos, standing);
        pose.vel = Add(bodyVel, Cross(Mul(toLoaded, SpinOf(body)), standing));
        pose.rotation = Mul(toLoaded, LandedRotation(body, lat, lng, heading));
        return pose;
    }
    pose.pos = Add(bodyPos, VectorAsWritten(status.rpos));
    pose.vel = Add(bodyVel, VectorAsWritten(status.rvel));
    pose.rotation = RotationFromArot(Scale(VectorAsWritten(Scale(status.arot, 1.0 / kDegree)), kDegree));
    pose.angularVel = Scale(VectorAsWritten(Scale(status.vrot, 1.0 / kDegree)), kDegree);
    return pose;
}

SavedPose PoseAsSaved(const HostVesselCore* core) {
    const HostAttachment* childPoint = core->parentLink;
    if (childPoint == nullptr || childPoint->peer == nullptr) {
        return FreePoseAsSaved(core);
    }
    // As the rigid follow of a join puts it (AttachmentLinks.cpp).
    const HostAttachment* parentPoint = childPoint->peer;
    const SavedPose parent = PoseAsSaved(parentPoint->owner);
    const MATRIX3 parentFrame = PointFrame(parentPoint->dir, parentPoint->rot);
    const MATRIX3 childFrame = PointFrame(Scale(childPoint->dir, -1.0), childPoint->rot);
    const MATRIX3 childInParent = Mul(parentFrame, Transpose(childFrame));
    SavedPose pose;
    pose.rotation = Mul(parent.rotation, childInParent);
    const VECTOR3 anchor = Add(parent.pos, Mul(parent.rotation, parentPoint->pos));
    pose.pos = Sub(anchor, Mul(pose.rotation, childPoint->pos));
    pose.vel = parent.vel;
    pose.angularVel = MulTransposed(childInParent, parent.angularVel);
    return pose;
}

}  // namespace

double SurfaceAngle(double degrees, bool wrap, double low) {
    double value = std::round(degrees * 1e9) / 1e9;
    if (wrap) {
        value = std::fmod(value - low, 360.0);
        value = (value < 0.0 ? value + 360.0 : value) + low;
        // An angle just short of a full turn that is written as the full
        // turn would load as the start of the range: it is the start.
        if (AsWritten(value) >= low + 360.0) {
            value = low;
        }
    }
    return value == 0.0 ? 0.0 : value;  // no "-0"
}

double AsWritten(double value) {
    return std::strtod(FormatNumber(value).c_str(), nullptr);
}

SavedPose CarriedPoseAsSaved(const HostVesselCore* child) {
    return PoseAsSaved(child);
}

}  // namespace sim
