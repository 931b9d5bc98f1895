// VESSEL: frames, global state and reference bodies.
#include "AttachmentLinks.h"
#include "CallRecorder.h"
#include "LandedState.h"
#include "VectorMath.h"

// An unbound interface leaves the out-parameter as it was, here and in the other getters that fill
// a reference, so the caller has to initialise it beforehand.
void VESSEL::GetRotationMatrix(MATRIX3& rotation) const {
    sim::Record("GetRotationMatrix", sim::HandleOf(core));
    if (core != nullptr) {
        rotation = core->object->rotation;
    }
}

void VESSEL::SetRotationMatrix(const MATRIX3& rotation) const {
    sim::Record("SetRotationMatrix", sim::HandleOf(core), rotation.m11, rotation.m12, rotation.m13,
                rotation.m21, rotation.m22, rotation.m23, rotation.m31, rotation.m32, rotation.m33);
    if (core != nullptr) {
        core->object->rotation = rotation;
        // Both calls follow the store, so whatever they read from the object is already the new
        // rotation.
        sim::ForgetLandedPose(core);
        sim::MoveChildren(core);
    }
}

void VESSEL::GetGlobalPos(VECTOR3& pos) const {
    sim::Record("GetGlobalPos", sim::HandleOf(core));
    if (core != nullptr) {
        pos = core->object->pos;
    }
}

void VESSEL::GetGlobalVel(VECTOR3& vel) const {
    sim::Record("GetGlobalVel", sim::HandleOf(core));
    if (core != nullptr) {
        vel = core->object->vel;
    }
}

void VESSEL::Local2Global(const VECTOR3& local, VECTOR3& global) const {
    sim::Record("Local2Global", sim::HandleOf(core), local);
    if (core != nullptr) {
        // Rotation comes before the offset: with an identity rotation and pos (10, 0, 0), local
        // (1, 0, 0) becomes (11, 0, 0).
        global = sim::Add(sim::Mul(core->object->rotation, local), core->object->pos);
    }
}

void VESSEL::Global2Local(const VECTOR3& global, VECTOR3& local) const {
    sim::Record("Global2Local", sim::HandleOf(core), global);
    if (core != nullptr) {
        // Undoes Local2Global in reverse order, offset first. The transpose stands in for the
        // inverse, which holds only for an orthonormal rotation; SetRotationMatrix stores what it
        // gets without checking this.
        local = sim::MulTransposed(core->object->rotation, sim::Sub(global, core->object->pos));
    }
}

void VESSEL::GlobalRot(const VECTOR3& local, VECTOR3& global) const {
    sim::Record("GlobalRot", sim::HandleOf(core), local);
    if (core != nullptr) {
        // Directions are turned but not shifted, so the vessel's position stays out of it.
        global = sim::Mul(core->object->rotation, local);
    }
}

ObjectHandle VESSEL::GetSurfaceRef() const {
    sim::Record("GetSurfaceRef", sim::HandleOf(core));
    return core != nullptr ? sim::SurfaceRef(core) : nullptr;
}

ObjectHandle VESSEL::GetGravityRef() const {
    sim::Record("GetGravityRef", sim::HandleOf(core));
    return core != nullptr ? sim::SurfaceRef(core) : nullptr;
}
