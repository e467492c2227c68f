#pragma once
// Burns the object away: amount 0 is whole, 1 is gone, with a glowing edge at the front.
// The amount reaches the shader as the "_DissolveAmount" property of every renderer of the
// object and its children, written when set and after each frame's tweens and animators.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Dissolve : public Component {
public:
    static constexpr const char* AmountProperty = "_DissolveAmount";
    static constexpr const char* EdgeColorProperty = "_DissolveEdgeColor";

    float amount = 0.0f;  // 0..1
    glm::vec4 edgeColor{1.0f, 0.5f, 0.1f, 1.0f};

    // Clamps to 0..1 and writes it to the renderers at once.
    void SetAmount(float value);
    // Writes the current amount and edge colour to the renderers.
    void Apply();

    void OnEnable() override { Apply(); }
    // Tweens and animators write the fields directly; this passes on what they changed.
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
