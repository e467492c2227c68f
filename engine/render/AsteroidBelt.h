#pragma once
// A ring of rocks orbiting the object's y axis, laid out from a seed so it looks the same each run.
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class AsteroidBelt : public Component {
public:
    int count = 100;
    float radius = 5.0f;     // of the ring's centre line
    float thickness = 1.0f;  // spread around the centre line
    float speed = 10.0f;     // degrees per second about the object's y axis
    float rockSize = 0.2f;
    uint32_t seed = 1;
};

}  // namespace engine
