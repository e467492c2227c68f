#pragma once
// The in-level heads-up display (menu 3): the back, help and options buttons, the inventory
// bar, the gem and scroll panels, the hint arrow, the tutorial pointer and the info box, and
// the AR placement controls, over a level being played. One control group shows per level
// state. While `locked` (a cut-scene, the exit sequence) every button does nothing, silently.
// Lives on the persistent user-interface root with the other full-screen menus.
//
// The level, the tap components, the hint presentation, the hints window and the tutorials
// drive it through the operations below. A level that initialises starts with the lock off
// and no panel showing, however the previous one was left.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Ref.h"
#include "framework/Level.h"
#include "framework/LevelHud.h"
#include "framework/LevelServices.h"
#include "frontend/Menu.h"
#include "frontend/TutorialArrow.h"

namespace game {

class AttractAttention;
class GemCollectPanel;
class InfoBox;
class Inventory;
class ScrollCollectPanel;

class LevelUI : public Menu, public LevelUIServices, public LevelHud {
public:
    static inline const std::string BACK_BUTTON = "Back";
    static inline const std::string HELP_BUTTON = "Help";
    static inline const std::string OPTIONS_BUTTON = "Options";
    static inline const std::string GEM_HIDE_BUTTON = "GemHideButton";
    static inline const std::string SCROLL_HIDE_BUTTON = "HideButton";
    static inline const std::string RESET_BUTTON = "Reset";
    static inline const std::string PLACE_BUTTON = "PlaceButton";
    static inline const std::string PLAY_BUTTON = "PlayButton";
    static constexpr float HelpButtonTime = 0.4f;
    static constexpr float IconLegTime = 0.6f;
    static constexpr int TestHintPool = 50;  // the pool the debug hint shortcut sets

    static inline LevelUI* instance = nullptr;

    // ---- scene data
    engine::Ref<engine::GameObject> uiCanvas;  // the canvas the inventory reads its scale from
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> helpBtn;
    engine::Ref<Inventory> inventory;
    engine::Ref<ScrollCollectPanel> scrollCollectPanel;
    engine::Ref<GemCollectPanel> gemCollectPanel;
    engine::Ref<engine::GameObject> hintArrow;  // carries the HintArrow
    engine::Ref<TutorialArrow> tutorialArrow;
    engine::Ref<InfoBox> infoBox;
    engine::Ref<engine::GameObject> resetButton;
    std::vector<engine::Ref<engine::GameObject>> controls;  // one group per Level::LevelState
    engine::Ref<engine::GameObject> placeIcon, placeIconMid, placeIconTop;
    engine::Ref<engine::GameObject> swipeIcon, swipeIconTop, swipeIconBottom;

    // ---- run-time state
    bool locked = false;
    bool helpButtonEnabled = true;               // the help button's button component
    engine::Ref<engine::GameObject> hintTarget;  // what the hint arrow points at
    glm::vec3 buttonStartScale{1.0f};
    glm::vec3 iconStartScale{1.0f};
    glm::vec3 iconMidScale{1.1f};
    glm::vec2 placeIconBottomPos{0.0f}, placeIconMidPos{0.0f}, placeIconTopPos{0.0f};
    glm::vec2 swipeIconMidPos{0.0f}, swipeIconTopPos{0.0f}, swipeIconBottomPos{0.0f};
    std::vector<glm::vec2> placeIconPositions;  // mid, top, mid, bottom
    std::vector<glm::vec2> swipeIconPositions;  // top, mid, bottom, mid
    int placeIconPosition = 0;
    int swipeIconPosition = 0;

    ~LevelUI() override;

    void Init(IUIParent* parent) override;
    // Ignored while locked (no sound either); otherwise the tap sound and the button's action.
    void ButtonClicked(engine::Button* button) override;

    // Shows the control group of the state; the help button only while playing.
    void SetControls(Level::LevelState mode) override;
    void SetBackButton(bool flag) override;
    bool IsBackButtonShown() const override;
    void AttractBackButton(bool stopOnDisable);
    void StopBackButton();
    // The help button pulses once Settings.helpButtonWaitTime seconds pass without progress.
    void StartHintTimer() override;
    void AttractHelpButton();
    void ResetHelpButton() override;
    void HideHelpButton(bool instant) override;
    void ShowHelpButton() override;
    // Whether the help button is pulsing for attention.
    bool HelpButtonAttracting() const;
    // Points the hint arrow at a location; null hides it.
    void ShowHintArrow(engine::GameObject* location, bool targetIsUI) override;
    void HideHintArrow() override;
    void ShowTutorialArrow(const glm::vec3& startPos, const glm::vec3& endPos, TutorialArrow::ArrowType anim);
    void HideTutorialArrow();

    // A gem or the scroll was tapped (the positions are heads-up positions, screen pixels).
    void CollectGem(glm::vec3 startPos, const std::string& gemId) override;
    void CollectScroll(glm::vec3 startPos) override;

    void HideScroll();
    void HideGemPanel();
    void LockUI(bool flag) override { locked = flag; }
    bool IsUILocked() const override { return locked; }
    bool IsHelpButtonShown() const override { return helpButtonEnabled; }
    void Show(bool flag);

    // ---- debug shortcut: reached from tests only (no button, key or scene data calls it)
    // Refreshes the hint lists with a pool of 50, then skips the open puzzle when it can be
    // skipped, otherwise shows the best hint there is.
    void ShowTestHint();

    // A level has initialised: the lock of a level left half way is gone and no panel of it
    // shows over the new one.
    void OnLevelInited();
    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

    // The AR placement hints: each icon walks its list of places, 0.6 s a leg, until its state
    // is left.
    void SetupIconPositionsLists();
    void StartPlaceIconLoop();
    void StartSwipeIconLoop();
    void StopIconLoops();

    void OnDestroy() override;

private:
    AttractAttention* HelpPulse() const;
    AttractAttention* BackPulse() const;
    void MovePlaceIcon();
    void MoveSwipeIcon();
    void ForgetBar();
    Inventory* ownBar = nullptr;  // compared only: the bar this display initialised
    bool placeLoopRunning = false;
    bool swipeLoopRunning = false;
    EventSubscription systemEvents;
};

}  // namespace game
