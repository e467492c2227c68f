#pragma once
// The one card of an epilogue page of the level select (level 17 blue, level 18 red): the
// number of gems of its colour collected, on a background that flashes when "Play" is pressed
// without all 16.
#include <glm/glm.hpp>
#include <string>

#include "frontend/LevelSelectButton.h"

namespace game {

class EpilogueLevelSelectButton : public LevelSelectButton {
public:
    static constexpr float NOT_ENOUGH_GEMS_TIME = 0.11f;
    static constexpr int NOT_ENOUGH_GEMS_PASSES = 6;
    static inline const std::string NOT_ENOUGH_GEMS_SOUND = "LVL17_terminalclick";

    // ---- scene data
    engine::Ref<engine::Text> gemCount;
    engine::Ref<engine::Image> gemsBackground;
    glm::vec4 inactiveColor{0.6f, 0.1f, 0.1f, 1.0f};

    void SetGemCount(const std::string& text);
    // Shows the small and the big button, or hides them.
    void SetButtonsState(bool flag);
    // Flashes the gem counter's background towards inactiveColor three times (0.66 s).
    void ShowNotEnoughGems();
};

}  // namespace game
