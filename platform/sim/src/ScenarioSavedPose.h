// The pose a vessel takes when its saved lines are loaded again. A carried
// vessel's lines are derived from its parent's; deriving them from the
// parent's pose as saved (its numbers as written, not as held) makes a
// saved file load into a state that saves to the same file.
#pragma once

#include "HostObjects.h"

namespace sim {

struct SavedPose {
    VECTOR3 pos{0.0, 0.0, 0.0};         ///< global
    VECTOR3 vel{0.0, 0.0, 0.0};         ///< global
    MATRIX3 rotation = headless::kIdentity;
    VECTOR3 angularVel{0.0, 0.0, 0.0};  ///< vessel frame
};

/// A number as it reads back from the scenario text.
double AsWritten(double value);

/// A surface angle in degrees as a landed vessel's lines hold it: rounded
/// to a billionth of a degree, so that no rounding noise reaches the file,
/// and, with `wrap`, turned into [low, low + 360).
double SurfaceAngle(double degrees, bool wrap, double low = 0.0);

/// The pose of a carried vessel on its parent's pose as saved; for a vessel
/// that hangs on nothing, its own pose as saved.
SavedPose CarriedPoseAsSaved(const HostVesselCore* child);

}  // namespace sim
