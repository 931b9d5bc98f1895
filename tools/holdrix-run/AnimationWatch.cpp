/*
 * Keeps the last seen position and motion state of each vessel's animations and tells the changes
 * between steps. Start records the first positions silently; AfterStep reads again, takes in what
 * is new and compares the rest. Readings pass through one shared buffer, which the next ReadStates
 * overwrites, so Meet must run before another vessel is read.
 */
#include "AnimationWatch.h"

#include "Timeline.h"
#include "VesselSetupView.h"
#include "VesselWatch.h"

namespace runner {
namespace {

/// The state of an animation first seen at `position`, at rest.
int RestingStateAt(double position) {
    if (position >= 1.0) {
        return 2;
    }
    if (position <= 0.0) {
        return -2;
    }
    return 0;
}

bool Moving(int state) {
    return state == 1 || state == -1;
}

}  // namespace

std::size_t AnimationWatch::ReadStates(ObjectHandle handle) {
    std::size_t count = headless::AnimationStates(handle, states.data(), states.size());
    // The count returned is the vessel's full number, even when the buffer is too short. With room
    // for 64 and 70 animations, the buffer grows to 86 and is read again.
    if (count > states.size()) {
        // More animations than ever seen: rare, so the growth may allocate.
        states.resize(count + 16);
        count = headless::AnimationStates(handle, states.data(), states.size());
    }
    return count;
}

void AnimationWatch::Meet(std::size_t vessel, std::size_t count) {
    if (ranges.size() <= vessel) {
        // Vessels passed over so far get empty runs as well, which keeps the index here equal to
        // the watch's.
        ranges.resize(vessel + 1, MotionRange{motions.size(), 0});
    }
    MotionRange& range = ranges[vessel];
    if (range.count >= count) {
        return;
    }
    // Only the last run can grow in place. With runs of 3 and 2 animations, a fourth one for the
    // first vessel copies its three to places 5 to 7, and the new one lands at 8.
    if (range.first + range.count != motions.size()) {
        // Not the last run: it moves to the end, where it can grow; the
        // room it leaves stays unused.
        const std::size_t moved = motions.size();
        for (std::size_t i = 0; i < range.count; ++i) {
            const AnimationMotion motion = motions[range.first + i];
            motions.push_back(motion);
        }
        range.first = moved;
    }
    for (std::size_t i = range.count; i < count; ++i) {
        motions.push_back(AnimationMotion{states[i], RestingStateAt(states[i])});
    }
    range.count = count;
}

void AnimationWatch::Start(const VesselWatch& watch) {
    const std::vector<WatchedVessel>& vessels = watch.Vessels();
    ranges.reserve(vessels.size() + 16);
    states.resize(64);
    for (std::size_t v = 0; v < vessels.size(); ++v) {
        if (vessels[v].handle != nullptr) {
            Meet(v, ReadStates(vessels[v].handle));
        }
    }
}

void AnimationWatch::AfterStep(VesselWatch& watch) {
    const std::vector<WatchedVessel>& vessels = watch.Vessels();
    for (std::size_t v = 0; v < vessels.size(); ++v) {
        const ObjectHandle handle = vessels[v].handle;
        if (handle == nullptr) {
            continue;
        }
        const std::size_t count = ReadStates(handle);
        // The size test guards the index after it. New animations are stored at their present
        // position and at rest, so the comparison below tells nothing about them in this step.
        if (v >= ranges.size() || ranges[v].count < count) {
            Meet(v, count);
        }
        // Taken only after Meet, which may reallocate the array or move this vessel's run.
        AnimationMotion* known = motions.data() + ranges[v].first;
        for (std::size_t i = 0; i < count; ++i) {
            AnimationMotion& motion = known[i];
            const double position = states[i];
            const int anim = static_cast<int>(i);
            // Positions 0.00, 0.10, 0.20, 0.15, 0.15 tell a start from 0.00, a reversal at 0.20
            // and a rest at 0.15.
            if (position != motion.position) {
                const int toward = position > motion.position ? 1 : -1;
                if (!Moving(motion.state)) {
                    watch.Tell(vessels[v].name, Format("anim %d starts toward %d from %.2f (state %d)", anim,
                                                       toward > 0 ? 1 : 0, motion.position, toward));
                } else if (toward != motion.state) {
                    watch.Tell(vessels[v].name, Format("anim %d reverses toward %d at %.2f (state %d)", anim,
                                                       toward > 0 ? 1 : 0, motion.position, toward));
                }
                motion.state = toward;
                motion.position = position;
            } else if (Moving(motion.state)) {
                // Doubling turns moving 1 or -1 into resting 2 or -2, so the rest is told only
                // once.
                motion.state = 2 * motion.state;
                watch.Tell(vessels[v].name,
                           Format("anim %d at rest at %.2f (state %d)", anim, position, motion.state));
            }
        }
    }
}

const AnimationMotion* AnimationWatch::Find(int vessel, int animation) const {
    if (vessel < 0 || static_cast<std::size_t>(vessel) >= ranges.size() || animation < 0) {
        return nullptr;
    }
    const MotionRange& range = ranges[static_cast<std::size_t>(vessel)];
    // The pointer leads into the shared array and may dangle once a later step adds animations.
    return static_cast<std::size_t>(animation) < range.count
               ? &motions[range.first + static_cast<std::size_t>(animation)]
               : nullptr;
}

}  // namespace runner
