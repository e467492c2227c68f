#pragma once
// Stand-ins for the level, the inventory and the heads-up display, and a view that writes what
// reaches it into one shared journal, so tests can read the order of everything that happened.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/Exit.h"
#include "framework/Interactable.h"
#include "framework/LevelServices.h"
#include "framework/Puzzle.h"
#include "framework/View.h"

namespace framework_test {

// Lines like "Desk Action Latch ''", "hint Latch", "open 1", shared by every stand-in.
std::vector<std::string>& Journal();
std::string Describe(const game::Payload& value);

// A minimal level: initialises its views, interactables and exit at Start, records what the
// components ask of it, and applies the guards a level applies to room taps.
class TestLevel : public engine::Component, public game::LevelServices, public game::IComponentEventReceiver {
public:
    std::vector<engine::Ref<game::View>> views;
    std::vector<engine::Ref<game::Interactable>> interactables;
    engine::Ref<game::Exit> exit;
    int openAtStart = -1;  // a view opened at Start (-1: none)
    bool locked = false;
    bool complete = false;
    bool pointerOverUi = false;  // forces the canvas test
    bool throwInHint = false;    // the hint hook fails

    engine::Ref<game::View> currentView;
    std::vector<int> actions;  // OnInteractableAction ids
    int completions = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsLocked() const override { return locked; }
    bool IsComplete() const override { return complete; }
    bool IsPointerOverUIObject() const override;
    void OpenView(int viewId, bool cutSceneEnd) override;
    void HintEvent(game::BaseComponent* component) override;
    void InteractableClicked(game::Interactable& interactable) override;
    void LevelComplete() override;
    void OnInteractableAction(int id) override;
    void ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                               const game::Payload& value) override;
};

class TestInventory : public engine::Component, public game::InventoryServices {
public:
    std::string selected = "none";
    std::vector<std::string> collected;
    std::vector<glm::vec3> collectedAt;
    std::vector<std::string> removed;

    void Awake() override { SetCurrent(this, this); }
    void OnDestroy() override { ClearCurrent(this); }
    void CollectItem(const std::string& itemType, glm::vec3 canvasPosition, bool instant,
                     bool silent) override;
    std::string GetSelectedItemType() const override { return selected; }
    void RemoveItemOfType(const std::string& itemType) override;
};

class TestHud : public engine::Component, public game::LevelUIServices {
public:
    std::vector<std::string> gems;
    int scrolls = 0;

    void Awake() override { SetCurrent(this, this); }
    void OnDestroy() override { ClearCurrent(this); }
    void CollectGem(glm::vec3 canvasPosition, const std::string& componentId) override;
    void CollectScroll(glm::vec3 canvasPosition) override;
};

class TestRemovable : public engine::Component, public game::IRemovable {
public:
    int removes = 0;
    void Remove() override;
};

// A view that journals its component events.
class RecordingView : public game::View {
public:
    void ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                               const game::Payload& value) override;
};

// A puzzle that journals its component events and completes on an Action.
class RecordingPuzzle : public game::Puzzle {
public:
    void ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                               const game::Payload& value) override;
};

// Registers the framework's components and these stand-ins (once per process).
void RegisterAll();

}  // namespace framework_test
