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
    if (count > states.size()) {
        // More animations than ever seen: rare, so the growth may allocate.
        states.resize(count + 16);
        count = headless::AnimationStates(handle, states.data(), states.size());
    }
    return count;
}

void AnimationWatch::Meet(std::size_t vessel, std::size_t count) {
    if (motions.size() <= vessel) {
        motions.resize(vessel + 1);
    }
    std::vector<AnimationMotion>& known = motions[vessel];
    for (std::size_t i = known.size(); i < count; ++i) {
        known.push_back(AnimationMotion{states[i], RestingStateAt(states[i])});
    }
}

void AnimationWatch::Start(const VesselWatch& watch) {
    const std::vector<WatchedVessel>& vessels = watch.Vessels();
    motions.reserve(vessels.size() + 16);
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
        if (v >= motions.size() || motions[v].size() < count) {
            Meet(v, count);
        }
        std::vector<AnimationMotion>& known = motions[v];
        for (std::size_t i = 0; i < count; ++i) {
            AnimationMotion& motion = known[i];
            const double position = states[i];
            const int anim = static_cast<int>(i);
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
                motion.state = 2 * motion.state;
                watch.Tell(vessels[v].name,
                           Format("anim %d at rest at %.2f (state %d)", anim, position, motion.state));
            }
        }
    }
}

const AnimationMotion* AnimationWatch::Find(int vessel, int animation) const {
    if (vessel < 0 || static_cast<std::size_t>(vessel) >= motions.size() || animation < 0) {
        return nullptr;
    }
    const std::vector<AnimationMotion>& known = motions[static_cast<std::size_t>(vessel)];
    return static_cast<std::size_t>(animation) < known.size() ? &known[static_cast<std::size_t>(animation)]
                                                               : nullptr;
}

}  // namespace runner
