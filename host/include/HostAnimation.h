// Mesh-group transforms: what an animation component does to the groups of
// one of the vessel's meshes (VESSEL::AddAnimationComponent).
//
// The simulator keeps the address of each transform it is given, and the
// transform keeps the address of its group index array: both are read again
// whenever the animation is set, so neither may move or be freed while the
// animation exists. The module that builds a transform owns it.
#pragma once

#include "HostTypes.h"

#include <windows.h>

/// Base of the transforms: the vessel mesh and the groups it moves.
class MGROUP_TRANSFORM {
public:
    /// What a transform does; Type() tells it.
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };

    MGROUP_TRANSFORM() = default;
    /// Moves the `groupCount` groups listed at `groups` of vessel mesh `meshIndex`.
    MGROUP_TRANSFORM(UINT meshIndex, UINT* groups, UINT groupCount)
        : mesh(meshIndex), grp(groups), ngrp(groupCount) {}
    virtual ~MGROUP_TRANSFORM() = default;

    virtual TYPE Type() const { return NULLTRANSFORM; }

    UINT mesh = 0;        ///< the vessel's mesh index (AddMesh order)
    UINT* grp = nullptr;  ///< group indices within that mesh; not owned
    UINT ngrp = 0;        ///< number of entries at grp
};

/// Turns the groups about `axis` through `ref` by up to `angle` radians.
class MGROUP_ROTATE : public MGROUP_TRANSFORM {
public:
    MGROUP_ROTATE(UINT meshIndex, UINT* groups, UINT groupCount, const VECTOR3& reference,
                  const VECTOR3& rotationAxis, float rotationAngle)
        : MGROUP_TRANSFORM(meshIndex, groups, groupCount),
          ref(reference),
          axis(rotationAxis),
          angle(rotationAngle) {}

    TYPE Type() const override { return ROTATE; }

    VECTOR3 ref;   ///< a point on the axis, mesh frame
    VECTOR3 axis;  ///< rotation axis
    float angle;   ///< full rotation, radians (single precision, as given)
};

/// Shifts the groups by up to `shift`.
class MGROUP_TRANSLATE : public MGROUP_TRANSFORM {
public:
    MGROUP_TRANSLATE(UINT meshIndex, UINT* groups, UINT groupCount, const VECTOR3& offset)
        : MGROUP_TRANSFORM(meshIndex, groups, groupCount), shift(offset) {}

    TYPE Type() const override { return TRANSLATE; }

    VECTOR3 shift;  ///< full shift, metres
};

/// Scales the groups about `ref` by up to `scale` along x, y and z.
class MGROUP_SCALE : public MGROUP_TRANSFORM {
public:
    MGROUP_SCALE(UINT meshIndex, UINT* groups, UINT groupCount, const VECTOR3& reference,
                 const VECTOR3& factors)
        : MGROUP_TRANSFORM(meshIndex, groups, groupCount), ref(reference), scale(factors) {}

    TYPE Type() const override { return SCALE; }

    VECTOR3 ref;    ///< fixed point of the scaling, mesh frame
    VECTOR3 scale;  ///< full scale factors
};
