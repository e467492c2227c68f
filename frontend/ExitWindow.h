#pragma once
// The question asked by back on the title menu: quit the game, or stay.
#include <string>

#include "frontend/Window.h"

namespace game {

class ExitWindow : public Window {
public:
    static inline const std::string YES_BUTTON = "YesButton";
    static inline const std::string NO_BUTTON = "NoButton";

    void ButtonClicked(engine::Button* button) override;
};

}  // namespace game
