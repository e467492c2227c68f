#pragma once
// A card of the chapter menu: the chapter's name, a small "play" label and a selection frame.
// A tap blinks the frame, and when the blink ends the chapter menu opens the level select on
// this card's chapter. While any card blinks, every card ignores taps and presses.
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/CardEffects.h"
#include "frontend/MenuButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ChapterButton : public MenuButton {
public:
    static inline const glm::vec3 DOWN_SCALE = CardEffects::DOWN_SCALE;
    static inline const glm::vec3 UP_SCALE = CardEffects::UP_SCALE;
    static constexpr float ANIMATION_TIME = CardEffects::ANIMATION_TIME;
    static inline const glm::vec4 SELECTIONBORDERONCOLOR = CardEffects::SELECTIONBORDERONCOLOR;
    static inline const glm::vec4 SELECTIONBORDEROFFCOLOR = CardEffects::SELECTIONBORDEROFFCOLOR;
    // A click effect of some chapter card is running.
    static inline bool isButtonClicked = false;

    // ---- scene data
    engine::Ref<engine::Text> buttonHeader;
    int buttonId = 0;  // the chapter index (0 to 3 regular, 4 and 5 the epilogues)
    engine::Ref<engine::Image> selectionBorder;
    engine::Ref<engine::Text> smallButtonText;

    int buttonTweenId = -1;
    std::string smallButtonPlayText;
    bool selectionBorderState = false;

    virtual void Init();

    // The card's click (bound in the scene) and the end of the menu's "Play".
    void ClickButton();
    // Press feedback, bound in the scene to the card's pointer down and up.
    using engine::Component::OnPointerDown;
    using engine::Component::OnPointerUp;
    void OnPointerDown();
    void OnPointerUp();
    void SelectButton(bool flag);
    void ClickEffect();
    void CancelAnimation();
    // The chapter menu closes while the card blinks: no level select follows, the frame shows
    // as before and the cards take taps again.
    void CancelClickEffect();
    bool IsBlinking() const { return clickEffectTweenId != 0; }

private:
    void OnClickEffectEnd();
    int clickEffectTweenId = 0;
};

}  // namespace game
