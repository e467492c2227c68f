#pragma once
// A card of the chapter menu: the chapter's name, a small "play" label and a selection frame.
// A tap blinks the frame, and when the blink ends the chapter menu opens the level select on
// this card's chapter. While any card blinks, every card ignores taps and presses.
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/CardButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ChapterButton : public CardButton {
public:
    // A click effect of some chapter card is running.
    static inline bool isButtonClicked = false;

    // ---- scene data
    engine::Ref<engine::Text> buttonHeader;
    int buttonId = 0;  // the chapter index (0 to 3 regular, 4 and 5 the epilogues)
    engine::Ref<engine::Text> smallButtonText;

    std::string smallButtonPlayText;

    virtual void Init();

    // The card's click (bound in the scene) and the end of the menu's "Play".
    void ClickButton();

protected:
    bool& ClickedFlag() const override { return isButtonClicked; }
    void OnBlinkEnd() override;
};

}  // namespace game
