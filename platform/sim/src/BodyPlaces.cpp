#include "BodyPlaces.h"

#include "SurfaceFrames.h"
#include "Universe.h"
#include "VectorMath.h"

#include <cmath>

namespace sim {
namespace {

constexpr double kFullTurn = 6.283185307179586;
/// How far apart the bodies placed on demand stand, m: far enough that the
/// tide of the Sun on a vessel 4,000 km from another body stays near
/// 1e-9 m/s^2, near enough that positions keep millimetres.
constexpr double kSystemSpacing = 1e12;

HostObject* Place(const CatalogueBody& body, const VECTOR3& pos) {
    HostObject* placed = headless::AddBody(body.name.c_str(), body.radius, body.mass, pos);
    placed->obliquity = body.obliquity;
    placed->rotationPeriod = body.rotationPeriod;
    return placed;
}

}  // namespace

void PlaceDefaultBodies() {
    Place(*FindCatalogueBody("Earth"), VECTOR3{0.0, 0.0, 0.0});
    Place(*FindCatalogueBody("Moon"), VECTOR3{3.844e8, 0.0, 0.0});
}

HostObject* PlacedBody(const std::string& name) {
    if (HostObject* body = FindBody(name.c_str())) {
        return body;
    }
    const auto& bodies = CatalogueBodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i].name == name) {
            return Place(bodies[i], VECTOR3{0.0, 0.0, -kSystemSpacing * static_cast<double>(i + 1)});
        }
    }
    return nullptr;
}

VECTOR3 SpinOf(const HostObject* body) {
    if (body == nullptr || body->rotationPeriod == 0.0) {
        return VECTOR3{0.0, 0.0, 0.0};
    }
    // A growing rotation angle moves the surface towards east: about -axis
    // in this right-handed sum (SurfaceFrames.h).
    return Scale(Column(BodyFrame(body), 1), -kFullTurn / body->rotationPeriod);
}

VECTOR3 SurfaceVelocity(const HostObject* body, const VECTOR3& relPos) {
    return Cross(SpinOf(body), relPos);
}

void TurnBodies(double dt) {
    for (const auto& body : World().bodies) {
        if (body->rotationPeriod != 0.0) {
            body->currentRotation = std::remainder(body->currentRotation + kFullTurn * dt / body->rotationPeriod,
                                                   kFullTurn);
        }
    }
}

}  // namespace sim
