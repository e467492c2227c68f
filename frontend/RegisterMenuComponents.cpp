#include "frontend/RegisterMenuComponents.h"

#include "core/FontOverrider.h"
#include "core/Localizator.h"
#include "core/Main.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Inventory.h"
#include "frontend/BottomBracket.h"
#include "frontend/ButtonAnimation.h"
#include "frontend/CameraAccess.h"
#include "frontend/CardButton.h"
#include "frontend/ChapterButton.h"
#include "frontend/Credits.h"
#include "frontend/EpilogueChapterButton.h"
#include "frontend/EpilogueLevelSelectButton.h"
#include "frontend/ExitWindow.h"
#include "frontend/GemCollectPanel.h"
#include "frontend/GooglePlayWindow.h"
#include "frontend/Help.h"
#include "frontend/HowToPlay.h"
#include "frontend/InfoBox.h"
#include "frontend/LevelSelect.h"
#include "frontend/LevelSelectButton.h"
#include "frontend/LevelUI.h"
#include "frontend/MainBackground.h"
#include "frontend/MainMenu.h"
#include "frontend/MenuButton.h"
#include "frontend/Note.h"
#include "frontend/Notes.h"
#include "frontend/NotesContentSlider.h"
#include "frontend/Options.h"
#include "frontend/PlayButtonEffect.h"
#include "frontend/RateUs.h"
#include "frontend/ScrollCollectPanel.h"
#include "frontend/SettingsWindow.h"
#include "frontend/Shop.h"
#include "frontend/Transition.h"
#include "frontend/TutorialArrow.h"
#include "frontend/UIManager.h"
#include "frontend/Window.h"
#include "frontend/Windows.h"

namespace game {
namespace {

// The AR toggle's look, the same fields on every menu that carries it.
template <class T>
void ArToggleLookFields(engine::ComponentTypeBuilder<T>& type) {
    type.Field("toggleImage", &T::toggleImage)
        .Field("toggleImageNormalSprite", &T::toggleImageNormalSprite)
        .Field("toggleImagePressedSprite", &T::toggleImagePressedSprite)
        .Field("arButtonImage", &T::arButtonImage)
        .Field("arButtonIconNormalSprite", &T::arButtonIconNormalSprite)
        .Field("arButtonIconPressedSprite", &T::arButtonIconPressedSprite)
        .Field("arButtonText", &T::arButtonText)
        .Field("arButtonTextOffColor", &T::arButtonTextOffColor)
        .Field("arButtonTextOnColor", &T::arButtonTextOnColor);
}

// The fields and bindable operations every card has: its frame, its click and its press.
template <class T>
engine::ComponentTypeBuilder<T>& CardFields(engine::ComponentTypeBuilder<T>& type) {
    return type.Inherit("MenuButton")
        .Field("selectionBorder", &T::selectionBorder)
        .Operation("ClickButton", &T::ClickButton)
        .Operation("OnPointerDown", static_cast<void (CardButton::*)()>(&CardButton::OnPointerDown))
        .Operation("OnPointerUp", static_cast<void (CardButton::*)()>(&CardButton::OnPointerUp));
}

// The fields of the chapter cards.
template <class T>
engine::ComponentTypeBuilder<T>& ChapterCardFields(engine::ComponentTypeBuilder<T>& type) {
    return CardFields(type)
        .Field("buttonHeader", &T::buttonHeader)
        .Field("buttonId", &T::buttonId)
        .Field("smallButtonText", &T::smallButtonText);
}

// The fields of the level cards.
template <class T>
engine::ComponentTypeBuilder<T>& LevelCardFields(engine::ComponentTypeBuilder<T>& type) {
    return CardFields(type)
        .Field("levelName", &T::levelName)
        .Field("buttonText", &T::buttonText)
        .Field("buttonTextEnabledColor", &T::buttonTextEnabledColor)
        .Field("buttonTextDisabledColor", &T::buttonTextDisabledColor)
        .Field("levelImage", &T::levelImage)
        .Field("blueGem", &T::blueGem)
        .Field("redGem", &T::redGem)
        .Field("buttonId", &T::buttonId)
        .Field("objectToAnimate", &T::objectToAnimate);
}

}  // namespace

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

    auto mainMenu = registry.Register<MainMenu>("MainMenu");
    mainMenu.Inherit("Menu")
        .Field("arButton", &MainMenu::arButton)
        .Field("googlePlayButton", &MainMenu::googlePlayButton)
        .Field("iosButtons", &MainMenu::iosButtons);
    ArToggleLookFields(mainMenu);

    // ---- the chapter menu and the level select
    auto shop = registry.Register<Shop>("Shop");
    shop.Inherit("Menu")
        .Field("header", &Shop::header)
        .Field("bottomBracket", &Shop::bottomBracket)
        .Field("regularChapterButtons", &Shop::regularChapterButtons)
        .Field("epilogueChapterButtons", &Shop::epilogueChapterButtons)
        .Operation("OpenSelectedChapter", &Shop::OpenSelectedChapter);
    ArToggleLookFields(shop);

    auto levelSelect = registry.Register<LevelSelect>("LevelSelect");
    levelSelect.Inherit("Menu")
        .Field("bottomBracket", &LevelSelect::bottomBracket)
        .Field("normalLevels", &LevelSelect::normalLevels)
        .Field("epilogueLevels", &LevelSelect::epilogueLevels)
        .Field("chapterHeader", &LevelSelect::chapterHeader)
        .Field("epilogueHeader", &LevelSelect::epilogueHeader)
        .Field("levelImages", &LevelSelect::levelImages)
        .Field("levelButtons", &LevelSelect::levelButtons)
        .Field("epilogueLevelButtons", &LevelSelect::epilogueLevelButtons)
        .Operation("LoadSelectedButtonLevel", &LevelSelect::LoadSelectedButtonLevel)
        .Operation("LevelButtonPressedComplete", &LevelSelect::LevelButtonPressedComplete);
    ArToggleLookFields(levelSelect);

    registry.Register<PlayButtonEffect>("PlayButtonEffect").Field("rect", &PlayButtonEffect::rect);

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
    registry.Register<Help>("Help")
        .Inherit("Window")
        .Field("hintCountText", &Help::hintCountText)
        .Field("availableHintsText", &Help::availableHintsText)
        .Field("hintButton", &Help::hintButton)
        .Field("skipButton", &Help::skipButton)
        .Field("showHintText", &Help::showHintText)
        .Field("skipPuzzleText", &Help::skipPuzzleText)
        .Field("showHintButtonScript", &Help::showHintButtonScript)
        .Field("skipButtonScript", &Help::skipButtonScript);
    registry.Register<Notes>("Notes")
        .Inherit("Window")
        .Field("contentScroll", &Notes::contentScroll)
        .Field("notes", &Notes::notes)
        .Field("runes", &Notes::runes)
        .Field("noteNumberText", &Notes::noteNumberText)
        .Field("contentVelocityMultiplier", &Notes::contentVelocityMultiplier)
        .Field("snapPositions", &Notes::snapPositions)
        .Field("easing", &Notes::easing)
        .Operation("OnNoteContentDragStart", &Notes::OnNoteContentDragStart)
        .Operation("OnNoteContentDragEnd", &Notes::OnNoteContentDragEnd);
    registry.Register<Note>("Note")
        .Field("noteUnlocked", &Note::noteUnlocked)
        .Field("noteLocked", &Note::noteLocked)
        .Field("rune", &Note::rune)
        .Field("text", &Note::text)
        .Field("isUnlocked", &Note::isUnlocked);
    registry.Register<NotesContentSlider>("NotesContentSlider")
        .Field("scrollRect", &NotesContentSlider::scrollRect)
        .Operation("StopMoving", &NotesContentSlider::StopMoving);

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

    // The full-screen cover; its type and colour enums are registered with the game flow.
    registry.Register<Transition>("Transition")
        .Field("transitionInSpeed", &Transition::transitionInSpeed)
        .Field("transitionOutSpeed", &Transition::transitionOutSpeed)
        .Field("startLevelDelay", &Transition::startLevelDelay)
        .Field("finishLevelDelay", &Transition::finishLevelDelay)
        .Field("onSceneLoadedDelay", &Transition::onSceneLoadedDelay)
        .Field("enableHidingDelay", &Transition::enableHidingDelay)
        .Field("showCompleteTextDelay", &Transition::showCompleteTextDelay)
        .Field("background", &Transition::background)
        .Field("portal", &Transition::portal)
        .Field("levelGroup", &Transition::levelGroup)
        .Field("numberText", &Transition::numberText)
        .Field("textbox", &Transition::textbox)
        .Field("endingText", &Transition::endingText)
        .Field("description", &Transition::description)
        .Field("topBracket", &Transition::topBracket)
        .Field("bottomBracket", &Transition::bottomBracket)
        .Field("endingBackground", &Transition::endingBackground)
        .Field("loweredPosition", &Transition::loweredPosition)
        .Field("redEnding", &Transition::redEnding)
        .Field("blueEnding", &Transition::blueEnding)
        .Field("regularEnding", &Transition::regularEnding)
        .Operation("OnTransitionClicked", &Transition::OnTransitionClicked)
        .Operation("TransitionOut", &Transition::TransitionOut);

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

    auto chapterCard = registry.Register<ChapterButton>("ChapterButton");
    ChapterCardFields(chapterCard);
    auto epilogueChapterCard = registry.Register<EpilogueChapterButton>("EpilogueChapterButton");
    ChapterCardFields(epilogueChapterCard).Field("gemText", &EpilogueChapterButton::gemText);

    auto levelCard = registry.Register<LevelSelectButton>("LevelSelectButton");
    LevelCardFields(levelCard);
    auto epilogueLevelCard = registry.Register<EpilogueLevelSelectButton>("EpilogueLevelSelectButton");
    LevelCardFields(epilogueLevelCard)
        .Field("gemCount", &EpilogueLevelSelectButton::gemCount)
        .Field("gemsBackground", &EpilogueLevelSelectButton::gemsBackground)
        .Field("inactiveColor", &EpilogueLevelSelectButton::inactiveColor);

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

    // ---- the heads-up display and its parts
    engine::RegisterEnum<TutorialArrow::ArrowType>({
        {"Tap", TutorialArrow::ArrowType::Tap},
        {"Rotate", TutorialArrow::ArrowType::Rotate},
        {"Slide", TutorialArrow::ArrowType::Slide},
        {"Use", TutorialArrow::ArrowType::Use},
        {"Swipe", TutorialArrow::ArrowType::Swipe},
        {"UIButton", TutorialArrow::ArrowType::UIButton},
    });
    registry.Register<LevelUI>("LevelUI")
        .Inherit("Menu")
        .Field("uiCanvas", &LevelUI::uiCanvas)
        .Field("backBtn", &LevelUI::backBtn)
        .Field("helpBtn", &LevelUI::helpBtn)
        .Field("inventory", &LevelUI::inventory)
        .Field("scrollCollectPanel", &LevelUI::scrollCollectPanel)
        .Field("gemCollectPanel", &LevelUI::gemCollectPanel)
        .Field("hintArrow", &LevelUI::hintArrow)
        .Field("tutorialArrow", &LevelUI::tutorialArrow)
        .Field("infoBox", &LevelUI::infoBox)
        .Field("resetButton", &LevelUI::resetButton)
        .Field("controls", &LevelUI::controls)
        .Field("placeIcon", &LevelUI::placeIcon)
        .Field("placeIconMid", &LevelUI::placeIconMid)
        .Field("placeIconTop", &LevelUI::placeIconTop)
        .Field("swipeIcon", &LevelUI::swipeIcon)
        .Field("swipeIconTop", &LevelUI::swipeIconTop)
        .Field("swipeIconBottom", &LevelUI::swipeIconBottom)
        .Field("locked", &LevelUI::locked)
        .Operation("ResetHelpButton", &LevelUI::ResetHelpButton)
        .Operation("StartHintTimer", &LevelUI::StartHintTimer)
        .Operation("AttractHelpButton", &LevelUI::AttractHelpButton)
        .Operation("HideScroll", &LevelUI::HideScroll)
        .Operation("HideGemPanel", &LevelUI::HideGemPanel)
        .Operation("HideTutorialArrow", &LevelUI::HideTutorialArrow);

    registry.Register<GemCollectPanel>("GemCollectPanel")
        .Field("gemIds", &GemCollectPanel::gemIds)
        .Field("gemImages", &GemCollectPanel::gemImages)
        .Field("gemSmallImages", &GemCollectPanel::gemSmallImages)
        .Field("whiteStreak", &GemCollectPanel::whiteStreak)
        .Field("gemTextContainer", &GemCollectPanel::gemTextContainer)
        .Field("gemTextContainersStartLocation", &GemCollectPanel::gemTextContainersStartLocation)
        .Field("gemText", &GemCollectPanel::gemText)
        .Field("panelHideButton", &GemCollectPanel::panelHideButton)
        .Field("alphaOpenAnimateTime", &GemCollectPanel::alphaOpenAnimateTime)
        .Field("alphaCloseAnimateTime", &GemCollectPanel::alphaCloseAnimateTime)
        .Field("gemStartScale", &GemCollectPanel::gemStartScale)
        .Field("gemPopScale", &GemCollectPanel::gemPopScale)
        .Field("canvasGroup", &GemCollectPanel::canvasGroup)
        .Field("whiteMaskStartPos", &GemCollectPanel::whiteMaskStartPos)
        .Field("whiteMaskEndPos", &GemCollectPanel::whiteMaskEndPos)
        .Operation("HideGemPanel", &GemCollectPanel::HideGemPanel);

    registry.Register<ScrollCollectPanel>("ScrollCollectPanel")
        .Field("scrollText", &ScrollCollectPanel::scrollText)
        .Field("scrollGroup", &ScrollCollectPanel::scrollGroup)
        .Field("background", &ScrollCollectPanel::background)
        .Field("backgroundOnAlpha", &ScrollCollectPanel::backgroundOnAlpha)
        .Field("scrollRollButton", &ScrollCollectPanel::scrollRollButton)
        .Field("scroll", &ScrollCollectPanel::scroll)
        .Field("scrollStartScale", &ScrollCollectPanel::scrollStartScale)
        .Field("scrollUnrollAnimId", &ScrollCollectPanel::scrollUnrollAnimId)
        .Field("scrollRollAnimId", &ScrollCollectPanel::scrollRollAnimId)
        .Field("scrollMidPosition", &ScrollCollectPanel::scrollMidPosition)
        // The animator's events at the ends of the unroll and the roll.
        .Operation("OnScrollUnrollComplete", &ScrollCollectPanel::OnScrollUnrollComplete)
        .Operation("OnScrollRollUpComplete", &ScrollCollectPanel::OnScrollRollUpComplete)
        .Operation("RollUpScroll", &ScrollCollectPanel::RollUpScroll);

    registry.Register<InfoBox>("InfoBox")
        .Field("info", &InfoBox::info)
        .Field("background", &InfoBox::background)
        .Field("topBracket", &InfoBox::topBracket)
        .Field("bottomBracket", &InfoBox::bottomBracket)
        .Field("defaultPosition", &InfoBox::defaultPosition)
        .Operation("Hide", &InfoBox::Hide);

    registry.Register<TutorialArrow>("TutorialArrow")
        .Field("pointer", &TutorialArrow::pointer)
        .Field("animationSpeed", &TutorialArrow::animationSpeed)
        .Operation("HideArrow", &TutorialArrow::HideArrow);

    // ---- labels filled from the language file
    engine::RegisterRecord<FontOverrider>()
        .Field("languageToOverride", &FontOverrider::languageToOverride)
        .Field("fontAsset", &FontOverrider::fontAsset);
    registry.Register<Localizator>("Localizator")
        .Field("text", &Localizator::text)
        .Field("textId", &Localizator::textId)
        .Field("overridedFonts", &Localizator::overridedFonts)
        .Operation("Init", &Localizator::Init)
        .Operation("SetText", &Localizator::SetText);
}

}  // namespace game
