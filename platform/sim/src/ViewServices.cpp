// The simulator's camera, cockpit and annotation functions. The headless
// host's camera sits in the focus vessel's cockpit and looks along its +z
// axis; annotations are kept, with their texts, until deleted or Reset.
#include "ViewServices.h"

#include "CallRecorder.h"
#include "VectorMath.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// One annotation's settings. Its address serves as the handle given to callers, so it must not
// move while it exists.
struct HostAnnotation {
    bool exclusive = false;
    double size = 1.0;
    VECTOR3 colour{1.0, 1.0, 1.0};
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    std::string text;
};

namespace {

/// Half the vertical field of view: 10 degrees.
constexpr double kAperture = 0.17453292519943295;

// The list owns the annotations through pointers, so growing or erasing moves the pointers and not
// the annotations, and handles to the others stay valid. It is built on first use.
std::vector<std::unique_ptr<HostAnnotation>>& Annotations() {
    static std::vector<std::unique_ptr<HostAnnotation>> notes;
    return notes;
}

// Compares addresses without dereferencing the handle, so a null or unknown one simply yields
// null.
HostAnnotation* Find(AnnotationHandle note) {
    for (const auto& n : Annotations()) {
        if (n.get() == note) {
            return n.get();
        }
    }
    return nullptr;
}

const HostObject* FocusObject() {
    return sim::World().focus;
}

}  // namespace

namespace sim {

// Destroys the annotations, so handles given out earlier must not be used afterwards.
void ClearAnnotations() {
    Annotations().clear();
}

}  // namespace sim

double oapiCameraAperture() {
    sim::Record("oapiCameraAperture", nullptr);
    return kAperture;
}

void oapiCameraGlobalPos(VECTOR3* pos) {
    sim::Record("oapiCameraGlobalPos", nullptr);
    const HostObject* focus = FocusObject();
    // With no focus vessel the camera sits at the global origin.
    if (pos != nullptr) {
        *pos = focus != nullptr ? focus->pos : VECTOR3{0.0, 0.0, 0.0};
    }
}

void oapiCameraGlobalDir(VECTOR3* dir) {
    sim::Record("oapiCameraGlobalDir", nullptr);
    const HostObject* focus = FocusObject();
    // The third column of a vessel-to-global matrix is the vessel's +z axis in global coordinates.
    // The fallback (0, 0, 1) is what an unrotated vessel would give.
    if (dir != nullptr) {
        *dir = focus != nullptr ? sim::Column(focus->rotation, 2) : VECTOR3{0.0, 0.0, 1.0};
    }
}

ObjectHandle oapiCameraTarget() {
    sim::Record("oapiCameraTarget", nullptr);
    return sim::World().focus;
}

int oapiCameraMode() {
    sim::Record("oapiCameraMode", nullptr);
    return CAM_COCKPIT;
}

bool oapiCameraInternal() {
    sim::Record("oapiCameraInternal", nullptr);
    return true;
}

int oapiCockpitMode() {
    sim::Record("oapiCockpitMode", nullptr);
    return COCKPIT_GENERIC;
}

// Zero agrees with oapiCameraGlobalPos, which returns the target's own position.
double oapiCameraTargetDist() {
    sim::Record("oapiCameraTargetDist", nullptr);
    return 0.0;
}

// The call is only recorded; the distance stays 0 whatever the factor.
void oapiCameraScaleDist(double factor) {
    sim::Record("oapiCameraScaleDist", nullptr, factor);
}

AnnotationHandle oapiCreateAnnotation(bool exclusive, double size, const VECTOR3& colour) {
    sim::Record("oapiCreateAnnotation", nullptr, exclusive, size, colour);
    auto note = std::make_unique<HostAnnotation>();
    note->exclusive = exclusive;
    note->size = size;
    note->colour = colour;
    Annotations().push_back(std::move(note));
    // The handle is read back from the list because the move above left `note` null.
    return Annotations().back().get();
}

bool oapiDelAnnotation(AnnotationHandle note) {
    sim::Record("oapiDelAnnotation", nullptr, static_cast<const void*>(note));
    auto& notes = Annotations();
    const auto it = std::find_if(notes.begin(), notes.end(),
                                 [note](const std::unique_ptr<HostAnnotation>& n) { return n.get() == note; });
    // An unknown handle, null included, is reported as false and the list stays unchanged.
    if (it == notes.end()) {
        return false;
    }
    notes.erase(it);
    return true;
}

void oapiAnnotationSetPos(AnnotationHandle note, double x1, double y1, double x2, double y2) {
    sim::Record("oapiAnnotationSetPos", nullptr, static_cast<const void*>(note), x1, y1, x2, y2);
    // For an unknown handle the call is still recorded, but no position changes.
    if (HostAnnotation* n = Find(note)) {
        n->x1 = x1;
        n->y1 = y1;
        n->x2 = x2;
        n->y2 = y2;
    }
}

void oapiAnnotationSetText(AnnotationHandle note, char* text) {
    sim::Record("oapiAnnotationSetText", nullptr, static_cast<const void*>(note), text);
    if (HostAnnotation* n = Find(note)) {
        // The characters are copied, so the caller may reuse its buffer afterwards. Null is
        // replaced first because assigning a null pointer to a std::string is undefined.
        n->text = text != nullptr ? text : "";
    }
}
