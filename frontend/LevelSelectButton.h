#pragma once
// A level card of the level select: "NN name" (the play order with two digits and the level's
// name), the level's picture, the blue and red gems found in it, and a frame around the card of
// the player's current level. A tap plays the start sound, blinks the frame and starts the
// level when the blink ends. While any card blinks, every card ignores taps and presses.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/CardEffects.h"
#include "frontend/MenuButton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelSelectButton : public MenuButton {
public:
    static inline const glm::vec3 DOWN_SCALE = CardEffects::DOWN_SCALE;
    static inline const glm::vec3 UP_SCALE = CardEffects::UP_SCALE;
    static constexpr float ANIMATION_TIME = CardEffects::ANIMATION_TIME;
    static inline const glm::vec4 SELECTIONBORDERONCOLOR = CardEffects::SELECTIONBORDERONCOLOR;
    static inline const glm::vec4 SELECTIONBORDEROFFCOLOR = CardEffects::SELECTIONBORDEROFFCOLOR;
    static inline const std::string START_SOUND = "TrailerHitBassTension";
    // A click effect of some level card is running.
    static inline bool isButtonClicked = false;

    // ---- scene data
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> buttonText;
    glm::vec4 buttonTextEnabledColor{138.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 buttonTextDisabledColor{58.0f / 255.0f, 58.0f / 255.0f, 58.0f / 255.0f, 1.0f};
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Image> selectionBorder;  // optional
    engine::Ref<engine::Image> blueGem;
    engine::Ref<engine::Image> redGem;
    int buttonId = 1;                                 // the card's place in a chapter, 1 to 4
    engine::Ref<engine::GameObject> objectToAnimate;  // optional; the part that shrinks on a press

    int buttonTweenId = -1;
    bool selectionBorderState = false;

    void UpdateButtons(bool hideSmallButton) override;

    // The card's click (bound in the scene) and the end of the level select's "Play".
    void ClickButton();
    using engine::Component::OnPointerDown;
    using engine::Component::OnPointerUp;
    void OnPointerDown();
    void OnPointerUp();
    void ClickEffect();
    void FinishButtonClicking();
    // The level select closes while the card blinks: no level starts, the frame shows as before
    // and the cards take taps again.
    void CancelClickEffect();
    bool IsBlinking() const { return clickEffectTweenId != 0; }

    void SelectButton(bool flag);
    void ShowSmallButton(bool flag);
    void SetButtonText(const std::string& text);
    void SetLevelImage(const std::string& sprite);
    void SetGemsState(bool blueGemCollected, bool redGemCollected);

private:
    void CancelPressTween();
    void OnClickEffectEnd();
    int clickEffectTweenId = 0;
};

}  // namespace game
