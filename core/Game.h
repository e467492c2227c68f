#pragma once
// The controller of the playing session: which level is being played (by level id and by play
// order), starting levels, what follows a completed level, which play orders are open, the switch
// between normal and AR mode, and the reminder notification around the application going to the
// background. Lives on the persistent start-up object.
#include <string>

#include "core/EventManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"

namespace engine {
class Canvas;
}

namespace game {

class Main;

class Game : public engine::Component {
public:
    enum class GameMode { Normal = 0, AR = 1 };

    static inline Game* instance = nullptr;
    // Level states answered by GetLevelState.
    static constexpr int LEVEL_OPEN = 0;
    static constexpr int LEVEL_LOCKED = 1;
    // The blue and the red epilogue each open with 16 gems of their colour.
    static constexpr int GEMS_FOR_EPILOGUE = 16;

    // Not saved: every run starts in normal mode.
    GameMode mode = GameMode::Normal;
    // The heads-up display canvas, for world-to-canvas positions.
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<Main> main;
    // Level id of the level being played or last started.
    int level = 1;
    // Play order (1 to 18) of that level; 0 for a level id outside the play-order table.
    int levelOrderIndex = 0;
    int maxLevels = 18;

    // Called once by the start-up object.
    void Init();

    // ---- levels
    void GotoLevel(int levelId);
    // Continues after a completed level: the next play order, or the chapter menu.
    void GoToNextLevel();
    // The level id at a play order (1-based); 0 for a play order the table does not have.
    int GetLevelIdFromOrder(int playOrder) const;
    // 0 (open) or 1 (locked) for a play order.
    int GetLevelState(int playOrder) const;
    // The level has been left through its exit, or an epilogue has ended.
    void LevelComplete();
    // The level has initialised: the inventory starts empty.
    void OnLevelLoaded();
    // The rate window has closed: the level-complete screen goes on.
    void RateUsClosed();

    // ---- mode
    void SetGameMode(GameMode m);
    void ToggleGameMode();
    void VerifyPermission();
    void PermissionResult(std::string permissionWasGranted);

    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);
    // The application went to the background (true) or came back.
    void OnApplicationPause(bool paused);

    ~Game() override;
    void Awake() override;
    void OnDestroy() override;

private:
    EventSubscription systemEvents;
    engine::Subscription pauseNotice;
};

}  // namespace game
