#pragma once
// A level card of the level select: "NN name" (the play order with two digits and the level's
// name), the level's picture, the blue and red gems found in it, and a frame around the card of
// the player's current level. A tap plays the start sound, blinks the frame and starts the
// level when the blink ends. While any card blinks, every card ignores taps and presses.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/CardButton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelSelectButton : public CardButton {
public:
    static inline const std::string START_SOUND = "TrailerHitBassTension";
    // A click effect of some level card is running.
    static inline bool isButtonClicked = false;

    // ---- scene data
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> buttonText;
    glm::vec4 buttonTextEnabledColor{138.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 buttonTextDisabledColor{58.0f / 255.0f, 58.0f / 255.0f, 58.0f / 255.0f, 1.0f};
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Image> blueGem;
    engine::Ref<engine::Image> redGem;
    int buttonId = 1;                                 // the card's place in a chapter, 1 to 4
    engine::Ref<engine::GameObject> objectToAnimate;  // optional; the part that shrinks on a press

    void UpdateButtons(bool hideSmallButton) override;

    // The card's click (bound in the scene) and the end of the level select's "Play".
    void ClickButton();
    void FinishButtonClicking();

    void ShowSmallButton(bool flag);
    void SetButtonText(const std::string& text);
    void SetLevelImage(const std::string& sprite);
    void SetGemsState(bool blueGemCollected, bool redGemCollected);

protected:
    bool& ClickedFlag() const override { return isButtonClicked; }
    void OnBlinkEnd() override { FinishButtonClicking(); }
    engine::GameObject* PressTarget() override { return objectToAnimate.Get(); }
    // A locked level's card does not shrink.
    bool TakesPress() const override { return IsEnabled(); }
};

}  // namespace game
