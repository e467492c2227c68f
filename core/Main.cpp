/*
 * Starts the game's services in a fixed order and then steers scene loads, menus, the back key and
 * the sign-in state for as long as its object lives. Covered changes take two halves: LoadScene
 * and GotoMenu store the target and start a transition, and HandleSystemEvent does the work once
 * TransitionInComplete arrives. OnSceneLoaded then opens the right menu when the main scene is
 * live. Later start-up steps use what earlier ones set up, so their order matters. Timed and
 * static callbacks check that the object still exists before they touch it.
 */
#include "core/Main.h"

#include <cmath>

#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/CoreRegistrations.h"
#include "core/FlowServices.h"
#include "core/Game.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/PlatformProgressReporter.h"
#include "core/Quality.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "core/SoundEngine.h"
#include "core/TouchControls.h"
#include "core/TransitionOverlay.h"
#include "core/UserInterface.h"
#include "core/WorldService.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kSignInStateDelay = 1.0f;
constexpr float kLogoutWatchInterval = 1.0f;
constexpr float kPlainUncoverDelay = 0.1f;
constexpr float kFpsSampleTime = 0.5f;

void Missing(const char* what) {
    // Main lives in the start-up scene, so whatever scene is live names the file to mend.
    engine::World* world = engine::World::Current();
    const engine::Scene* scene = world ? world->scenes.activeScene() : nullptr;
    const std::string file = "scenes/" + (scene ? scene->name() : std::string("Start")) + ".json";
    // The log key includes the part's name, so each missing part is reported once, however often
    // it is asked for.
    engine::Log::WarnOnce(std::string("Main.missing.") + what,
                          "Main: the start-up scene " + file + " has no " + what);
}

}  // namespace

// In Start a step is noted after its work, and also when its part is missing; LoadGame notes
// itself on entry.
void Main::Step(const char* name) { startupSteps.emplace_back(name); }

// ---- start-up -------------------------------------------------------------------------

void Main::Start() {
    // Both may be null, and each use below checks for that, so start-up runs through to LoadGame
    // without them.
    engine::World* world = engine::World::Current();
    engine::Device* device = WorldService<engine::Device>();

    // 1. Survive every scene load.
    if (world) world->scenes.MarkPersistent(gameObject().root());
    instance = this;
    Step("Persistent");

    // 2.
    if (device) device->SetTargetFrameRate(60);
    Step("TargetFrameRate");

    // 3.
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &Main::HandleSystemEvent);
    if (world) {
        sceneLoadedNotice =
            world->scenes.sceneLoaded.Connect([this](const std::string& name) { OnSceneLoaded(name); });
        sceneUnloadedNotice =
            world->scenes.sceneUnloaded.Connect([this](const std::string& name) { OnSceneUnloaded(name); });
        sceneLoadFailedNotice = world->scenes.sceneLoadFailed.Connect(
            [this](const std::string& name) { OnSceneLoadFailed(name); });
    }
    Model::SetReporter(&PlatformProgressReporter::Instance());
    Step("Subscriptions");

    // 4. The save record, from the device's data folder.
    if (device && !device->dataFolder().empty()) SaveLoad::SetDataFolder(device->dataFolder());
    SaveLoad::Load();
    Step("SaveLoad.Load");

    // 5.
    settings = Settings::LoadAsset();
    settings.Init();
    Step("Settings.Init");

    // 6.
    if (Quality* q = quality.Get())
        q->Init();
    else
        Missing("Quality");
    Step("Quality.Init");

    // 7. The language files are resources like the rest of the authored data.
    if (const engine::Resources* resources = engine::Resources::Current())
        Language::SetResourceRoot(resources->root());
    // Without a device the system language is an empty string, and LoadLanguage takes the default
    // unless the supported list holds an empty entry.
    Language::Init(device ? device->systemLanguage() : std::string(), settings);
    Step("Language.Init");

    // 8.
    ScreenManager::Init();
    Step("ScreenManager.Init");

    // 9.
    Model::Init();
    Step("Model.Init");

    // 10.
    Haptics::Init();
    Step("Haptics.Init");

    // 11.
    FlowServices::InitHints();
    Step("Hints.Init");

    // 12.
    if (AR* session = ar.Get())
        session->Init();
    else
        Missing("AR");
    Step("AR.Init");

    // 13.
    if (TransitionOverlay* overlay = transition.Get())
        overlay->Init();
    else
        Missing("Transition");
    Step("Transition.Init");

    // 14.
    if (TouchControls* t = touch.Get())
        t->Init();
    else
        Missing("TouchControls");
    Step("TouchControls.Init");

    // 15.
    if (Game* g = game.Get())
        g->Init();
    else
        Missing("Game");
    Step("Game.Init");

    // 16.
    if (UserInterface* menus = ui.Get())
        menus->Init();
    else
        Missing("UIManager");
    Step("UIManager.Init");

    // 17.
    if (SoundEngine* sound = soundEngine.Get())
        sound->Init();
    else
        Missing("SoundEngine");
    Step("SoundEngine.Init");

    // 18.
    Notifications::CancelNotifications();
    Step("Notifications.CancelNotifications");

    // 19.
    LoadGame();
}

void Main::LoadGame() {
    Step("LoadGame");
    started = true;
    // Set before Init and SignIn, so a result that arrives at once is not lost. It goes through
    // the static instance and not a captured pointer, because the answer may come after this
    // object is gone.
    AchievementsManager::signInComplete = [](bool success) {
        if (Main::instance) Main::instance->SignInComplete(success);
    };
    AchievementsManager::Init();
    // autoGPG holds the outcome of the last sign-in, so a player who failed or logged out is not
    // asked again at start-up; only the shown state is refreshed, one second later.
    if (SaveLoad::autoGPG) {
        AchievementsManager::SignIn();
    } else if (engine::World* world = engine::World::Current()) {
        engine::Ref<Main> self(this);
        world->scheduler.Invoke(*this, "UpdateGooglePlayGamesState", kSignInStateDelay, [self] {
            if (self) self->UpdateGooglePlayGamesState();
        });
    }

    // A positive startLevel skips the menus. If Game is missing, start-up falls through to the
    // main menu.
    if (startLevel > 0) {
        if (Game* g = game.Get()) {
            g->GotoLevel(startLevel);
            return;
        }
        Missing("Game");
    }
    GotoMenu(MAIN_MENU);
}

// ---- scenes and menus -----------------------------------------------------------------

void Main::LoadScene(const std::string& scene) {
    // Kept in a member because the load itself waits until the cover is closed and
    // TransitionInComplete comes in.
    sceneToLoad = scene;
    if (TransitionOverlay* overlay = transition.Get()) {
        overlay->StartTransition(TransitionOverlay::TransitionType::LoadScene,
                                 TransitionOverlay::ColorScheme::Black);
    } else {
        // Nothing to hide behind: load at once rather than never.
        Missing("Transition");
        if (engine::World* world = engine::World::Current()) world->scenes.LoadScene(sceneToLoad);
    }
    EventManager::FireSystemEvent(EventManager::SystemEventType::SceneLoadStarted);
}

void Main::GotoMenu(int menuId) {
    // Only the main menu is tied to the main scene. Asked for from a level, it ends the AR session
    // and loads that scene, whose OnSceneLoaded opens the menu; other menus open in the scene that
    // is live.
    if (menuId != MAIN_MENU || onMainScene) {
        // Read again by HandleSystemEvent once the cover is closed; a second request before then
        // replaces the first.
        currentMenu = menuId;
        if (TransitionOverlay* overlay = transition.Get()) {
            overlay->StartTransition(TransitionOverlay::TransitionType::GotoMenu,
                                     TransitionOverlay::ColorScheme::Black);
        } else {
            Missing("Transition");
            OpenMenu(currentMenu);
        }
        return;
    }
    if (AR* session = ar.Get()) session->StopSession();
    LoadScene(mainScene);
}

void Main::OpenMenu(int menuId) {
    if (menuId == MAIN_MENU && Model::mainMenuFirstOpen) {
        if (Quality* q = quality.Get()) q->StartCount();
    }
    if (UserInterface* menus = ui.Get())
        menus->OpenMenu(menuId);
    else
        Missing("UIManager");
}

void Main::GoToLevelSelect() {
    // Makes OnSceneLoaded open the chapter menu instead of the main menu. The load starts directly
    // here, with no transition and no SceneLoadStarted event.
    fromGame = true;
    if (engine::World* world = engine::World::Current()) world->scenes.LoadScene(mainScene);
}

void Main::GotoGame(int level) {
    if (Game* g = game.Get())
        g->GotoLevel(level);
    else
        Missing("Game");
}

void Main::OnSceneLoaded(const std::string& name) {
    // Updated on every loaded scene and nowhere else here, so after a failed load it still
    // describes the last scene that did load.
    onMainScene = name == mainScene;
    if (!onMainScene) return;
    if (TransitionOverlay* overlay = transition.Get()) overlay->TransitionOut();
    OpenMenu(fromGame ? CHAPTER_MENU : MAIN_MENU);
    // Used up by this load, so the next return to the main scene opens the main menu again.
    fromGame = false;
    EventManager::FireSystemEvent(EventManager::SystemEventType::MainSceneOpened);
}

void Main::OnSceneUnloaded(const std::string&) {
    EventManager::FireSystemEvent(EventManager::SystemEventType::SceneUnloaded);
}

void Main::OnSceneLoadFailed(const std::string& name) {
    // The cover went up for this scene; left alone it would stay up for good and swallow the
    // back key. The scene that is live is kept.
    if (name == mainScene) {
        engine::Log::Error("Main: the menu scene \"" + name +
                           "\" could not be loaded; the screen is uncovered");
        // Going back to the level select is no way out here: away from the main scene it would
        // request the same scene that has just failed.
        if (TransitionOverlay* overlay = transition.Get()) overlay->TransitionOut();
        return;
    }
    engine::Log::Error("Main: the scene \"" + name + "\" could not be loaded; back to the level select");
    ReturnToLevelSelect();
}

void Main::ReturnToLevelSelect() {
    // Both paths lift the cover: GotoMenu when its menu opens, GoToLevelSelect when OnSceneLoaded
    // runs.
    if (onMainScene)
        GotoMenu(LEVEL_SELECT);
    else
        GoToLevelSelect();
}

void Main::HandleSystemEvent(EventManager::SystemEventType type, const Payload& data) {
    using Type = EventManager::SystemEventType;
    if (type == Type::TransitionInComplete) {
        // The payload tells which request closed the cover, and so whether sceneToLoad or
        // currentMenu is the pending target.
        switch (data.AsEnum<TransitionOverlay::TransitionType>()) {
            case TransitionOverlay::TransitionType::LoadScene:
                if (engine::World* world = engine::World::Current()) world->scenes.LoadScene(sceneToLoad);
                if (TransitionOverlay* overlay = transition.Get()) overlay->ShowLoading(true, 0.0f);
                if (AR* session = ar.Get()) session->StopLevel();
                break;
            case TransitionOverlay::TransitionType::GotoMenu:
                OpenMenu(currentMenu);
                // A menu change can uncover at once; a scene load stays covered until
                // OnSceneLoaded or the LevelInited branch below lifts it.
                if (TransitionOverlay* overlay = transition.Get()) overlay->TransitionOut();
                break;
            default:
                break;
        }
        return;
    }
    if (type == Type::LevelInited) {
        Game* g = game.Get();
        if (UserInterface* menus = ui.Get())
            menus->OpenMenu(LEVEL_UI);
        else
            Missing("UIManager");
        if (g) g->OnLevelLoaded();
        TransitionOverlay* overlay = transition.Get();
        // With the loading screen on, the overlay is told the level number, or 0 without a Game.
        // Otherwise the cover is lifted after 0.1 seconds.
        if (showLoadingScreen) {
            if (overlay) overlay->OnLevelLoaded(g ? g->level : 0);
        } else if (engine::World* world = engine::World::Current()) {
            engine::Ref<Main> self(this);
            world->scheduler.Invoke(*this, "TransitionOut", kPlainUncoverDelay, [self] {
                if (self && self->transition) self->transition->TransitionOut();
            });
        }
        // A missing Game counts as not AR, so the vignette is switched on.
        const bool arMode = g && g->mode == Game::GameMode::AR;
        if (UserInterface* menus = ui.Get()) menus->EnableVignette(!arMode);
    }
}

// ---- back key -------------------------------------------------------------------------

void Main::Update() {
    // Stands ahead of the early returns, so it runs every frame and not only when the back key is
    // pressed.
    SaveLoad::ReportWrites();
    UpdateFpsOverlay();
    engine::Device* device = WorldService<engine::Device>();
    if (!device || !device->backPressed()) return;
    // A scene load or menu change in progress cannot be interrupted.
    if (TransitionOverlay* overlay = transition.Get(); overlay && overlay->active) return;
    // An open window takes the key; only without one do the menus step back.
    if (FlowServices::WindowTakesBack()) return;
    if (UserInterface* menus = ui.Get()) menus->GoBack();
}

// ---- services -------------------------------------------------------------------------

void Main::OpenURL(int type) {
    // Type 0 is the only one that opens a page; other values are ignored.
    if (type != 0 || settings.RATE_ME_URL.empty()) return;
    if (engine::Device* device = WorldService<engine::Device>()) device->OpenURL(settings.RATE_ME_URL);
}

void Main::ToggleFpsOverlay() {
    if (engine::GameObject* overlay = fpsOverlay.Get()) overlay->SetActive(!overlay->activeSelf());
}

void Main::UpdateFpsOverlay() {
    engine::GameObject* overlay = fpsOverlay.Get();
    // Frames are counted only while the overlay is visible; a sample cut short by hiding it
    // continues when it is shown again.
    if (!overlay || !overlay->activeInHierarchy()) return;
    const engine::Time& time = engine::Time::Current();
    ++fpsFrames;
    // Unscaled time keeps the reading independent of the game's time scale.
    fpsSeconds += time.unscaledDeltaTime;
    if (fpsSeconds < kFpsSampleTime) return;
    // At least 0.5 seconds have passed, so the divisor is never zero. For example, 31 frames in
    // 0.51 seconds give 60.8, shown as 61.
    const int fps = static_cast<int>(std::lround(fpsFrames / fpsSeconds));
    fpsFrames = 0;
    fpsSeconds = 0.0f;
    if (engine::Text* text = overlay->GetComponentInChildren<engine::Text>())
        text->SetText(std::to_string(fps) + " fps");
}

void Main::SignInComplete(bool success) {
    UpdateGooglePlayGamesState();
    // Saved on failure too, which stops LoadGame from signing in by itself next time.
    SaveLoad::autoGPG = success;
    SaveLoad::Save();
    if (!success) return;
    Model::CheckGameCompletion();
    if (engine::World* world = engine::World::Current()) {
        // Removes the watch of an earlier sign-in, so repeated sign-ins leave one timer running
        // and not several.
        world->scheduler.Cancel(*this, "CheckForLogout");
        engine::Ref<Main> self(this);
        world->scheduler.InvokeRepeating(*this, "CheckForLogout", kLogoutWatchInterval, kLogoutWatchInterval,
                                         [self] {
                                             if (self) self->CheckForLogout();
                                         });
    }
}

void Main::CheckForLogout() {
    // Acts only when a sign-in that was recorded as successful no longer holds.
    if (!SaveLoad::autoGPG || AchievementsManager::IsSignedIn()) return;
    // Only the watch itself stops: other timed calls of the start-up object (a pending uncover,
    // the sign-in state refresh) still have work to do.
    if (engine::World* world = engine::World::Current()) world->scheduler.Cancel(*this, "CheckForLogout");
    SaveLoad::autoGPG = false;
    SaveLoad::Save();
    UpdateGooglePlayGamesState();
}

void Main::UpdateGooglePlayGamesState() { FlowServices::ShowSignInState(); }

// ---- end ------------------------------------------------------------------------------

void Main::Unsubscribe() {
    // The scene notices capture a raw pointer to this object, so they must be released before it
    // goes.
    systemEvents.Release();
    sceneLoadedNotice.Release();
    sceneUnloadedNotice.Release();
    sceneLoadFailedNotice.Release();
}

// A component whose object never became active gets no OnDestroy; its singleton must not
// outlive it either way.
Main::~Main() {
    if (instance == this) instance = nullptr;
}

void Main::OnDestroy() {
    // The game is ending (or the start-up object going): the last save must reach the disk.
    SaveLoad::WaitForWrites();
    Unsubscribe();
    // Tests instance and therefore has to come before the line that clears it. An object that is
    // no longer the current instance leaves the callback alone.
    if (AchievementsManager::signInComplete && instance == this)
        AchievementsManager::signInComplete = nullptr;
    // The settings are a member of this object, so a global pointer to them would dangle after
    // destruction.
    if (Settings::instance == &settings) Settings::instance = nullptr;
    if (instance == this) instance = nullptr;
}

// ---- registration ------------------------------------------------------------------------

void RegisterMain() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The strings are the registered names, separate from the C++ members: renaming a member needs
    // no change to them, while changing a string changes the name that data has to use.
    registry.Register<Main>("Main")
        .Field("game", &Main::game)
        .Field("ui", &Main::ui)
        .Field("transition", &Main::transition)
        .Field("touch", &Main::touch)
        .Field("soundEngine", &Main::soundEngine)
        .Field("ar", &Main::ar)
        .Field("quality", &Main::quality)
        .Field("fpsOverlay", &Main::fpsOverlay)
        .Field("startLevel", &Main::startLevel)
        .Field("rateUsLevel", &Main::rateUsLevel)
        .Field("showLoadingScreen", &Main::showLoadingScreen)
        .Field("ARTestMode", &Main::ARTestMode)
        .Field("oneTapLevelFinish", &Main::oneTapLevelFinish)
        .Operation("GotoMenu", &Main::GotoMenu)
        .Operation("OpenMenu", &Main::OpenMenu)
        .Operation("GotoGame", &Main::GotoGame)
        .Operation("GoToLevelSelect", &Main::GoToLevelSelect)
        .Operation("OpenURL", &Main::OpenURL)
        .Operation("ToggleFpsOverlay", &Main::ToggleFpsOverlay);
}

}  // namespace game
