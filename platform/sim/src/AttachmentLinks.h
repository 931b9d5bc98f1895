// Joins between parent and child vessels: the rules a join must meet, the
// rigid placement of a child on its parent, and release.
#pragma once

#include "HostObjects.h"

namespace sim {

/// The vessel a vessel hangs on, or null.
HostVesselCore* ParentOf(const HostVesselCore* core);
/// Whether `ancestor` is `core` or carries it directly or through others.
bool IsSelfOrAncestor(const HostVesselCore* ancestor, const HostVesselCore* core);
/// Whether `point` is one of `core`'s points (a scan over its points).
bool OwnsPoint(const HostVesselCore* core, const HostAttachment* point);

/// Joins `child` by its `childPoint` to `parent`'s `parentPoint`; false
/// (nothing changed) when any rule of a join is broken.
bool AttachChild(HostVesselCore* parent, HostAttachment* parentPoint, HostVesselCore* child,
          HostAttachment* childPoint);
/// Frees the child at the to-child point `parentPoint`; it keeps its pose and
/// gets the parent's velocity plus `speed` along the point's direction.
bool DetachChild(HostAttachment* parentPoint, double speed);
/// Detaches everything from `core`: its children (speed 0) and itself.
void DetachAllLinks(HostVesselCore* core);

/// Puts every child (and their children) of `parent` where its joins say.
void MoveChildren(HostVesselCore* parent);
/// Puts `child` on its parent, then its own children on it.
void FollowParent(HostVesselCore* child);

}  // namespace sim
