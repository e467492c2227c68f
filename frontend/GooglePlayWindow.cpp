/*
 * Routes presses of the connect and achievements buttons, told apart by object name, to
 * AchievementsManager and redraws both from the sign-in state. A press on connect changes nothing
 * on screen here; the label and the achievements button follow only when
 * UpdateGooglePlayGamesState is called with the new state.
 */
#include "frontend/GooglePlayWindow.h"

#include "core/AchievementsManager.h"
#include "core/Language.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void GooglePlayWindow::ButtonClicked(engine::Button* button) {
    Window::ButtonClicked(button);
    // The base class has already been given the press, null or not; reading the object's name
    // below needs a real button.
    if (!button) return;
    const std::string& name = button->gameObject().name();
    if (name == CONNECT_BUTTON) {
        ToggleLogin();
    } else if (name == ACHIEVEMENTS_BUTTON) {
        OpenAchievements();
    }
}

void GooglePlayWindow::ToggleLogin() { AchievementsManager::ToggleLogin(); }

void GooglePlayWindow::OpenAchievements() { AchievementsManager::ShowAchievements(); }

// Each reference is checked by itself, so a scene that leaves one unset still gets the other
// updated.
void GooglePlayWindow::UpdateGooglePlayGamesState(bool loggedIn) {
    if (engine::Text* label = connectButtonText.Get())
        label->SetText(Language::GetText(loggedIn ? "disconnectButton" : "connectButton"));
    if (engine::GameObject* achievements = achievementsButton.Get()) achievements->SetActive(loggedIn);
}

// ---- registration ------------------------------------------------------------------------

void RegisterGooglePlayWindow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<GooglePlayWindow>("GooglePlayWindow")
        .Inherit("Window")
        .Field("connectButtonText", &GooglePlayWindow::connectButtonText)
        .Field("achievementsButton", &GooglePlayWindow::achievementsButton);
}

}  // namespace game
