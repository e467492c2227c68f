#pragma once
// A box collider. Left without a size it fits its object's mesh when it wakes (a unit box
// when the object has no mesh), which is how colliders added at run time get their size.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Edge lengths in the object's own space; zero means "fit the mesh at Awake".
    glm::vec3 size{0.0f};

    ColliderShape Shape() const override;
    void Awake() override;
};

}  // namespace engine
