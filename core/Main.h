#pragma once
// The application root. One Main sits in the start-up scene with the objects it references (the
// game flow, the user-interface root, the transition overlay, the sound engine, the touch layer,
// the quality service, the AR session) and keeps them alive across every scene change. It
// initialises every service of the game in a fixed order, loads scenes behind the transition
// overlay, switches the full-screen menus, handles the back key, keeps the game-service sign-in
// state, opens the store rating page, and offers a developer start level.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Settings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"

namespace game {

class AR;
class Game;
class Quality;
class SoundEngine;
class TouchControls;
class TransitionOverlay;
class UserInterface;

class Main : public engine::Component {
public:
    static inline Main* instance = nullptr;
    // Menu ids.
    static constexpr int MAIN_MENU = 0;
    static constexpr int CHAPTER_MENU = 1;
    static constexpr int LEVEL_SELECT = 2;
    static constexpr int LEVEL_UI = 3;

    engine::Ref<Game> game;
    engine::Ref<UserInterface> ui;
    // The tuning asset; read from its file at start-up.
    Settings settings;
    engine::Ref<TransitionOverlay> transition;
    engine::Ref<TouchControls> touch;
    engine::Ref<SoundEngine> soundEngine;
    engine::Ref<AR> ar;
    engine::Ref<Quality> quality;
    engine::Ref<engine::GameObject> fpsOverlay;

    // Level id started straight after start-up; 0 or less opens the title menu.
    int startLevel = 1;
    // Play order after whose completion the rate window opens.
    int rateUsLevel = 2;
    // Show the level intro when a level has initialised; otherwise just uncover after 0.1 s.
    bool showLoadingScreen = true;
    // Development switches read by the level framework.
    bool ARTestMode = false;
    bool oneTapLevelFinish = false;

    const std::string mainScene = "MainBackground";
    std::string sceneToLoad;
    bool onMainScene = false;
    // The menu scene is loading on the way back from a level: open the chapter menu there.
    bool fromGame = false;
    // The menu to open when the menu transition has covered the screen.
    int currentMenu = 0;
    // Start-up has finished.
    bool started = false;

    // The start-up steps in the order they ran ("SaveLoad.Load", "Settings.Init", ...), for
    // diagnostics.
    std::vector<std::string> startupSteps;

    bool OnMainScene() const { return onMainScene; }

    // ---- start-up
    void Start() override;
    // The second half of start-up: sign-in, then the title menu or the start level.
    void LoadGame();

    // ---- scenes and menus
    // To a full-screen menu behind a black transition.
    void GotoMenu(int menuId = 0);
    // Opens a full-screen menu now.
    void OpenMenu(int menuId = 0);
    // Loads a scene behind a black transition.
    void LoadScene(const std::string& scene);
    // Loads the menu scene at once, under a cover already shown, and opens the chapter menu there.
    void GoToLevelSelect();
    // Starts a level by level id.
    void GotoGame(int level);
    // After a level that cannot be played: the level select again, uncovered, from wherever the
    // player is (the menu scene, or a level finished under its complete screen).
    void ReturnToLevelSelect();

    // ---- services
    // Type 0 opens the store rating page.
    void OpenURL(int type);
    void ToggleFpsOverlay();
    void SignInComplete(bool success);
    void CheckForLogout();
    void UpdateGooglePlayGamesState();

    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

    ~Main() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step(const char* name);
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    void OnSceneLoadFailed(const std::string& name);
    void Unsubscribe();
    // The frame-rate overlay, while it is shown: the frames of the last half second.
    void UpdateFpsOverlay();

    EventSubscription systemEvents;
    engine::Subscription sceneLoadedNotice;
    engine::Subscription sceneUnloadedNotice;
    engine::Subscription sceneLoadFailedNotice;
    int fpsFrames = 0;
    float fpsSeconds = 0.0f;
};

}  // namespace game
