/*
 * Fits a sphere collider whose radius is zero to its object's bounds at Awake, taking their centre
 * too (edges 2, 1 and 3 give radius 1.5), and describes the sphere as a ColliderShape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

void SphereCollider::Awake() {
    if (radius != 0.0f) return;
    if (auto bounds = ObjectBounds()) {
        radius = 0.5f * std::max({bounds->size.x, bounds->size.y, bounds->size.z});
        center = bounds->center;
    } else {
        radius = 0.5f;
    }
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

}  // namespace engine
