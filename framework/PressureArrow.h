#pragma once
// A gauge needle in a scene: it turns to show a value between 0 and a maximum, easing a tenth
// of the way each frame, and may tremble by a degree or two.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class PressureArrow : public engine::Component {
public:
    float startAngle = 0.0f;  // degrees at 0
    float endAngle = 0.0f;    // degrees at the maximum
    float angleDistance = 0.0f;
    float value = 0.0f;
    float maxValue = 40.0f;
    float renderValue = 0.0f;
    float easing = 10.0f;
    float percent = 0.0f;
    bool shake = false;
    glm::vec3 axis{0.0f, 0.0f, 1.0f};  // local

    // Clamped to 0 … maxValue.
    void SetValue(float n);

    void Start() override;
    void Update() override;
};

}  // namespace game
