/*
 * Keeps the current level's id and play order together and hands the scene changes to the start-up
 * object. A finished level runs in a loop: LevelComplete records and saves it and starts the
 * overlay, the overlay's TransitionInComplete event comes back to HandleSystemEvent, and an
 * AutoPlay transition leads through GoToNextLevel to GotoLevel. Init has to run before any of
 * those events can arrive. Most collaborators are looked up at the time of use and skipped when
 * absent, so parts of the flow also work in a scene without them.
 */
#include "core/Game.h"

#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/AnalyticsManager.h"
#include "core/CoreRegistrations.h"
#include "core/FlowServices.h"
#include "core/LevelContext.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/SaveLoad.h"
#include "core/Settings.h"
#include "core/TransitionOverlay.h"
#include "core/WorldService.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/CameraPermission.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

// The start-up object this controller answers to: its own reference, else the live one.
Main* StartupObject(const engine::Ref<Main>& main) { return main ? main.Get() : Main::instance; }

}  // namespace

// The handler holds a bare pointer to this object, which is why OnDestroy releases the connection.
void Game::Awake() {
    // The pause notice reaches the controller directly; before start-up has finished it is
    // ignored (OnApplicationPause checks).
    if (engine::Device* device = WorldService<engine::Device>())
        pauseNotice = device->pauseChanged.Connect([this](bool paused) { OnApplicationPause(paused); });
}

// Until this has run, transition events do not reach the controller and OnApplicationPause returns
// early unless another instance is set.
void Game::Init() {
    instance = this;
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &Game::HandleSystemEvent);
}

// The comparison keeps a dying controller from clearing the pointer after another one has taken
// its place. It is repeated here for an object destroyed without OnDestroy.
Game::~Game() {
    if (instance == this) instance = nullptr;
}

void Game::OnDestroy() {
    systemEvents.Release();
    pauseNotice.Release();
    if (instance == this) instance = nullptr;
}

// ---- levels ---------------------------------------------------------------------------

void Game::GotoLevel(int levelId) {
    // Not every level of the play order has a room yet: refuse before anything is counted or
    // covered, and keep the player in the menus.
    const std::string scene = "Level" + std::to_string(levelId);
    // Without a resource system the check is skipped and the load is attempted.
    const engine::Resources* resources = engine::Resources::Current();
    if (resources && !resources->Exists("scenes/" + scene + ".json")) {
        engine::Log::Error("Game: level " + std::to_string(levelId) +
                           " cannot be played: there is no scene file scenes/" + scene +
                           ".json; back to the level select");
        if (Main* startup = StartupObject(main)) startup->ReturnToLevelSelect();
        return;
    }
    // Set before the calls below, because the tracking and Model::StartLevel count by play order,
    // not by level id. GotoLevel accepts the id and derives the order itself.
    levelOrderIndex = Settings::instance ? Settings::instance->PlayOrderOf(levelId) : 0;
    level = levelId;
    if (Main* startup = StartupObject(main)) {
        startup->LoadScene("Level" + std::to_string(levelId));
    } else {
        engine::Log::Warning("Game: no start-up object to load the scene Level" + std::to_string(levelId));
    }
    if (AR::instance && mode == GameMode::AR) AR::instance->StartSession();
    AnalyticsManager::TrackLevelStart(levelOrderIndex);
    Model::StartLevel(levelOrderIndex);
    if (mode == GameMode::AR) AnalyticsManager::TrackLevelStartAR(levelOrderIndex);
}

int Game::GetLevelIdFromOrder(int playOrder) const {
    return Settings::instance ? Settings::instance->LevelIdAt(playOrder) : 0;
}

// Orders up to 16 are open without conditions. Order 17 looks at blue gems and 18 at red: with 15
// it is locked, with 16 it opens. Anything above 18 is locked.
int Game::GetLevelState(int playOrder) const {
    if (playOrder <= 16) return LEVEL_OPEN;
    if (playOrder == 17) return Model::GetBlueGemCount() < GEMS_FOR_EPILOGUE ? LEVEL_LOCKED : LEVEL_OPEN;
    if (playOrder == 18) return Model::GetRedGemCount() < GEMS_FOR_EPILOGUE ? LEVEL_LOCKED : LEVEL_OPEN;
    return LEVEL_LOCKED;
}

// From order 5 this moves to 6 and starts that level's id. From 16 it moves to 17, an epilogue, so
// the level select opens even when the gems are there: epilogues are not entered automatically.
void Game::GoToNextLevel() {
    ++levelOrderIndex;
    // Past the last play order the table is not read: the game wraps to the first level.
    level = levelOrderIndex > maxLevels ? GetLevelIdFromOrder(1) : GetLevelIdFromOrder(levelOrderIndex);
    if (GetLevelState(levelOrderIndex) == LEVEL_LOCKED || levelOrderIndex == 17 || levelOrderIndex == 18) {
        if (Main* startup = StartupObject(main)) startup->GoToLevelSelect();
        return;
    }
    GotoLevel(level);
}

// The model is updated before the save so that the completion is part of what gets written, and
// both come before the overlay starts, so progress does not depend on the transition finishing.
void Game::LevelComplete() {
    AnalyticsManager::TrackLevelComplete(levelOrderIndex);
    Model::LevelComplete(levelOrderIndex);
    SaveLoad::Save();

    if (levelOrderIndex == 1) AchievementsManager::UnlockAchievement(AchievementsManager::FIRST_LEVEL);
    if (levelOrderIndex == 17) AchievementsManager::UnlockAchievement(AchievementsManager::FIRST_EPILOGUE);
    if (levelOrderIndex == 18) AchievementsManager::UnlockAchievement(AchievementsManager::SECOND_EPILOGUE);

    TransitionOverlay::ColorScheme colors = TransitionOverlay::ColorScheme::White;
    if (levelOrderIndex == 17) colors = TransitionOverlay::ColorScheme::Blue;
    if (levelOrderIndex == 18) colors = TransitionOverlay::ColorScheme::Red;
    if (TransitionOverlay::Current()) {
        TransitionOverlay::Current()->StartTransition(TransitionOverlay::TransitionType::LevelComplete,
                                                      colors);
    } else {
        engine::Log::Warning("Game: no transition overlay for the level-complete screen");
    }
    FlowServices::CloseWindow();
    FlowServices::UnlockHud();
}

void Game::OnLevelLoaded() { FlowServices::ClearInventory(); }

void Game::RateUsClosed() {
    if (TransitionOverlay::Current()) TransitionOverlay::Current()->ShowCompleteText();
}

// The event type is tested before the payload is read, because other events carry other values;
// ChangeGameMode, for one, carries a GameMode.
void Game::HandleSystemEvent(EventManager::SystemEventType type, const Payload& data) {
    if (type != EventManager::SystemEventType::TransitionInComplete) return;
    switch (data.AsEnum<TransitionOverlay::TransitionType>()) {
        case TransitionOverlay::TransitionType::LevelComplete:
            if (TransitionOverlay::Current()) TransitionOverlay::Current()->OnLevelComplete(levelOrderIndex);
            break;
        case TransitionOverlay::TransitionType::AutoPlay:
            // After an epilogue there is no next level to play, so the flow returns to the main
            // menu. The first-run flag is cleared before the save is written.
            if (levelOrderIndex == 17 || levelOrderIndex == 18) {
                if (Main* startup = StartupObject(main)) startup->GotoMenu(Main::MAIN_MENU);
                Model::firstRun = false;
                SaveLoad::Save();
            } else {
                GoToNextLevel();
            }
            break;
        default:
            break;
    }
}

// ---- mode -----------------------------------------------------------------------------

void Game::SetGameMode(GameMode m) {
    mode = m;
    if (m == GameMode::Normal) {
        // A level placed in AR cannot go on in normal mode: back to the chapter menu.
        const bool arLevelLoaded = LevelContext::Current() && AR::instance && AR::instance->state >= 0;
        // Whether an AR level was loaded has been read before this call, so the choice below does
        // not depend on what stopping does to the session state.
        if (AR::instance) AR::instance->StopSession();
        if (arLevelLoaded) {
            if (Main* startup = StartupObject(main)) startup->GoToLevelSelect();
        }
    } else if (AR::instance) {
        AR::instance->StartSession();
    }
    // Handlers run during this call and already see the new mode and the session started or
    // stopped.
    EventManager::FireSystemEvent(EventManager::SystemEventType::ChangeGameMode, m);
    SaveLoad::Save();
}

// Leaving AR takes effect at once. Entering it waits for the camera permission, and the mode stays
// Normal until PermissionResult receives a grant.
void Game::ToggleGameMode() {
    if (mode == GameMode::AR) {
        SetGameMode(GameMode::Normal);
        return;
    }
    VerifyPermission();
}

void Game::VerifyPermission() {
    engine::Log::Info("VerifyPermission()");
    engine::CameraPermission* permission = WorldService<engine::CameraPermission>();
    if (!permission) return;
    // The answer may come after this controller is gone, so the callback holds a Ref and tests it
    // instead of capturing the bare pointer.
    engine::Ref<Game> self(this);
    permission->Request([self](const std::string& granted) {
        if (self) self->PermissionResult(granted);
    });
}

// Only the exact text "true" switches to AR. Any other answer, an empty one included, leaves the
// mode alone and opens the camera access window.
void Game::PermissionResult(std::string permissionWasGranted) {
    engine::Log::Info("Callback.permissionWasGranted = " + permissionWasGranted);
    if (permissionWasGranted == "true") {
        SetGameMode(GameMode::AR);
        return;
    }
    FlowServices::OpenCameraAccessWindow();
}

// ---- pause ----------------------------------------------------------------------------

void Game::OnApplicationPause(bool paused) {
    // Both objects must exist and start-up must be complete before reminders are sent or
    // cancelled.
    if (!Main::instance || !Game::instance || !Main::instance->started) return;
    if (paused) {
        Notifications::SendReminderNotification();
    } else {
        Notifications::CancelNotifications();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterGame() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    using engine::RegisterEnum;
    RegisterEnum<Game::GameMode>({{"Normal", Game::GameMode::Normal}, {"AR", Game::GameMode::AR}});

    // The level and its play order are not registered as fields: they are running state that
    // GotoLevel sets.
    registry.Register<Game>("Game")
        .Field("uiCanvas", &Game::uiCanvas)
        .Field("main", &Game::main)
        .Field("maxLevels", &Game::maxLevels)
        .Operation("GotoLevel", &Game::GotoLevel)
        .Operation("ToggleGameMode", &Game::ToggleGameMode)
        .Operation("RateUsClosed", &Game::RateUsClosed);
}

}  // namespace game
