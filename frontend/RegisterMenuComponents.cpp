/*
 * Fills the shared component registry with the menu-side types by running one registration after
 * another, so a single call covers them all.
 */
#include "frontend/RegisterMenuComponents.h"

#include "core/CoreRegistrations.h"
#include "engine/scene/ComponentRegistry.h"
#include "frontend/CameraAccess.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/HowToPlay.h"
#include "frontend/Window.h"

namespace game {

void RegisterMenuComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    // Menu and Window go in ahead of the types that name them as their base: Shop inherits from
    // Menu; Options, SettingsWindow and RateUs from Window. Keep a new window below these two
    // lines.
    RegisterMenu();
    RegisterWindow();
    RegisterMainMenu();
    RegisterShop();
    RegisterLevelSelect();
    RegisterPlayButtonEffect();
    RegisterOptions();
    RegisterSettingsWindow();
    RegisterCredits();
    RegisterExitWindow();
    RegisterRateUs();
    RegisterGooglePlayWindow();
    // These two are registered in place, with Window as the base and no fields added.
    registry.Register<HowToPlay>("HowToPlay").Inherit("Window");
    registry.Register<CameraAccess>("CameraAccess").Inherit("Window");
    RegisterHelp();
    RegisterNotes();
    RegisterNote();
    RegisterNotesContentSlider();
    RegisterWindows();
    RegisterTransition();
    RegisterUIManager();
    RegisterMainBackground();
    RegisterMenuButton();
    RegisterChapterButton();
    RegisterEpilogueChapterButton();
    RegisterLevelSelectButton();
    RegisterEpilogueLevelSelectButton();
    RegisterButtonAnimation();
    RegisterBottomBracket();
    RegisterLevelUI();
    RegisterGemCollectPanel();
    RegisterScrollCollectPanel();
    RegisterInfoBox();
    RegisterTutorialArrow();
    RegisterFontOverrider();
    RegisterLocalizator();
}

}  // namespace game
