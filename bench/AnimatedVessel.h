// A vessel of the module with 1000 animations, all in motion, for timing its
// post-step and counting the heap allocations of its per-step callbacks; and
// the bare simulator calls that post-step cannot do without.
#pragma once

#include "HostApi.h"
#include "ModuleCopyFolder.h"

#include <string>

namespace bench {

constexpr int kAnimations = 1000;

class AnimatedVessel {
public:
    /// Builds a fresh universe and a folder with a copy of the built module
    /// whose block defines the class: kAnimations animations moving towards
    /// 1 so slowly that they never arrive, each rotating one mesh group,
    /// with a thruster, an airfoil and a drag element. Throws
    /// std::runtime_error when the vessel cannot be built.
    AnimatedVessel();
    AnimatedVessel(const AnimatedVessel&) = delete;
    AnimatedVessel& operator=(const AnimatedVessel&) = delete;
    ~AnimatedVessel();

    /// The vessel's post-step.
    void RunPostStep();
    /// The floor of the post-step: SetAnimation of every animation, with
    /// the positions of the last post-step.
    void RunFloor();
    /// Every per-step callback of the vessel: pre-step, post-step, HUD
    /// drawing and the airfoil's coefficient function.
    void RunStepCallbacks();

private:
    ModuleCopyFolder folder;
    VESSEL2* vessel = nullptr;
    AirfoilCoeffFuncEx coefficients = nullptr;
    UINT animationIds[kAnimations] = {};
    double positions[kAnimations] = {};
    double simulationTime = 0.0;
};

}  // namespace bench
