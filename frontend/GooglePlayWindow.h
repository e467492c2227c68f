#pragma once
// The game-services window: signs the player in or out of the platform's game service and opens
// its achievements screen. Its connect button reads "disconnect" while signed in, and the
// achievements button shows only then.
#include <string>

#include "engine/scene/Ref.h"
#include "frontend/Window.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GooglePlayWindow : public Window {
public:
    static inline const std::string CONNECT_BUTTON = "Connect";
    static inline const std::string ACHIEVEMENTS_BUTTON = "Achievements";

    // ---- scene data
    engine::Ref<engine::Text> connectButtonText;
    engine::Ref<engine::GameObject> achievementsButton;

    void ButtonClicked(engine::Button* button) override;

    void ToggleLogin();
    void OpenAchievements();
    // Called by Main whenever the sign-in state may have changed.
    void UpdateGooglePlayGamesState(bool loggedIn);
};

}  // namespace game
