// The vessel's copy of the definition's animations and their registration
// with the simulator at class set-up.

#include "VesselAnimations.h"

#include <algorithm>
#include <new>

namespace tarnhull {

namespace {

/// A count as the arrays can be read by it: 0 when negative or without an array.
std::size_t UsableCount(std::int32_t count, const void* array) {
    return count > 0 && array != nullptr ? static_cast<std::size_t>(count) : 0;
}

/// total += more, refusing a total that does not fit in memory's sizes.
void AddSize(std::size_t& total, std::size_t more) {
    if (more > SIZE_MAX - total) {
        throw std::bad_alloc();
    }
    total += more;
}

/// Words of a group list in memory: the count and its indices.
std::size_t GroupListWords(const std::uint32_t* list) {
    const std::size_t n = list != nullptr ? list[0] : 0;
    std::size_t words = 1;
    AddSize(words, n);
    return words;
}

/// How much room the copies of all of a definition's animations take.
struct CopySizes {
    std::size_t anims = 0;
    std::size_t lists = 0;
    std::size_t words = 0;
    std::size_t components = 0;
};

CopySizes SizesOf(const VesselDef& def) {
    CopySizes sizes;
    sizes.anims = UsableCount(def.header.nAnim, def.tables.anims);
    for (std::size_t i = 0; i < sizes.anims; ++i) {
        const AnimDef& anim = def.tables.anims[i];
        const std::size_t nLists = UsableCount(anim.nGroupLists, anim.groupLists);
        AddSize(sizes.lists, nLists);
        for (std::size_t k = 0; k < nLists; ++k) {
            AddSize(sizes.words, GroupListWords(anim.groupLists[k]));
        }
        AddSize(sizes.components, UsableCount(anim.nComponents, anim.components));
    }
    return sizes;
}

}  // namespace

VesselAnimations::~VesselAnimations() = default;

void VesselAnimations::Build(VESSEL& vessel, const VesselDef& def) {
    if (built_) {
        return;
    }
    const CopySizes sizes = SizesOf(def);
    // Everything is reserved before anything is handed to the host, so that
    // a failed allocation leaves the object empty and the host untouched.
    auto entries = std::make_unique<AnimDef[]>(sizes.anims);
    auto listPointers = std::make_unique<std::uint32_t*[]>(sizes.lists);
    auto groupWords = std::make_unique<std::uint32_t[]>(sizes.words);
    auto components = std::make_unique<AnimComponentDef[]>(sizes.components);
    auto transforms = std::make_unique<TransformSlot[]>(sizes.components);

    std::size_t listAt = 0;
    std::size_t wordAt = 0;
    std::size_t componentAt = 0;
    for (std::size_t i = 0; i < sizes.anims; ++i) {
        const AnimDef& from = def.tables.anims[i];
        AnimDef& entry = entries[i];
        entry = from;
        const std::size_t nLists = UsableCount(from.nGroupLists, from.groupLists);
        const std::size_t nComponents = UsableCount(from.nComponents, from.components);
        entry.nGroupLists = static_cast<std::int32_t>(nLists);
        entry.nComponents = static_cast<std::int32_t>(nComponents);
        entry.groupLists = nLists > 0 ? &listPointers[listAt] : nullptr;
        entry.components = nComponents > 0 ? &components[componentAt] : nullptr;
        for (std::size_t k = 0; k < nLists; ++k) {
            const std::uint32_t* list = from.groupLists[k];
            std::uint32_t* copy = &groupWords[wordAt];
            const std::size_t words = GroupListWords(list);
            if (list != nullptr) {
                std::copy(list, list + words, copy);
            }
            entry.groupLists[k] = copy;
            wordAt += words;
        }
        for (std::size_t c = 0; c < nComponents; ++c) {
            AnimComponentDef& slot = entry.components[c];
            slot = from.components[c];
            slot.transform = nullptr;
            slot.component = nullptr;
        }
        listAt += nLists;
        componentAt += nComponents;
    }

    count_ = static_cast<int>(sizes.anims);
    entries_ = std::move(entries);
    listPointers_ = std::move(listPointers);
    groupWords_ = std::move(groupWords);
    components_ = std::move(components);
    transforms_ = std::move(transforms);
    built_ = true;

    std::size_t firstComponent = 0;
    for (int i = 0; i < count_; ++i) {
        AnimDef& entry = entries_[i];
        const std::size_t nComponents = static_cast<std::size_t>(entry.nComponents);
        TransformSlot* slots = &transforms_[firstComponent];
        for (std::size_t c = 0; c < nComponents; ++c) {
            entry.components[c].transform = BuildTransform(entry, entry.components[c], slots[c]);
        }
        entry.animId = vessel.CreateAnimation(entry.initialState);
        for (std::size_t c = 0; c < nComponents; ++c) {
            AnimComponentDef& slot = entry.components[c];
            auto* transform = static_cast<MGROUP_TRANSFORM*>(slot.transform);
            if (transform == nullptr) {
                continue;  // never built, so never added
            }
            slot.component =
                vessel.AddAnimationComponent(entry.animId, slot.state0, slot.state1, transform, nullptr);
        }
        firstComponent += nComponents;
    }
}

MGROUP_TRANSFORM* VesselAnimations::BuildTransform(const AnimDef& anim, const AnimComponentDef& slot,
                                                   TransformSlot& room) {
    // The definition checks refuse both; a slot that could not be built gets no transform.
    if (slot.groupList < 0 || slot.groupList >= anim.nGroupLists) {
        return nullptr;
    }
    std::uint32_t* list = anim.groupLists[slot.groupList];
    std::uint32_t* groups = list + 1;
    const std::uint32_t nGroups = list[0];
    // The record is packed: its vectors are copied out before the host's
    // constructors take them by reference.
    const VECTOR3 ref = slot.ref;
    const VECTOR3 vec = slot.vec;
    switch (slot.kind) {
    case kComponentRotate:
        return &room.emplace<MGROUP_ROTATE>(slot.mesh, groups, nGroups, ref, vec, slot.angle);
    case kComponentTranslate:
        return &room.emplace<MGROUP_TRANSLATE>(slot.mesh, groups, nGroups, vec);
    case kComponentScale:
        return &room.emplace<MGROUP_SCALE>(slot.mesh, groups, nGroups, ref, vec);
    default:
        return nullptr;
    }
}

int VesselAnimations::Count() const {
    return count_;
}

AnimDef& VesselAnimations::operator[](int i) {
    return entries_[static_cast<std::size_t>(i)];
}

const AnimDef& VesselAnimations::operator[](int i) const {
    return entries_[static_cast<std::size_t>(i)];
}

}  // namespace tarnhull
