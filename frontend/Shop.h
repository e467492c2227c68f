#pragma once
// The chapter menu (menu 1): four cards for the regular chapters and two for the epilogues,
// with the gems held of each colour. A card, or "Play" (the chapter of the player's current
// level), blinks and then opens the level select on that chapter, exactly once per choice.
// It also carries the AR-mode toggle and the options button.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "frontend/ArToggleLook.h"
#include "frontend/Menu.h"

namespace engine {
class GameObject;
}

namespace game {

class BottomBracket;
class ChapterButton;
class EpilogueChapterButton;

class Shop : public Menu, public ArToggleLook {
public:
    static inline const std::string PLAY_BUTTON = "Play";
    static inline const std::string ARTOGGLE_BUTTON = "ARToggle";
    static inline const std::string OPTIONS_BUTTON = "Options";

    static inline Shop* instance = nullptr;

    // ---- scene data
    engine::Ref<engine::GameObject> header;  // hidden by Init
    engine::Ref<BottomBracket> bottomBracket;
    std::vector<engine::Ref<ChapterButton>> regularChapterButtons;           // chapters 0 to 3
    std::vector<engine::Ref<EpilogueChapterButton>> epilogueChapterButtons;  // chapters 4 and 5

    engine::Ref<ChapterButton> currentChapterButton;
    // From the level-select request until the chapter menu opens again.
    bool isBusy = false;
    bool IsBusy() const { return isBusy; }

    ~Shop() override;

    void Init(IUIParent* parent) override;
    void Open() override;
    // Leaving the menu stops a card's blink, so nothing it would have led to follows.
    void Close() override;
    void ButtonClicked(engine::Button* button) override;

    void OpenSelectedChapter();
    void OnChapterButtonSelect(int buttonId);
    void OpenLevelSelect();
    // The chapter of Model.currentLevel: 0 to 3, 4 for play order 17, 5 for 18.
    int CalculateCurrentChapter() const;
    void UpdateSelectedChapter(bool updateLevelSelectChapter);
    void UpdateChapterSelection(int currentChapter);
    void UpdateCurrentChapterButton(int currentChapter);
    void UpdateRegularChapterAvailability();
    void UpdateEpilogueChapterAvailability();
    void UpdateChapterAvailability();
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

    void OnDestroy() override;

private:
    EventSubscription systemEvents;
};

}  // namespace game
