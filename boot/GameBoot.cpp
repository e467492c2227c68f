#include "boot/GameBoot.h"

#include "core/AR.h"
#include "core/AchievementsManager.h"
#include "core/EventManager.h"
#include "core/FlowServices.h"
#include "core/Language.h"
#include "core/LevelContext.h"
#include "core/Model.h"
#include "core/Notifications.h"
#include "core/Quality.h"
#include "core/RegisterCoreComponents.h"
#include "core/RegisterFlowComponents.h"
#include "core/SaveLoad.h"
#include "core/ScreenManager.h"
#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "framework/GameCamera.h"
#include "framework/Hints.h"
#include "framework/Inventory.h"
#include "framework/Level.h"
#include "framework/RegisterControlComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "frontend/GooglePlayWindow.h"
#include "frontend/LevelUI.h"
#include "frontend/MainMenu.h"
#include "frontend/RegisterMenuComponents.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "levels/RegisterLevels.h"

namespace game {
namespace {

// What the start-up object and the game flow (core) ask of the layers above them.
void InstallFlowServices() {
    FlowServices::Hooks& hooks = FlowServices::hooks;
    hooks.initHints = [] { Hints::Init(); };
    hooks.windowTakesBack = [] { return Windows::instance && Windows::instance->HandleBackButton(); };
    hooks.closeWindow = [] {
        if (Windows::instance) Windows::instance->CloseWindow(false);
    };
    hooks.openCameraAccessWindow = [] {
        if (Windows::instance) Windows::instance->OpenWindow(Windows::WindowType::CAMERA_ACCESS, false);
    };
    hooks.showSignInState = [] {
        if (!Windows::instance) return;
        if (GooglePlayWindow* window = Windows::instance->googlePlayWindow.Get())
            window->UpdateGooglePlayGamesState(AchievementsManager::IsSignedIn());
    };
    hooks.unlockHud = [] {
        if (LevelUI::instance) LevelUI::instance->locked = false;
    };
    hooks.clearInventory = [] {
        if (Inventory::instance) Inventory::instance->Clear();
    };
}

}  // namespace

void RegisterGameComponents() {
    InstallFlowServices();
    // Bases before the types that inherit their fields: the menus before the heads-up display.
    RegisterCoreComponents();
    RegisterFrameworkComponents();
    RegisterFrameworkCameraComponents();
    RegisterControlComponents();
    RegisterMenuComponents();
    RegisterInventoryComponents();
    RegisterLevelComponents();
    RegisterFlowComponents();
    // The levels, after the framework types they build on.
    RegisterLevels();
}

void ResetGameState() {
    EventManager::Clear();
    Model::Reset();
    SaveLoad::Reset();
    Language::Reset();
    ScreenManager::Reset();
    Quality::Reset();
    AchievementsManager::Reset();
    Hints::Reset();
    Notifications::reminderSent = false;
    AR::isSupported = false;
    UIManager::leaveLevelView = nullptr;
    LevelContext::SetCurrent(nullptr);
    GameCamera::deltaScale = 1.0f;
    // A component that never became active gets no OnDestroy, so its singleton may still name
    // an object of the last run.
    LevelUI::instance = nullptr;
    MainMenu::instance = nullptr;
    Inventory::instance = nullptr;
    Level::instance = nullptr;
    LevelAccess::SetCurrent(nullptr, nullptr);
}

bool Boot(engine::Engine& engine) {
    ResetGameState();
    RegisterGameComponents();
    if (engine.LoadSceneNow("Start")) return true;
    engine::Log::Error("Boot: the start-up scene \"Start\" could not be loaded");
    return false;
}

}  // namespace game
