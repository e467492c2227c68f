/*
 * Turns clicks on the title screen into actions by the name of the clicked button's object, and
 * keeps the AR controls in step with the game mode. The base class's listeners deliver the clicks;
 * a ChangeGameMode event refreshes the toggle picture. Init has to run before Open, because it
 * takes the first-opening flag from Model that Open uses to decide whether to save.
 */
#include "frontend/MainMenu.h"

#include "core/AchievementsManager.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/SaveLoad.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/MenuFields.h"
#include "frontend/Windows.h"

namespace game {

MainMenu::~MainMenu() {
    // The comparison protects a newer menu: if another one has since put itself into instance in
    // its Init, this one leaves that pointer alone.
    if (instance == this) instance = nullptr;
}

void MainMenu::OnDestroy() {
    systemEvents.Release();
    if (instance == this) instance = nullptr;
}

void MainMenu::Init(IUIParent* parent) {
    Menu::Init(parent);
    instance = this;
    // Copied here because Open clears the Model flag, so a menu initialised later starts with
    // false.
    isFirstRun = Model::mainMenuFirstOpen;
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &MainMenu::HandleSystemEvent);
    UpdateLayout();
    if (engine::GameObject* services = googlePlayButton.Get()) services->SetActive(true);
    if (engine::GameObject* other = iosButtons.Get()) other->SetActive(false);
}

void MainMenu::UpdateLayout() {
    if (engine::GameObject* ar = arButton.Get()) ar->SetActive(ArSupported());
    UpdateToggleImage();
}

void MainMenu::HandleSystemEvent(EventManager::SystemEventType type, const Payload&) {
    if (type == EventManager::SystemEventType::ChangeGameMode) UpdateToggleImage();
}

void MainMenu::Open() {
    Menu::Open();
    UpdateLayout();
    // With the flag true, the first Open saves nothing and only clears both flags; the second Open
    // sets Model::firstRun to false and saves, as does each one after it.
    if (!isFirstRun) {
        Model::firstRun = false;
        SaveLoad::Save();
    }
    Model::mainMenuFirstOpen = false;
    isFirstRun = false;
}

void MainMenu::ButtonClicked(engine::Button* button) {
    // The base call comes first so that the tap sound is handled even for a null button, which is
    // then dropped.
    Menu::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    Game* game = Game::instance;
    Main* flow = Main::instance;
    if (name == ARTOGGLE_BUTTON) {
        if (game) game->ToggleGameMode();
    } else if (name == PLAY_BUTTON) {
        if (flow) flow->GotoMenu(Main::CHAPTER_MENU);
    } else if (name == PLAYAR_BUTTON) {
        // Toggles from Normal only, since a toggle in the other mode would switch AR off just
        // before play starts.
        if (game && game->mode == Game::GameMode::Normal) game->ToggleGameMode();
        if (flow) flow->GotoMenu(Main::CHAPTER_MENU);
    } else if (name == HIDDEN_BUTTON) {
        if (game) game->GotoLevel(HIDDEN_LEVEL);
    } else if (name == GOOGLEPLAY_BUTTON) {
        if (Windows::instance) Windows::instance->OpenWindow(Windows::WindowType::GOOGLE_PLAY, false);
    } else if (name == GAME_CENTER_BUTTON) {
        AchievementsManager::ShowAchievements();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainMenu() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    auto mainMenu = registry.Register<MainMenu>("MainMenu");
    mainMenu.Inherit("Menu")
        .Field("arButton", &MainMenu::arButton)
        .Field("googlePlayButton", &MainMenu::googlePlayButton)
        .Field("iosButtons", &MainMenu::iosButtons);
    ArToggleLookFields(mainMenu);
}

}  // namespace game
