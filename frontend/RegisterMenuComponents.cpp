#include "frontend/RegisterMenuComponents.h"

#include "core/Main.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/BottomBracket.h"
#include "frontend/ButtonAnimation.h"
#include "frontend/CameraAccess.h"
#include "frontend/Credits.h"
#include "frontend/ExitWindow.h"
#include "frontend/GooglePlayWindow.h"
#include "frontend/HowToPlay.h"
#include "frontend/MainBackground.h"
#include "frontend/MainMenu.h"
#include "frontend/MenuButton.h"
#include "frontend/Options.h"
#include "frontend/RateUs.h"
#include "frontend/SettingsWindow.h"
#include "frontend/UIManager.h"
#include "frontend/Window.h"
#include "frontend/Windows.h"

namespace game {

void RegisterMenuComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // A plain Menu stands in for a full-screen menu that has no behaviour of its own yet.
    registry.Register<Menu>("Menu")
        .Field("backButton", &Menu::backButton)
        .Field("topObjects", &Menu::topObjects)
        .Field("bottomObjects", &Menu::bottomObjects)
        .Field("buttons", &Menu::buttons)
        .Field("menuMainBackground", &Menu::menuMainBackground)
        .Field("menuContentBackgrounds", &Menu::menuContentBackgrounds)
        .Field("topUIAdjustMultiplier", &Menu::topUIAdjustMultiplier)
        .Field("bottomUIAdjustMultiplier", &Menu::bottomUIAdjustMultiplier)
        .Field("mutedButtons", &Menu::mutedButtons)
        .Operation("GoBack", &Menu::GoBack);

    registry.Register<Window>("Window")
        .Inherit("Menu")
        .Field("mainBackground", &Window::mainBackground)
        .Field("contentBackground", &Window::contentBackground);

    registry.Register<MainMenu>("MainMenu")
        .Inherit("Menu")
        .Field("arButton", &MainMenu::arButton)
        .Field("googlePlayButton", &MainMenu::googlePlayButton)
        .Field("iosButtons", &MainMenu::iosButtons)
        .Field("toggleImage", &MainMenu::toggleImage)
        .Field("toggleImageNormalSprite", &MainMenu::toggleImageNormalSprite)
        .Field("toggleImagePressedSprite", &MainMenu::toggleImagePressedSprite)
        .Field("arButtonImage", &MainMenu::arButtonImage)
        .Field("arButtonIconNormalSprite", &MainMenu::arButtonIconNormalSprite)
        .Field("arButtonIconPressedSprite", &MainMenu::arButtonIconPressedSprite)
        .Field("arButtonText", &MainMenu::arButtonText)
        .Field("arButtonTextOffColor", &MainMenu::arButtonTextOffColor)
        .Field("arButtonTextOnColor", &MainMenu::arButtonTextOnColor);

    registry.Register<Options>("Options").Inherit("Window");
    registry.Register<SettingsWindow>("SettingsWindow")
        .Inherit("Window")
        .Field("qualityText", &SettingsWindow::qualityText)
        .Field("musicText", &SettingsWindow::musicText)
        .Field("soundText", &SettingsWindow::soundText)
        .Field("hapticsText", &SettingsWindow::hapticsText);
    registry.Register<Credits>("Credits").Inherit("Window").Operation("LogoTap", &Credits::LogoTap);
    registry.Register<ExitWindow>("ExitWindow").Inherit("Window");
    registry.Register<RateUs>("RateUs").Inherit("Window");
    registry.Register<GooglePlayWindow>("GooglePlayWindow")
        .Inherit("Window")
        .Field("connectButtonText", &GooglePlayWindow::connectButtonText)
        .Field("achievementsButton", &GooglePlayWindow::achievementsButton);
    registry.Register<HowToPlay>("HowToPlay").Inherit("Window");
    registry.Register<CameraAccess>("CameraAccess").Inherit("Window");

    registry.Register<Windows>("Windows")
        .Field("background", &Windows::background)
        .Field("options", &Windows::options)
        .Field("notes", &Windows::notes)
        .Field("howToPlay", &Windows::howToPlay)
        .Field("settings", &Windows::settings)
        .Field("credits", &Windows::credits)
        .Field("help", &Windows::help)
        .Field("rate", &Windows::rate)
        .Field("cameraAccess", &Windows::cameraAccess)
        .Field("exitWindow", &Windows::exitWindow)
        .Field("googlePlayWindow", &Windows::googlePlayWindow)
        .Operation("GoBack", &Windows::GoBack);

    registry.Register<UIManager>("UIManager")
        .Field("main", &UIManager::main)
        .Field("mainMenu", &UIManager::mainMenu)
        .Field("shop", &UIManager::shop)
        .Field("levelSelect", &UIManager::levelSelect)
        .Field("levelUi", &UIManager::levelUi)
        .Field("windows", &UIManager::windows)
        .Field("vignette", &UIManager::vignette);

    registry.Register<MainBackground>("MainBackground")
        .Field("geometry", &MainBackground::geometry)
        .Field("camera", &MainBackground::camera);

    registry.Register<MenuButton>("MenuButton")
        .Field("smallButton", &MenuButton::smallButton)
        .Field("bigButton", &MenuButton::bigButton)
        .Field("imageButton", &MenuButton::imageButton)
        .Field("menuButtonText", &MenuButton::menuButtonText)
        .Field("textEnabledColor", &MenuButton::textEnabledColor)
        .Field("textDisabledColor", &MenuButton::textDisabledColor)
        .Field("isEnabled", &MenuButton::isEnabled);

    registry.Register<ButtonAnimation>("ButtonAnimation")
        .Field("pressedScale", &ButtonAnimation::pressedScale)
        .Field("resetOnDisable", &ButtonAnimation::resetOnDisable)
        .Field("buttonEnabled", &ButtonAnimation::buttonEnabled);

    registry.Register<BottomBracket>("BottomBracket")
        .Field("arButton", &BottomBracket::arButton)
        .Field("backButton", &BottomBracket::backButton)
        .Field("optionsButton", &BottomBracket::optionsButton)
        .Field("androidBackButtonPos", &BottomBracket::androidBackButtonPos)
        .Field("androidOptionsButtonPos", &BottomBracket::androidOptionsButtonPos);
}

}  // namespace game
