// A vessel's own animations: copies of the definition's AnimDef records with
// their group lists and components, the mesh-group transforms built over
// them, and the per-step motion and scenario lines of their state.
//
// The simulator keeps the address of every transform, of every group array a
// transform points at and (through variable drag elements) of each
// animation's `position`, and reads them again while the vessel lives. So
// everything here is allocated once, at its final size, when the vessel is
// built, and never moves or is freed before the object is destroyed; the
// object can be neither copied nor moved.
#pragma once

#include "HostApi.h"
#include "TarnhullDefinition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

namespace tarnhull {

/// The vessel's own animation records: copies of the definition's AnimDef
/// entries (56-byte memory layout), each with its own group lists, component
/// slots and transforms. Nothing moves or is freed while the object lives
/// (the host keeps pointers to transforms, group arrays and each position).
class VesselAnimations {
public:
    VesselAnimations() = default;                       // no animations
    VesselAnimations(const VesselAnimations&) = delete;
    VesselAnimations& operator=(const VesselAnimations&) = delete;
    ~VesselAnimations();

    /// Class set-up: copies the definition's animations and registers them with the host
    /// (all transforms of an animation, then CreateAnimation(initialState), then
    /// AddAnimationComponent without parent, in record order). Called once: a
    /// later call changes nothing. Throws std::bad_alloc when memory runs out,
    /// before the host is called; the object then still holds no animations.
    void Build(VESSEL& vessel, const VesselDef& def);
    /// Number of animations: the definition's nAnim once built, 0 before.
    int Count() const;
    AnimDef& operator[](int i);                          // entry i (0 <= i < Count())
    const AnimDef& operator[](int i) const;

    /// Post-step motion of every animation, with the gear touchdown switch. No allocation.
    void Step(VESSEL& vessel, const VesselDef& def, double stepLength);
    /// Writes one "ANIM_%d" line "%d %0.4f" per animation.
    void Save(FileHandle scn) const;
    /// A line whose first five characters are "ANIM_" in any case: read (index check,
    /// offsets, SetAnimation, gear switch) or dropped, and true (taken: not passed on).
    /// Any other line: false, nothing changed.
    bool LoadLine(VESSEL& vessel, const VesselDef& def, const char* line);

private:
    /// Room for one component's transform, of the kind its record names;
    /// monostate for a component that gets none.
    using TransformSlot = std::variant<std::monostate, MGROUP_ROTATE, MGROUP_TRANSLATE, MGROUP_SCALE>;

    /// Builds in `room` the transform that `slot` of `anim` names, over the
    /// vessel's copy of its group list; null (room left empty) for a slot
    /// without a valid kind or group list.
    static MGROUP_TRANSFORM* BuildTransform(const AnimDef& anim, const AnimComponentDef& slot,
                                            TransformSlot& room);
    /// Applies touchdown set 0 or 1 when animation `index` is the gear
    /// animation and rests exactly at 0 or 1.
    void SwitchTouchdown(VESSEL& vessel, const VesselDef& def, int index) const;

    bool built_ = false;
    int count_ = 0;
    std::unique_ptr<AnimDef[]> entries_;
    /// Every animation's groupLists array, one after the other.
    std::unique_ptr<std::uint32_t*[]> listPointers_;
    /// Every group list, n + 1 words each (the count first), one after the other.
    std::unique_ptr<std::uint32_t[]> groupWords_;
    /// Every animation's component slots, one after the other.
    std::unique_ptr<AnimComponentDef[]> components_;
    /// One transform per component slot, at the same index.
    std::unique_ptr<TransformSlot[]> transforms_;
};

}  // namespace tarnhull
