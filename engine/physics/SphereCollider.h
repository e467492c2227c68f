#pragma once
// A sphere collider; the largest axis of the object's world scale scales its radius.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    // Zero means "fit the mesh at Awake" (half its largest edge; 0.5 without a mesh).
    float radius = 0.0f;

    ColliderShape Shape() const override;
    void Awake() override;
};

}  // namespace engine
