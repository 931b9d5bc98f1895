// One payload slot of a carrier: an attachment point of the carrier that
// holds at most one payload vessel.
#pragma once

#include "HostApi.h"

namespace holdrix {

/// Longest vessel name kept, without the terminator.
constexpr int kNameLength = 256;

struct PayloadSlot {
    ObjectHandle payload;              ///< the attached vessel; null = empty slot
    char payloadName[kNameLength + 1]; ///< the payload's name; kept when it leaves
    double payloadMass;                ///< kg, as attached or last noted; 0 when empty
    VECTOR3 pos;                       ///< the slot's point in the carrier frame
    VECTOR3 dir;                       ///< its direction
    VECTOR3 rot;                       ///< its rotation reference
    AttachmentHandle parentAttachment; ///< the carrier's point, created on first need
    VECTOR3 childDir;                  ///< direction of the payload's own point
    VECTOR3 childRot;                  ///< rotation reference of the payload's own point
    AttachmentHandle childAttachment;  ///< the payload's point of its attachment; null once it left
    VECTOR3 rotationAngles;            ///< radians; x of -500 = no angles set
};

}  // namespace holdrix
