#pragma once
// The hints window (window HELP), opened from the heads-up display's help button: the hint
// points left ("∞" while the pool holds 5000 or more), "show hint" and "skip puzzle" with their
// costs, each closing the window after it acted. However the window closes, the help button's
// attention timer starts again.
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/Window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MenuButton;

class Help : public Window {
public:
    static inline const std::string SHOW_HINT_BUTTON = "ShowHintButton";
    static inline const std::string SKIP_PUZZLE_BUTTON = "SkipPuzzleButton";
    // From this many points on the pool counts as endless.
    static constexpr int ENDLESS_POINTS = 5000;
    static inline const std::string ENDLESS_SIGN = "\xE2\x88\x9E";  // ∞

    // ---- scene data
    engine::Ref<engine::Text> hintCountText;
    engine::Ref<engine::Text> availableHintsText;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Text> showHintText;
    engine::Ref<engine::Text> skipPuzzleText;
    engine::Ref<MenuButton> showHintButtonScript;  // optional; colours the label by state
    engine::Ref<MenuButton> skipButtonScript;      // optional

    void Init(IUIParent* parent) override;
    void Open() override;
    void Close() override;
    void ButtonClicked(engine::Button* button) override;

    void UpdateControls();
    void UpdateAvailableHintsText();
    void SetTexts();
    bool CanShowHint() const;
    void OnShowHintPressed();
    void OnSkipPuzzlePressed();

    // A language text without the line end its file may leave on it.
    static std::string WithoutLineEnd(std::string text);
};

}  // namespace game
