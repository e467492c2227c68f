#pragma once
// A capsule collider along one of its object's axes. `height` runs end to end, caps included.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    // Zero radius or height means "fit the mesh at Awake" (0.5 and 2 without a mesh).
    float radius = 0.0f;
    float height = 0.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

    ColliderShape Shape() const override;
    void Awake() override;
};

}  // namespace engine
