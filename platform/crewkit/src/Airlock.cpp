// The airlock: its door and box, and the point (id "UMmu", to-child) on
// which the kit shows them to other vessels and the add-on:
//   position  = (x min, x max, y min)
//   direction = (y max, z min, z max)
//   rotation  = (door state, 0 once updated (1000 before), free seats)
#include "CrewKit.h"

namespace {

/// The rotation's second value until the kit first updates the point.
constexpr double kNotUpdatedMark = 1000.0;

}  // namespace

bool CrewKit::SetAirlock(int doorState, float xMin, float xMax, float yMin, float yMax, float zMin,
                         float zMax) {
    if (!initialised || (doorState != 0 && doorState != 1)) {
        return false;
    }
    if (xMax < xMin || yMax < yMin || zMax < zMin) {
        return false;
    }
    airlock.door = doorState;
    const float box[6] = {xMin, xMax, yMin, yMax, zMin, zMax};
    for (int i = 0; i < 6; ++i) {
        airlock.box[i] = box[i];
    }
    if (airlock.point != nullptr) {
        ready = true;
        PublishAirlock();
        return true;
    }
    const VECTOR3 pos{xMin, xMax, yMin};
    const VECTOR3 dir{yMax, zMin, zMax};
    const VECTOR3 rot{static_cast<double>(doorState), kNotUpdatedMark,
                      static_cast<double>(seats - count)};
    airlock.point = iface->CreateAttachment(false, pos, dir, rot, kAirlockId);
    ready = airlock.point != nullptr;
    return ready;
}

void CrewKit::PublishAirlock() {
    if (airlock.point == nullptr) {
        return;
    }
    const float* b = airlock.box;
    const VECTOR3 pos{b[0], b[1], b[2]};
    const VECTOR3 dir{b[3], b[4], b[5]};
    const VECTOR3 rot{static_cast<double>(airlock.door), 0.0, static_cast<double>(seats - count)};
    iface->SetAttachmentParams(airlock.point, pos, dir, rot);
}

bool CrewKit::InAirlock(const VECTOR3& local) const {
    const float* b = airlock.box;
    return local.x >= b[0] && local.x <= b[1] && local.y >= b[2] && local.y <= b[3] &&
           local.z >= b[4] && local.z <= b[5];
}
