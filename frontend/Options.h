#pragma once
// The pause and navigation window: leads to the journal, the how-to-play page, the settings and
// the credits, the store rating page, the chapter menu and the title menu.
#include <string>

#include "frontend/Window.h"

namespace game {

class Options : public Window {
public:
    static inline const std::string MAIN_MENU_BUTTON = "MainMenu";
    static inline const std::string TO_LEVEL_SELECT_BUTTON = "LevelSelect";
    static inline const std::string NOTES_BUTTON = "Notes";
    static inline const std::string HOW_TO_PLAY_BUTTON = "HowToPlay";
    static inline const std::string SETTINGS_BUTTON = "Settings";
    static inline const std::string CREDITS_BUTTON = "Credits";
    static inline const std::string RATE_US_BUTTON = "RateUs";
    static inline const std::string ACHIEVEMENTS_BUTTON = "Achievements";

    void Init(IUIParent* parent) override;
    void ButtonClicked(engine::Button* button) override;
};

}  // namespace game
