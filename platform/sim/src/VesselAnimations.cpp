// VESSEL: animations made of mesh-group transforms. The host keeps each
// transform by the address it was given and, whenever an animation is set,
// reads every component's transform and group array again through those
// addresses, as the simulator does when it moves the groups. A transform or
// group array that moved or was freed is then read where it no longer is.
#include "SetupCallArgs.h"
#include "Universe.h"
#include "VesselSetupView.h"

namespace {

/// Animation id for an interface bound to no vessel.
constexpr UINT kNoAnimationCreated = 0xFFFFFFFFu;

HostAnimation* AnimationOf(HostVesselCore* core, UINT animation) {
    if (core == nullptr || animation >= core->setup.animations.size()) {
        return nullptr;
    }
    return &core->setup.animations[animation];
}

HostAnimationComponent* OwnComponent(HostVesselCore* core, AnimationComponentHandle component) {
    for (const auto& c : core->setup.components) {
        if (c.get() == component) {
            return c.get();
        }
    }
    return nullptr;
}

/// What moving the groups needs of a transform: its kind, mesh and groups.
void ReadTransform(HostAnimationComponent& component) {
    const MGROUP_TRANSFORM& transform = *component.transform;
    component.groupsAtLastSet.clear();
    if (transform.Type() == MGROUP_TRANSFORM::NULLTRANSFORM || transform.grp == nullptr) {
        return;
    }
    component.groupsAtLastSet.insert(component.groupsAtLastSet.end(), transform.grp,
                                     transform.grp + transform.ngrp);
}

}  // namespace

UINT VESSEL::CreateAnimation(double initialState) const {
    sim::Record("CreateAnimation", sim::HandleOf(core), initialState);
    if (core == nullptr) {
        return kNoAnimationCreated;
    }
    HostAnimation animation;
    animation.initialState = initialState;
    animation.state = initialState;
    core->setup.animations.push_back(animation);
    return static_cast<UINT>(core->setup.animations.size() - 1);
}

AnimationComponentHandle VESSEL::AddAnimationComponent(UINT animation, double state0, double state1,
                                                       MGROUP_TRANSFORM* transform,
                                                       AnimationComponentHandle parent) const {
    sim::Record("AddAnimationComponent", sim::HandleOf(core), animation, state0, state1,
                sim::TransformArg{transform}, sim::ComponentArg{core, parent});
    HostAnimation* owner = AnimationOf(core, animation);
    if (owner == nullptr || transform == nullptr) {
        return nullptr;
    }
    auto component = std::make_unique<HostAnimationComponent>();
    component->animation = animation;
    component->state0 = state0;
    component->state1 = state1;
    component->transform = transform;
    component->parent = parent != nullptr ? OwnComponent(core, parent) : nullptr;
    component->groupsAtLastSet.reserve(transform->ngrp);
    owner->components.push_back(component.get());
    core->setup.components.push_back(std::move(component));
    return core->setup.components.back().get();
}

bool VESSEL::SetAnimation(UINT animation, double state) const {
    sim::Record("SetAnimation", sim::HandleOf(core), animation, state);
    if (core != nullptr) {
        ++core->setup.setAnimationCalls;
    }
    HostAnimation* target = AnimationOf(core, animation);
    if (target == nullptr) {
        return false;
    }
    target->state = state;
    ++target->setCount;
    for (HostAnimationComponent* component : target->components) {
        ReadTransform(*component);
    }
    return true;
}

namespace headless {

std::size_t AnimationStates(ObjectHandle vessel, double* states, std::size_t capacity) {
    const HostVesselCore* core = sim::VesselOf(vessel);
    if (core == nullptr) {
        return 0;
    }
    const std::vector<HostAnimation>& animations = core->setup.animations;
    for (std::size_t i = 0; i < animations.size() && i < capacity; ++i) {
        states[i] = animations[i].state;
    }
    return animations.size();
}

}  // namespace headless
