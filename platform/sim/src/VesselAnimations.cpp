// VESSEL: animations made of mesh-group transforms. The host keeps each
// transform by the address it was given and, whenever an animation is set,
// reads every component's transform and group array again through those
// addresses, as the simulator does when it moves the groups. A transform or
// group array that moved or was freed is then read where it no longer is.
// A group array that many components share is kept and read once per
// SetAnimation, so memory and work follow what the module handed over.
#include "SetupCallArgs.h"
#include "Universe.h"
#include "VesselSetupView.h"

#include <algorithm>
#include <utility>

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

/// The read of the group array the transform names now, made when the
/// array is new to the vessel; -1 when the transform names none.
int GroupReadFor(HostVesselSetup& setup, const MGROUP_TRANSFORM& transform) {
    if (transform.Type() == MGROUP_TRANSFORM::NULLTRANSFORM || transform.grp == nullptr) {
        return -1;
    }
    const auto key = std::make_pair(static_cast<const UINT*>(transform.grp), transform.ngrp);
    const auto found = setup.groupReadIndex.find(key);
    if (found != setup.groupReadIndex.end()) {
        return found->second;
    }
    HostGroupRead read;
    read.address = transform.grp;
    read.count = transform.ngrp;
    read.values.resize(transform.ngrp);
    setup.groupReads.push_back(std::move(read));
    const int index = static_cast<int>(setup.groupReads.size() - 1);
    setup.groupReadIndex.emplace(key, index);
    return index;
}

/// What moving the groups needs of a transform: its kind, mesh and groups.
/// An array another component of the same call read already is not read
/// again; one the module moved or resized since the last call is looked up.
void ReadTransform(HostVesselSetup& setup, HostAnimationComponent& component) {
    const MGROUP_TRANSFORM& transform = *component.transform;
    component.groupsRead = true;
    int index = component.groupRead;
    if (index < 0 || setup.groupReads[static_cast<std::size_t>(index)].address != transform.grp ||
        setup.groupReads[static_cast<std::size_t>(index)].count != transform.ngrp ||
        transform.Type() == MGROUP_TRANSFORM::NULLTRANSFORM) {
        index = GroupReadFor(setup, transform);
        component.groupRead = index;
    }
    if (index < 0) {
        return;
    }
    HostGroupRead& read = setup.groupReads[static_cast<std::size_t>(index)];
    if (read.lastReadBy != setup.groupReadCalls) {
        read.lastReadBy = setup.groupReadCalls;
        std::copy(transform.grp, transform.grp + transform.ngrp, read.values.begin());
    }
}

}  // namespace

UINT VESSEL::CreateAnimation(double initialState) const {
    sim::Record("CreateAnimation", sim::HandleOf(core), initialState);
    if (core == nullptr) {
        return kNoAnimationCreated;
    }
    HostAnimation animation;
    animation.initialState = initialState;
    core->setup.animations.push_back(animation);
    HostAnimationState live;
    live.state = initialState;
    core->setup.animationStates.push_back(live);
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
    // The array's room is made now, so that setting the animation allocates nothing.
    component->groupRead = GroupReadFor(core->setup, *transform);
    owner->components.push_back(component.get());
    ++core->setup.animationStates[animation].componentCount;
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
    HostAnimationState& live = core->setup.animationStates[animation];
    live.state = state;
    ++live.setCount;
    ++core->setup.groupReadCalls;
    // An animation without components has no record to read here.
    if (live.componentCount > 0) {
        for (HostAnimationComponent* component : target->components) {
            ReadTransform(core->setup, *component);
        }
    }
    return true;
}

namespace headless {

std::size_t AnimationStates(ObjectHandle vessel, double* states, std::size_t capacity) {
    const HostVesselCore* core = sim::VesselOf(vessel);
    if (core == nullptr) {
        return 0;
    }
    const sim::HostList<HostAnimationState>& animationStates = core->setup.animationStates;
    for (std::size_t i = 0; i < animationStates.size() && i < capacity; ++i) {
        states[i] = animationStates[i].state;
    }
    return animationStates.size();
}

}  // namespace headless
