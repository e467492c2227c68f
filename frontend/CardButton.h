#pragma once
// A card of the chapter menu or the level select (and their epilogue cards). A tap blinks the
// card's selection frame, and the menu acts on the choice when the blink ends; a press shrinks
// the card a little and the release brings it back. While any card of a menu blinks, every card
// of that menu ignores taps and presses. Each kind of card says what its menu does at the end
// of the blink and which flag its menu's cards share.
#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "frontend/MenuButton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class CardButton : public MenuButton {
public:
    static inline const glm::vec3 DOWN_SCALE{0.95f, 0.95f, 0.95f};
    static inline const glm::vec3 UP_SCALE{1.0f, 1.0f, 1.0f};
    static constexpr float ANIMATION_TIME = 0.15f;
    static inline const glm::vec4 SELECTIONBORDERONCOLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const glm::vec4 SELECTIONBORDEROFFCOLOR{1.0f, 1.0f, 1.0f, 0.0f};

    // ---- scene data
    engine::Ref<engine::Image> selectionBorder;  // optional on a level card

    int buttonTweenId = -1;
    bool selectionBorderState = false;

    // Press feedback, bound in the scene to the card's pointer down and up.
    using engine::Component::OnPointerDown;
    using engine::Component::OnPointerUp;
    void OnPointerDown();
    void OnPointerUp();
    // Blinks the frame from on to off and back, Settings.buttonSelectEffectRepeatCount times of
    // Settings.buttonSelectEffectDuration each way (3.6 s with the defaults), ending on; then the
    // menu acts. Without a frame the menu acts at once.
    void ClickEffect();
    // The menu closes while the card blinks: nothing follows, the frame shows as before and the
    // cards take taps again.
    void CancelClickEffect();
    bool IsBlinking() const { return clickEffectTweenId != 0; }
    void SelectButton(bool flag);

protected:
    // The flag the cards of one menu share: a click effect of one of them is running.
    virtual bool& ClickedFlag() const = 0;
    // The blink has ended (or there was no frame): the menu acts on the choice.
    virtual void OnBlinkEnd() = 0;
    // The part that shrinks on a press; null for none.
    virtual engine::GameObject* PressTarget();
    virtual bool TakesPress() const { return true; }

private:
    void OnClickEffectEnd();
    void CancelPressTween();
    void PressScale(const glm::vec3& to);
    int clickEffectTweenId = 0;
};

}  // namespace game
