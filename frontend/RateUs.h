#pragma once
// The rating request shown over the level-complete screen of one play order: its button opens
// the store rating page and leaves the window open; however the window closes, the
// level-complete screen goes on.
#include <string>

#include "frontend/Window.h"

namespace game {

class RateUs : public Window {
public:
    static inline const std::string RATE_US_BUTTON = "RateUsPopup";

    void ButtonClicked(engine::Button* button) override;
    void Close() override;
};

}  // namespace game
