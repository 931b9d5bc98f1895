// Watches the animations of a run's vessels as the simulator sees them: the
// position each module last gave SetAnimation. At the end of every step it
// compares each animation with the step before and tells in the timeline
// when one starts moving, reverses and comes to rest.
//
// The motion state is told with the numbers of the vessel module's ANIM_
// lines: 1 moving toward 1, -1 moving toward 0, 2 at rest after moving
// toward 1 (or first seen at 1 or beyond), -2 at rest after moving toward 0
// (or first seen at 0 or below), 0 first seen at rest in between. The state
// follows the motion the simulator saw, so a key that reverses an animation
// shows at the end of the next step, when the position first moves back; a
// state the module changes without moving anything is not seen.
#pragma once

#include "HostApi.h"

#include <vector>

namespace runner {

class VesselWatch;

/// One animation as last seen.
struct AnimationMotion {
    double position = 0.0;
    int state = 0;
};

class AnimationWatch {
public:
    /// Reads every animation of the vessels `watch` knows now, telling nothing.
    void Start(const VesselWatch& watch);
    /// After a step: reads every animation again and tells, through
    /// `watch`, each start, reversal and rest. Allocates nothing unless a
    /// vessel or an animation is new or something is told.
    void AfterStep(VesselWatch& watch);
    /// Animation `animation` of the vessel with index `vessel` in the
    /// watch's list; null when it has none such.
    const AnimationMotion* Find(int vessel, int animation) const;

private:
    /// Reads the vessel's animation states into `states`; how many it has.
    std::size_t ReadStates(ObjectHandle handle);
    /// Makes room for the vessel with index `vessel` and takes its
    /// animations beyond those known, from `states`, as first seen.
    void Meet(std::size_t vessel, std::size_t count);

    /// Where a vessel's animations lie in `motions`.
    struct MotionRange {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Every vessel's animations in one array, vessel after vessel in the
    /// watch's order, so that the pass after each step reads it straight
    /// through. A vessel that gains animations moves its run to the end.
    std::vector<AnimationMotion> motions;
    std::vector<MotionRange> ranges;  ///< by the watch's vessel index
    std::vector<double> states;       ///< room for one vessel's states
};

}  // namespace runner
