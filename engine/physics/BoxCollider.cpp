/*
 * Replaces an all-zero size at wake with the object's bounds, overwriting the authored center as
 * well, and hands both on as a box shape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Awake() {
    if (size != glm::vec3(0.0f)) return;
    if (auto bounds = ObjectBounds()) {
        size = bounds->size;
        center = bounds->center;
    } else {
        size = glm::vec3(1.0f);
    }
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

}  // namespace engine
