#pragma once
// An endless soft blink on a button's picture (the chapter menu's "Play"), to draw the eye to
// where the game goes on. It starts whenever its object is shown.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class PlayButtonEffect : public engine::Component {
public:
    static inline const glm::vec4 onColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const glm::vec4 offColor{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float blinkTime = 0.8f;

    // ---- scene data
    engine::Ref<engine::RectTransform> rect;  // found on the object when not set

    int blinkTweenId = -1;

    void StartButtonBlink();
    // Stops a running blink and shows the picture fully.
    void CancelBlinking();

    void OnEnable() override;
};

}  // namespace game
