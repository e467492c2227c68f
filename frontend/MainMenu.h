#pragma once
// The title screen (menu id 0), shown after start-up and after the game's last level: leads to
// the chapter menu, switches between normal and AR mode, opens the game-services window and
// hides a button to the empty level 20.
#include <glm/glm.hpp>
#include <string>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "frontend/ArToggleLook.h"
#include "frontend/Menu.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainMenu : public Menu, public ArToggleLook {
public:
    static inline const std::string PLAY_BUTTON = "PlayButton";
    static inline const std::string PLAYAR_BUTTON = "PlayARButton";
    static inline const std::string ARTOGGLE_BUTTON = "ARToggle";
    static inline const std::string HIDDEN_BUTTON = "HiddenButton";
    static inline const std::string GOOGLEPLAY_BUTTON = "GooglePlayButton";
    static inline const std::string GAME_CENTER_BUTTON = "GameCenterButton";
    // The empty level behind the hidden button.
    static constexpr int HIDDEN_LEVEL = 20;

    static inline MainMenu* instance = nullptr;

    // ---- scene data
    engine::Ref<engine::GameObject> arButton;  // the AR controls
    engine::Ref<engine::GameObject> googlePlayButton;
    engine::Ref<engine::GameObject> iosButtons;  // the other platform's service buttons
    // (and the toggle look, ArToggleLook)

    // True from Init until the end of the first opening in this run.
    bool isFirstRun = true;

    ~MainMenu() override;

    void Init(IUIParent* parent) override;
    void Open() override;
    void ButtonClicked(engine::Button* button) override;

    void UpdateLayout();
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

    void OnDestroy() override;

private:
    EventSubscription systemEvents;
};

}  // namespace game
