#pragma once
// The level select (menu 2): one chapter at a time. A regular chapter (0 to 3) shows its four
// levels in play order, each card reading "NN name" with the level's picture and the gems found
// in it, the current level's card framed. An epilogue chapter (4 blue, 5 red) shows the one
// card of level 17 or 18 with the gems of its colour, playable with all 16. A card, or "Play"
// for the selected card, blinks and then starts the level, exactly once. "Play" on a locked
// epilogue flashes the gem counter when that epilogue is the player's current level, and
// otherwise turns to the chapter of the current level.
//
// `levelId` is a play order, as the game's tables count it: 1 to 16 regular, 17 and 18 the
// epilogues.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "frontend/ArToggleLook.h"
#include "frontend/Menu.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BottomBracket;
class EpilogueLevelSelectButton;
class LevelSelectButton;

class LevelSelect : public Menu, public ArToggleLook {
public:
    static inline const std::string PLAY_BUTTON = "Play";
    static inline const std::string OPTIONS_BUTTON = "Options";
    static inline const std::string ARTOGGLE_BUTTON = "ARToggle";
    static constexpr int chapterCount = 4;
    static constexpr int levelCount = 16;
    static constexpr int epilogueCount = 2;

    static inline LevelSelect* instance = nullptr;

    // ---- scene data
    engine::Ref<BottomBracket> bottomBracket;
    engine::Ref<engine::GameObject> normalLevels;    // the regular page
    engine::Ref<engine::GameObject> epilogueLevels;  // the epilogue page
    engine::Ref<engine::Text> chapterHeader;
    engine::Ref<engine::Text> epilogueHeader;
    std::vector<std::string> levelImages;                                      // sprites by level id - 1
    std::vector<engine::Ref<LevelSelectButton>> levelButtons;                  // button ids 1 to 4
    std::vector<engine::Ref<EpilogueLevelSelectButton>> epilogueLevelButtons;  // [0] level 17, [1] level 18

    engine::Ref<LevelSelectButton> currentButton;  // the card "Play" presses
    int chapterId = -1;
    int levelId = -1;  // the selected play order
    std::vector<std::string> chapterNames;
    std::vector<std::string> levelNames;  // by level id - 1
    std::vector<std::string> epilogueNames;
    // From the start of a level until the menu opens again.
    bool isBusy = false;
    bool showingMissingGems = false;

    bool IsBusy() const { return isBusy; }
    // This menu is what the player sees: the one the menu manager opened last, with no cover
    // on its way to another.
    bool IsShown() const;

    ~LevelSelect() override;

    void Init(IUIParent* parent) override;
    void Open() override;
    // Leaving the menu stops a card's blink, so no level starts from it.
    void Close() override;
    void ButtonClicked(engine::Button* button) override;

    void SetChapter(int chapter) { chapterId = chapter; }
    void SetTexts();
    void EnableButtons(bool flag, bool hidePlayButtons);
    void UpdateRegularLevelAvailability();
    void UpdateEpilogueLevelAvailability();
    void UpdateLevelAvailability();
    // 0 the blue epilogue, 1 the red one.
    void UpdateEpilogueButton(int endLevelId);
    void UpdateLevelSelection(int buttonId);
    void LevelButtonPressed(int buttonId);
    void LoadSelectedButtonLevel();
    // 17 or 18.
    void UnderlineMissingGems(int epilogueId);
    void StartLevel();
    void LevelButtonPressedComplete(int buttonId);
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

    bool IsEpilogueChapter() const { return chapterId == 4 || chapterId == 5; }

    void OnDestroy() override;

private:
    // The picture of a level id, or none.
    std::string LevelImage(int id) const;
    EventSubscription systemEvents;
};

}  // namespace game
