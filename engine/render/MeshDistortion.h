#pragma once
// A wobble of the object's renderers' surfaces (heat haze, a portal's ripple): the vertex
// offset is amount * sin(frequency * position + speed * time).
#include "engine/scene/Component.h"

namespace engine {

class MeshDistortion : public Component {
public:
    float amount = 0.1f;
    float frequency = 1.0f;
    float speed = 1.0f;
};

}  // namespace engine
