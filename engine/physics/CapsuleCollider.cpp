/*
 * Fills a zero radius or height from the object's bounds at wake and passes the fields on as a
 * capsule shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::Awake() {
    if (radius != 0.0f && height != 0.0f) return;
    const int axis = std::clamp(direction, 0, 2);
    if (auto bounds = ObjectBounds()) {
        if (height == 0.0f) height = bounds->size[axis];
        // The wider cross axis sets the radius: direction 1 with bounds of 2 x 6 x 4 gives 2.
        if (radius == 0.0f)
            radius = 0.5f * std::max(bounds->size[(axis + 1) % 3], bounds->size[(axis + 2) % 3]);
        center = bounds->center;
    } else {
        if (height == 0.0f) height = 2.0f;
        if (radius == 0.0f) radius = 0.5f;
    }
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

}  // namespace engine
