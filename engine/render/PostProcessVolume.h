#pragma once
// Screen effects over the whole view while the volume is enabled on an active object; only a
// bloom layer. Levels ramp the bloom for their big moments.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct Bloom {
    bool enabled = true;
    float intensity = 1.0f;
    float threshold = 1.0f;        // brightness above which pixels glow
    float anamorphicRatio = 0.0f;  // -1 stretches the glow vertically, +1 horizontally
    glm::vec4 color{1.0f};         // tints the glow
};

class PostProcessVolume : public Component {
public:
    Bloom bloom;

    // The first enabled volume on an active object (persistent objects first); null if none.
    static PostProcessVolume* Active();
};

}  // namespace engine
