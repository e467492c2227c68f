#pragma once
// The registration of the front end's components, one function a component type, each defined in the
// type's own source file. The Register*Components functions call them in order (bases
// before the types that inherit their fields).

namespace game {

void RegisterMenu();
void RegisterWindow();
void RegisterMainMenu();
void RegisterShop();
void RegisterLevelSelect();
void RegisterPlayButtonEffect();
void RegisterOptions();
void RegisterSettingsWindow();
void RegisterCredits();
void RegisterExitWindow();
void RegisterRateUs();
void RegisterGooglePlayWindow();
void RegisterHelp();
void RegisterNotes();
void RegisterNote();
void RegisterNotesContentSlider();
void RegisterWindows();
void RegisterTransition();
void RegisterUIManager();
void RegisterMainBackground();
void RegisterMenuButton();
void RegisterChapterButton();
void RegisterEpilogueChapterButton();
void RegisterLevelSelectButton();
void RegisterEpilogueLevelSelectButton();
void RegisterButtonAnimation();
void RegisterBottomBracket();
void RegisterLevelUI();
void RegisterGemCollectPanel();
void RegisterScrollCollectPanel();
void RegisterInfoBox();
void RegisterTutorialArrow();

}  // namespace game
