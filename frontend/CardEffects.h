#pragma once
// The two animations the chapter cards and the level cards share: the selection frame blinking
// before the menu acts on a choice, and the card shrinking a little while it is held.
#include <functional>
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Image;
class Object;
}  // namespace engine

namespace game {

class CardEffects {
public:
    static inline const glm::vec3 DOWN_SCALE{0.95f, 0.95f, 0.95f};
    static inline const glm::vec3 UP_SCALE{1.0f, 1.0f, 1.0f};
    static constexpr float ANIMATION_TIME = 0.15f;
    static inline const glm::vec4 SELECTIONBORDERONCOLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const glm::vec4 SELECTIONBORDEROFFCOLOR{1.0f, 1.0f, 1.0f, 0.0f};

    // Blinks the frame from on to off and back, Settings.buttonSelectEffectRepeatCount times
    // of Settings.buttonSelectEffectDuration each way (3.6 s with the defaults), ending on.
    // Returns the tween's id (0 when nothing runs); onEnd runs at its natural end only.
    static int Blink(engine::Image& border, engine::Object& owner, std::function<void()> onEnd);
    // The press feedback: scales the card towards `to`; returns the tween's id, -1 for none.
    static int PressScale(engine::GameObject* card, engine::Object& owner, const glm::vec3& to,
                          std::function<void()> onEnd);
};

}  // namespace game
