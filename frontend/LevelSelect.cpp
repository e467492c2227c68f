/*
 * Fills one chapter page at a time and starts the level chosen on it. Chapters 0 to 3 hold four
 * regular cards each, chapters 4 and 5 one epilogue card each. A press selects a card and plays
 * its click effect; LevelButtonPressedComplete then starts the level. The selection is kept in
 * levelId as a play order, not a level id, and is turned into an id only for loading, names,
 * images and gems. The isBusy flag, set on starting and cleared by Open, blocks further presses in
 * between.
 */
#include "frontend/LevelSelect.h"

#include <cstdio>

#include "core/Game.h"
#include "core/Language.h"
#include "core/Main.h"
#include "core/Model.h"
#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/BottomBracket.h"
#include "frontend/EpilogueLevelSelectButton.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/LevelSelectButton.h"
#include "frontend/MenuFields.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"

namespace game {
namespace {

constexpr int kBlueEpilogue = 4;
constexpr int kRedEpilogue = 5;
// Play orders 1 to 16 are the regular levels, so the epilogues are 17 and 18. Model::currentLevel
// is compared with these values too, which makes it a play order.
constexpr int kEpilogueOrder = 17;  // play order of the blue epilogue; the red one follows

// Falls back from Game to Settings and then to 0, an id that the range checks on images and gems
// reject.
int LevelIdFromOrder(int order) {
    if (Game::instance) return Game::instance->GetLevelIdFromOrder(order);
    return Settings::instance ? Settings::instance->LevelIdAt(order) : 0;
}

// Without a Game there is no progress to ask about: orders up to 16 count as open and the
// epilogues as locked.
int LevelState(int order) {
    if (Game::instance) return Game::instance->GetLevelState(order);
    return order <= 16 ? Game::LEVEL_OPEN : Game::LEVEL_LOCKED;
}

// "01" ... "16": the play order with two digits.
std::string TwoDigits(int order) {
    // Sixteen characters hold any 32-bit int with its sign and terminator, and snprintf never
    // writes past the given size.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", order);
    return text;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(engine::GameObject* object, bool flag) {
    if (object) object->SetActive(flag);
}

}  // namespace

// Clears the shared pointer only if it still refers to this object, so a select that has since
// taken over in Init is not wiped.
LevelSelect::~LevelSelect() {
    if (instance == this) instance = nullptr;
}

void LevelSelect::OnDestroy() {
    // Ends the subscription made in Init, so that no system event reaches this object once it is
    // destroyed.
    systemEvents.Release();
    if (instance == this) instance = nullptr;
}

// True only when this is the current menu and no transition is running. Where there is no
// UIManager or no Transition, its condition is taken as met.
bool LevelSelect::IsShown() const {
    if (const UIManager* ui = UIManager::instance; ui && ui->currentMenu.Get() != this) return false;
    return !(Transition::instance && Transition::instance->active);
}

void LevelSelect::Init(IUIParent* parent) {
    Menu::Init(parent);
    instance = this;
    // The flag is static and so outlives any one select; a press left over from an earlier one
    // must not carry into this one.
    LevelSelectButton::isButtonClicked = false;
    if (BottomBracket* bracket = bottomBracket.Get()) bracket->Init();
    SetTexts();
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &LevelSelect::HandleSystemEvent);
}

// Rebuilds the lists from empty, so a repeated call, say after a language change, does not append
// duplicates. Keys count from 1 and the lists from 0: chapter 0 takes "chapterName1".
void LevelSelect::SetTexts() {
    chapterNames.clear();
    levelNames.clear();
    epilogueNames.clear();
    for (int i = 0; i < chapterCount; ++i)
        chapterNames.push_back(Language::GetText("chapterName" + std::to_string(i + 1)));
    for (int i = 0; i < levelCount; ++i)
        levelNames.push_back(Language::GetText("levelName" + std::to_string(i + 1)));
    // Index 0 is the blue epilogue and 1 the red one, the order UpdateEpilogueButton expects.
    epilogueNames = {Language::GetText("levelName17"), Language::GetText("levelName18")};
}

// Ids count from 1, so id 1 reads entry 0. An id outside the list gives an empty name instead of
// an invalid access.
std::string LevelSelect::LevelImage(int id) const {
    if (id < 1 || id > static_cast<int>(levelImages.size())) return std::string();
    return levelImages[static_cast<size_t>(id - 1)];
}

void LevelSelect::Open() {
    if (chapterId < 0 || chapterId > kRedEpilogue) {
        // A chapter of -1 quietly becomes the first one; only other values out of range are
        // logged.
        if (chapterId != -1)
            engine::Log::Warning("LevelSelect: chapter " + std::to_string(chapterId) +
                                 " does not exist; showing chapter 1");
        chapterId = 0;
    }
    EnableButtons(true, false);
    if (!IsEpilogueChapter()) {
        Show(normalLevels.Get(), true);
        Show(epilogueLevels.Get(), false);
        UpdateRegularLevelAvailability();
        if (static_cast<size_t>(chapterId) < chapterNames.size())
            SetText(chapterHeader.Get(), chapterNames[static_cast<size_t>(chapterId)]);
        for (size_t j = 0; j < levelButtons.size(); ++j) {
            LevelSelectButton* card = levelButtons[j].Get();
            if (!card) continue;
            // Chapter 2, second card (j = 1): 4 * 2 + 1 + 1 = 10, so the card reads "10" and the
            // level's name. The id looked up from that order may be a different number, and name,
            // image and gems go by the id.
            const int order = 4 * chapterId + static_cast<int>(j) + 1;
            const int id = LevelIdFromOrder(order);
            // Guards the gem arrays: the tests below read them only when this is true, so an id of
            // 0 or an epilogue's id never indexes them.
            const bool gemLevel = id >= 1 && id <= levelCount;
            const std::string name = gemLevel && static_cast<size_t>(id) <= levelNames.size()
                                         ? levelNames[static_cast<size_t>(id - 1)]
                                         : Language::GetText("levelName" + std::to_string(id));
            card->SetButtonText(TwoDigits(order) + " " + name);
            card->SetLevelImage(LevelImage(id));
            card->SetGemsState(gemLevel && Model::blueGemsCollected[static_cast<size_t>(id - 1)],
                               gemLevel && Model::redGemsCollected[static_cast<size_t>(id - 1)]);
        }
        const int current = Model::currentLevel > 0 ? Model::currentLevel : 1;
        // Preselects the card in the same place as the current level, whichever chapter is open.
        // With current level 7, (7 - 1) % 4 + 1 = 3, so on chapter 2 the third card is selected
        // and levelId becomes 11.
        UpdateLevelSelection((current - 1) % 4 + 1);
    } else {
        Show(normalLevels.Get(), false);
        Show(epilogueLevels.Get(), true);
        UpdateEpilogueLevelAvailability();
        UpdateEpilogueButton(chapterId == kRedEpilogue ? 1 : 0);
    }
    // Runs after the page is filled, so the menu opens with its cards and headers already set.
    Menu::Open();
    UpdateToggleImage();
    isBusy = false;
}

// Effects still running are cancelled and the shared click flag is cleared before the menu closes,
// so a half-finished press is not left behind for the next opening.
void LevelSelect::Close() {
    for (const auto& ref : levelButtons)
        if (LevelSelectButton* card = ref.Get()) card->CancelClickEffect();
    for (const auto& ref : epilogueLevelButtons)
        if (EpilogueLevelSelectButton* card = ref.Get()) card->CancelClickEffect();
    LevelSelectButton::isButtonClicked = false;
    Menu::Close();
}

void LevelSelect::EnableButtons(bool flag, bool hidePlayButtons) {
    for (const auto& ref : levelButtons)
        if (LevelSelectButton* card = ref.Get()) card->Enable(flag, false);
    for (const auto& ref : levelButtons)
        if (LevelSelectButton* card = ref.Get()) card->ShowSmallButton(flag && hidePlayButtons);
}

void LevelSelect::UpdateRegularLevelAvailability() {
    for (const auto& ref : levelButtons)
        if (LevelSelectButton* card = ref.Get()) card->Enable(true, false);
}

// Handles only the epilogue card that belongs to the current chapter; any chapter other than the
// red epilogue means the blue card. The card is enabled when the gem count of its colour equals
// GEMS_FOR_EPILOGUE.
void LevelSelect::UpdateEpilogueLevelAvailability() {
    const size_t index = chapterId == kRedEpilogue ? 1 : 0;
    if (index >= epilogueLevelButtons.size()) return;
    const int count = index == 1 ? Model::GetRedGemCount() : Model::GetBlueGemCount();
    if (EpilogueLevelSelectButton* card = epilogueLevelButtons[index].Get())
        card->Enable(count == Game::GEMS_FOR_EPILOGUE, false);
}

void LevelSelect::UpdateLevelAvailability() {
    UpdateRegularLevelAvailability();
    UpdateEpilogueLevelAvailability();
}

// Takes 0 for blue and 1 for red. Activates that card and hides the others, then makes it the
// selection, with levelId 17 or 18. If the card is missing, currentButton becomes null while
// levelId is still set.
void LevelSelect::UpdateEpilogueButton(int endLevelId) {
    if (endLevelId >= 0 && endLevelId < static_cast<int>(epilogueNames.size()))
        SetText(epilogueHeader.Get(), epilogueNames[static_cast<size_t>(endLevelId)]);
    for (size_t i = 0; i < epilogueLevelButtons.size(); ++i) {
        EpilogueLevelSelectButton* card = epilogueLevelButtons[i].Get();
        if (!card) continue;
        const bool shown = static_cast<int>(i) == endLevelId;
        card->gameObject().SetActive(shown);
        card->SetButtonsState(shown);
    }
    const int order = kEpilogueOrder + endLevelId;
    EpilogueLevelSelectButton* shownCard =
        endLevelId >= 0 && endLevelId < static_cast<int>(epilogueLevelButtons.size())
            ? epilogueLevelButtons[static_cast<size_t>(endLevelId)].Get()
            : nullptr;
    if (shownCard) {
        shownCard->SetGemCount(
            std::to_string(endLevelId == 1 ? Model::GetRedGemCount() : Model::GetBlueGemCount()));
        shownCard->SetLevelImage(LevelImage(LevelIdFromOrder(order)));
    }
    currentButton = engine::Ref<LevelSelectButton>(shownCard);
    levelId = order;
}

// Selection and frame are separate: levelId and currentButton follow the button given, while the
// frame goes to the card of the player's current level and appears only on that level's own
// chapter.
void LevelSelect::UpdateLevelSelection(int buttonId) {
    for (const auto& ref : levelButtons)
        if (LevelSelectButton* card = ref.Get()) card->SelectButton(false);
    // On chapter 1, button 3 gives 3 + 4 = 7. The blue epilogue's single card gives 1 + 16 = 17;
    // the red one would give 21, so 3 is taken off to reach 18.
    levelId = buttonId + 4 * chapterId - (chapterId == kRedEpilogue ? 3 : 0);
    if (IsEpilogueChapter()) {
        // The page's one card is the one shown and pressed, never a hidden regular card.
        const size_t index = chapterId == kRedEpilogue ? 1 : 0;
        currentButton = engine::Ref<LevelSelectButton>(
            index < epilogueLevelButtons.size() ? epilogueLevelButtons[index].Get() : nullptr);
        return;
    }
    // A button number outside the list leaves currentButton as it was.
    if (buttonId >= 1 && buttonId <= static_cast<int>(levelButtons.size()))
        currentButton = levelButtons[static_cast<size_t>(buttonId - 1)];
    const int first = 4 * chapterId + 1;
    const int current = Model::currentLevel;
    if (current >= first && current <= first + 3) {
        // Compared with each card's own buttonId, not its place in the list. Current level 7 on
        // chapter 1: first is 5, so the card with buttonId 3 gets the frame.
        const int framed = current - first + 1;
        for (const auto& ref : levelButtons)
            if (LevelSelectButton* card = ref.Get(); card && card->buttonId == framed)
                card->SelectButton(true);
    }
}

void LevelSelect::ButtonClicked(engine::Button* button) {
    Menu::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    if (name == OPTIONS_BUTTON) {
        if (Windows::instance) Windows::instance->OpenWindow(Windows::WindowType::OPTIONS, false);
    } else if (name == ARTOGGLE_BUTTON) {
        if (Game::instance) Game::instance->ToggleGameMode();
    } else if (name == PLAY_BUTTON) {
        LoadSelectedButtonLevel();
    }
}

// Play button: an open level is passed to its card as a click. For a locked one, the page to show
// is worked out from the player's current level.
void LevelSelect::LoadSelectedButtonLevel() {
    if (isBusy) return;
    if (LevelState(levelId) == Game::LEVEL_OPEN) {
        if (LevelSelectButton* card = currentButton.Get()) card->ClickButton();
        return;
    }
    // A locked epilogue. The counter flashes only when the page shown is the epilogue the
    // player is due to play; otherwise the select turns to the current level's chapter.
    const int current = Model::currentLevel;
    // Stays 0, the first chapter, when the current level lies outside 1 to 18. A regular level
    // maps by fours: level 9 gives (9 - 1) / 4 = 2.
    int chapter = 0;
    if (current == kEpilogueOrder) {
        chapter = kBlueEpilogue;
        if (chapterId == kBlueEpilogue && Model::GetBlueGemCount() < Game::GEMS_FOR_EPILOGUE) {
            showingMissingGems = true;
            UnderlineMissingGems(kEpilogueOrder);
        }
    } else if (current == kEpilogueOrder + 1) {
        chapter = kRedEpilogue;
        if (chapterId == kRedEpilogue && Model::GetRedGemCount() < Game::GEMS_FOR_EPILOGUE) {
            showingMissingGems = true;
            UnderlineMissingGems(kEpilogueOrder + 1);
        }
    } else if (current >= 1 && current <= levelCount) {
        chapter = (current - 1) / 4;
    }
    if (UIManager::instance)
        UIManager::instance->SetChapter(chapter);
    else
        SetChapter(chapter);
    // The counter is flashing on the page already shown, so the flag is used up and the menu is
    // not entered again.
    if (showingMissingGems) {
        showingMissingGems = false;
        return;
    }
    if (Main::instance) Main::instance->GotoMenu(Main::LEVEL_SELECT);
}

// Expects the play order 17 or 18; any value other than 17 picks the red card.
void LevelSelect::UnderlineMissingGems(int epilogueId) {
    const size_t index = epilogueId == kEpilogueOrder ? 0 : 1;
    if (index >= epilogueLevelButtons.size()) return;
    if (EpilogueLevelSelectButton* card = epilogueLevelButtons[index].Get()) card->ShowNotEnoughGems();
}

void LevelSelect::LevelButtonPressed(int buttonId) {
    if (isBusy) return;
    // Must come before the effect, since it decides which card currentButton refers to and which
    // level will start when the effect completes.
    UpdateLevelSelection(buttonId);
    if (LevelSelectButton* card = currentButton.Get())
        card->ClickEffect();
    else
        LevelSelectButton::isButtonClicked = false;
}

// The button number is not needed, as levelId was fixed by the press. The busy check keeps a
// second completion from starting the level twice.
void LevelSelect::LevelButtonPressedComplete(int) {
    if (!isBusy) StartLevel();
}

void LevelSelect::StartLevel() {
    // Set before the game is asked to load, so any press or completion arriving during that call
    // is already ignored.
    isBusy = true;
    // Turns the play order into the level id that GotoGame is given. The LevelSelected event is
    // sent afterwards, and also when there is no Main.
    if (Main::instance) Main::instance->GotoGame(LevelIdFromOrder(levelId));
    EventManager::FireSystemEvent(EventManager::SystemEventType::LevelSelected);
}

// The mode can change elsewhere than through this page's toggle, so the image follows the event
// and not the button press.
void LevelSelect::HandleSystemEvent(EventManager::SystemEventType type, const Payload&) {
    if (type == EventManager::SystemEventType::ChangeGameMode) UpdateToggleImage();
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevelSelect() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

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
    // Adds further fields to the same registration, which is why the handle is kept in a variable.
    ArToggleLookFields(levelSelect);
}

}  // namespace game
