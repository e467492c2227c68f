#pragma once
// The in-level heads-up display (menu 3): the buttons and panels over a level being played.
// While `locked` (a cut-scene, the exit sequence) its controls do nothing. Lives on the
// persistent user-interface root with the other full-screen menus.
//
// The level, the tap components and the hint presentation drive it through the operations
// below: the back and help buttons, the hint arrow, the control group of each placement
// state, and the gem and scroll pickups.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/Level.h"
#include "framework/LevelServices.h"
#include "frontend/Menu.h"

namespace game {

class Inventory;

class LevelUI : public Menu, public LevelUIServices {
public:
    static inline LevelUI* instance = nullptr;

    // ---- scene data
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> helpBtn;
    engine::Ref<Inventory> inventory;
    engine::Ref<engine::GameObject> hintArrow;
    engine::Ref<engine::GameObject> resetButton;
    std::vector<engine::Ref<engine::GameObject>> controls;  // one group per Level::LevelState

    // ---- run-time state
    bool locked = false;
    bool helpButtonEnabled = true;  // the help button's button component
    bool helpPulsing = false;       // the help button is pulsing for attention
    engine::Ref<engine::GameObject> hintTarget;  // what the hint arrow points at
    glm::vec3 buttonStartScale{1.0f};

    void Init(IUIParent* parent) override;

    // Shows the control group of the state; the help button only while playing.
    void SetControls(Level::LevelState mode);
    void SetBackButton(bool flag);
    // The help button pulses after Settings.helpButtonWaitTime seconds without progress.
    void StartHintTimer();
    void AttractHelpButton();
    void ResetHelpButton();
    void HideHelpButton(bool instant);
    void ShowHelpButton();
    // Points the hint arrow at a location; null hides it.
    void ShowHintArrow(engine::GameObject* location, bool targetIsUI);
    void HideHintArrow();

    // A gem or the scroll was tapped: recorded in the progress model and saved.
    void CollectGem(glm::vec3 startPos, const std::string& gemId) override;
    void CollectScroll(glm::vec3 startPos) override;

    void OnDestroy() override;

    static constexpr float HelpButtonTime = 0.4f;
};

}  // namespace game
