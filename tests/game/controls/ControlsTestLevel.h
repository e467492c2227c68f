#pragma once
// What the control tests stand on: a level stand-in that initialises the listed controls when
// the scene starts, answers the pointer-over-interface question from a switch, and hears every
// component event and hint hook into one journal in the order they happened; plus the pointer
// moves a player makes with a control (circling around a point, dragging in steps).
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"
#include "framework/LevelServices.h"
#include "tests/harness/Harness.h"

namespace controls_test {

struct Entry {
    std::string component;  // the sender's object name, or "hint"
    game::ComponentEventType type = game::ComponentEventType::Start;
    game::Payload value;
};

class ControlsTestLevel : public engine::Component,
                          public game::LevelServices,
                          public game::IComponentEventReceiver {
public:
    std::vector<engine::Ref<game::BaseComponent>> components;
    bool pointerOverUi = false;

    std::vector<Entry> journal;
    int hints = 0;
    // Runs inside each event's delivery, so a test can read the sender's state at that moment.
    std::function<void(game::BaseComponent*, game::ComponentEventType)> onEvent;

    void Awake() override { SetCurrent(this, this); }
    void Start() override;
    void OnDestroy() override { ClearCurrent(this); }

    bool IsLocked() const override { return false; }
    bool IsComplete() const override { return false; }
    bool IsPointerOverUIObject() const override { return pointerOverUi; }
    void OpenView(int, bool) override {}
    void HintEvent(game::BaseComponent* component) override;
    void InteractableClicked(game::Interactable&) override {}
    void LevelComplete() override {}
    void OnInteractableAction(int) override {}
    void ReceiveComponentEvent(game::BaseComponent* component, game::ComponentEventType evt,
                               const game::Payload& value) override;

    // "Start Update Stop" for one sender (Update runs folded: "Update*" for one or more).
    std::string Sequence(const std::string& component, bool foldUpdates = true) const;
    int Count(const std::string& component, game::ComponentEventType type) const;
    void Clear() {
        journal.clear();
        hints = 0;
    }
};

// Registers the game's controls, the framework's shared fields and this stand-in (once).
void RegisterAll();

// A harness on the control fixtures, with one scene loaded and started.
struct Fixture {
    explicit Fixture(const std::string& scene);
    harness::Harness h;
    ControlsTestLevel* level = nullptr;

    template <class T>
    T* Get(const std::string& path) {
        return h.Get<T>(path);
    }
    glm::vec2 ScreenOf(const std::string& path);

    // Pointer steps: down at a point (one frame), moves (one frame each), up (one frame).
    void Down(glm::vec2 at);
    void MoveTo(glm::vec2 to);
    void Up();
    // Down at `radius` pixels from `centre` in the direction `startDegrees` (counter-clockwise
    // from +x), then around the centre by `degrees` (positive counter-clockwise) in `frames`
    // equal steps. The pointer stays down.
    void CircleFrom(glm::vec2 centre, float radius, float startDegrees, float degrees, int frames);
    // Down at `from`, then `frames` equal steps to from + delta. The pointer stays down.
    void DragFrom(glm::vec2 from, glm::vec2 delta, int frames);

    size_t Plays(const std::string& sound);
    int MediumPulses();

    glm::vec2 pointer{0.0f};
};

}  // namespace controls_test
