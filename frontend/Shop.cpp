/*
 * Runs the chapter menu: it finds the card of the chapter that the current level belongs to and
 * leads on to the level select. Chapters count from 0, with 0 to 3 for the regular cards and 4 and
 * 5 for the epilogue ones. A chosen chapter is handed to UIManager before the menu changes. isBusy
 * goes up on leaving for the level select, comes down in Open, and holds off further choices in
 * between.
 */
#include "frontend/Shop.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/Model.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/BottomBracket.h"
#include "frontend/ChapterButton.h"
#include "frontend/EpilogueChapterButton.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/MenuFields.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"

namespace game {

Shop::~Shop() {
    if (instance == this) instance = nullptr;
}

// The event subscription ends here; the singleton pointer is dropped only if it still names this
// menu.
void Shop::OnDestroy() {
    systemEvents.Release();
    if (instance == this) instance = nullptr;
}

void Shop::Init(IUIParent* parent) {
    Menu::Init(parent);
    instance = this;
    // The flag is shared by the cards, so a value left from before would reach these too.
    ChapterButton::isButtonClicked = false;
    if (BottomBracket* bracket = bottomBracket.Get()) bracket->Init();
    for (const auto& ref : regularChapterButtons)
        if (ChapterButton* card = ref.Get()) card->Init();
    for (const auto& ref : epilogueChapterButtons)
        if (EpilogueChapterButton* card = ref.Get()) card->Init();
    if (engine::GameObject* title = header.Get()) title->SetActive(false);
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &Shop::HandleSystemEvent);
}

void Shop::Open() {
    isBusy = false;
    // The cards are brought up to date before the base opens the menu; the toggle's picture
    // follows after it.
    UpdateRegularChapterAvailability();
    UpdateEpilogueChapterAvailability();
    UpdateChapterSelection(CalculateCurrentChapter());
    Menu::Open();
    UpdateToggleImage();
}

void Shop::Close() {
    // Click effects are cancelled on both kinds of card before the base closes the menu, so none
    // goes on behind it.
    for (const auto& ref : regularChapterButtons)
        if (ChapterButton* card = ref.Get()) card->CancelClickEffect();
    for (const auto& ref : epilogueChapterButtons)
        if (EpilogueChapterButton* card = ref.Get()) card->CancelClickEffect();
    // A blink cancelled before it began on a card still leaves the shared flag down.
    ChapterButton::isButtonClicked = false;
    Menu::Close();
}

void Shop::ButtonClicked(engine::Button* button) {
    Menu::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    if (name == ARTOGGLE_BUTTON) {
        if (Game::instance) Game::instance->ToggleGameMode();
    } else if (name == PLAY_BUTTON) {
        OpenSelectedChapter();
    } else if (name == OPTIONS_BUTTON) {
        if (Windows::instance) Windows::instance->OpenWindow(Windows::WindowType::OPTIONS, false);
    }
}

void Shop::OpenSelectedChapter() {
    if (isBusy) return;
    // Must come before the click: it tells UIManager the chapter and points currentChapterButton
    // at the card to be clicked.
    UpdateSelectedChapter(true);
    if (ChapterButton* card = currentChapterButton.Get()) card->ClickButton();
}

void Shop::UpdateSelectedChapter(bool updateLevelSelectChapter) {
    const int chapter = CalculateCurrentChapter();
    // With false the current card is worked out anew, but UIManager keeps the chapter it has.
    if (updateLevelSelectChapter && UIManager::instance) UIManager::instance->SetChapter(chapter);
    UpdateChapterSelection(chapter);
}

void Shop::OnChapterButtonSelect(int buttonId) {
    // A second choice made while the level select is on its way is ignored.
    if (isBusy) return;
    if (UIManager::instance) UIManager::instance->SetChapter(buttonId);
    OpenLevelSelect();
}

void Shop::OpenLevelSelect() {
    isBusy = true;
    if (Main::instance) Main::instance->GotoMenu(Main::LEVEL_SELECT);
}

int Shop::CalculateCurrentChapter() const {
    // Four levels to a chapter, rounded down: level 4 gives 3 / 4 = 0, level 5 gives 4 / 4 = 1,
    // level 16 gives 15 / 4 = 3. Levels 17 and 18 are an epilogue chapter each, and anything else
    // falls back to chapter 0.
    const int current = Model::currentLevel;
    if (current >= 1 && current <= 16) return (current - 1) / 4;
    if (current == 17) return 4;
    if (current == 18) return 5;
    return 0;
}

void Shop::UpdateChapterSelection(int currentChapter) {
    for (const auto& ref : regularChapterButtons)
        if (ChapterButton* card = ref.Get()) card->SelectButton(false);
    for (const auto& ref : epilogueChapterButtons)
        if (EpilogueChapterButton* card = ref.Get()) card->SelectButton(false);
    UpdateCurrentChapterButton(currentChapter);
}

// A chapter outside 0 to 5, or one past the end of its list, leaves the former card in place.
void Shop::UpdateCurrentChapterButton(int currentChapter) {
    if (currentChapter >= 0 && currentChapter < 4) {
        if (currentChapter < static_cast<int>(regularChapterButtons.size()))
            currentChapterButton = regularChapterButtons[static_cast<size_t>(currentChapter)];
    } else if (currentChapter == 4 || currentChapter == 5) {
        // Epilogue cards have a list of their own, so chapter 4 becomes index 0 and chapter 5
        // index 1. The card is held as a ChapterButton, which lets OpenSelectedChapter click
        // either kind.
        const size_t index = static_cast<size_t>(currentChapter - 4);
        if (index < epilogueChapterButtons.size())
            currentChapterButton = engine::Ref<ChapterButton>(epilogueChapterButtons[index].Get());
    }
}

void Shop::UpdateRegularChapterAvailability() {
    for (const auto& ref : regularChapterButtons) {
        ChapterButton* card = ref.Get();
        // Empty slots in the authored list are skipped.
        if (!card) continue;
        card->Enable(true, false);
        if (engine::Text* small = card->smallButtonText.Get()) small->SetText(card->smallButtonPlayText);
    }
}

void Shop::UpdateEpilogueChapterAvailability() {
    for (const auto& ref : epilogueChapterButtons)
        if (EpilogueChapterButton* card = ref.Get()) card->UpdateGemCountText();
}

void Shop::UpdateChapterAvailability() {
    UpdateRegularChapterAvailability();
    UpdateEpilogueChapterAvailability();
}

void Shop::HandleSystemEvent(EventManager::SystemEventType type, const Payload&) {
    // A tap on the toggle only asks Game for the change; the picture follows through this event,
    // and so also follows changes made elsewhere.
    if (type == EventManager::SystemEventType::ChangeGameMode) UpdateToggleImage();
}

// ---- registration ------------------------------------------------------------------------

void RegisterShop() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // ---- the chapter menu and the level select
    auto shop = registry.Register<Shop>("Shop");
    shop.Inherit("Menu")
        .Field("header", &Shop::header)
        .Field("bottomBracket", &Shop::bottomBracket)
        .Field("regularChapterButtons", &Shop::regularChapterButtons)
        .Field("epilogueChapterButtons", &Shop::epilogueChapterButtons)
        .Operation("OpenSelectedChapter", &Shop::OpenSelectedChapter);
    ArToggleLookFields(shop);
}

}  // namespace game
