#pragma once
// The step-by-step tutorial of the first level played. Eleven steps teach the controls: tap
// the painting, drag it, take the gear, go back, swipe to look around, zoom on the machine, use
// the gear, turn it; then the player explores freely, and the tutorial comes back for the
// winding key and the door. Each step shows one instruction and a pointer and lets only the
// thing it asks for react; it ends when the player has done it.
//
// It hears the player three ways: the level events of the bus, the component events of the
// components whose listeners name it, and the level script's DoorUnlocked and DoorOpened.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/IComponentEventReceiver.h"

namespace game {

class DragRotator;
class Interactable;
class Level;
class Rotator;
class Slider;
class Touchable;
class TutorialHud;
class View;

class Tutorial : public engine::Component, public IComponentEventReceiver {
public:
    // Steps.
    static constexpr int TAP_ON_PAINTING = 0;
    static constexpr int DRAG_PAINTING = 1;
    static constexpr int PICKUP_GEAR = 2;
    static constexpr int BACK_BUTTON = 3;
    static constexpr int SWIPE_TO_LOOK = 4;
    static constexpr int ZOOM_ON_MACHINE = 5;
    static constexpr int USE_GEAR = 6;
    static constexpr int ROTATE_GEAR = 7;
    static constexpr int EXPLORE = 8;
    static constexpr int USE_WINDING_KEY = 9;
    static constexpr int OPEN_DOOR = 10;
    // The views the steps name.
    static constexpr int PAINTING = 9;
    static constexpr int MACHINE = 6;
    static constexpr int BLUE_WINDOW = 1;

    // Scene data.
    engine::Ref<Interactable> paintingInteractable;
    engine::Ref<Interactable> machineInteractable;
    engine::Ref<Slider> paintingDrag;
    engine::Ref<Touchable> gearPickup;
    engine::Ref<Touchable> gearTarget;
    engine::Ref<Touchable> windingKeyPickup;
    engine::Ref<Touchable> dollTarget;
    engine::Ref<Touchable> windingKeyTarget;
    engine::Ref<Rotator> gearRot;
    engine::Ref<DragRotator> leverRot;
    std::vector<glm::vec3> startPositions;  // world points of the pointer by step (1, 4 and 7)
    std::vector<glm::vec3> endPositions;

    // Run-time state.
    bool active = false;  // set by StartTutorial, never cleared
    bool stepInProgress = false;
    int currentStep = 0;
    engine::Ref<TutorialHud> textBox;
    engine::Ref<Level> level;
    bool paintingRemoved = false;
    bool swipeToLookFinished = false;
    bool gearRotated = false;
    bool windingKeyCollected = false;
    bool dollPlaced = false;

    // ---- called by the level script
    void StartTutorial(Level* runningLevel, TutorialHud* box);
    // The lock has been turned: the door step begins.
    void DoorUnlocked();
    // The door has been tapped open: the door step ends.
    void DoorOpened();

    // ---- what it hears
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void HandleLevelEvent(EventManager::LevelEventType type, Level* eventLevel, const Payload& data);
    void HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data);

    // ---- the steps
    void StartStep(int step);
    void LockCamera();
    void Focus();
    void FocusOn();
    void ViewOpened(int viewId);
    void ViewClosed(int viewId);
    void OnCameraRotate(float angle);
    void FinishStep();
    void PauseTutorial();
    void StopTutorial();

    void OnDestroy() override;

    // Seconds from a step's start to its instruction.
    static float FocusDelay(int step);
    static constexpr float PaintingShare = 0.35f;
    static constexpr float GearShare = 0.3f;
    static constexpr float MinLookYaw = 40.0f;
    static constexpr float MaxLookYaw = 130.0f;
    static constexpr float ExploreTime = 3.0f;

private:
    void AddListeners();
    void RemoveListeners();
    // The Use pointer from a held item's picture to a target, and the item's pulse; only the
    // text when the item is not held.
    void PointItemAt(const Touchable* target);
    glm::vec3 PositionAt(const std::vector<glm::vec3>& list, int step) const;

    EventSubscription levelEvents;
    EventSubscription viewEvents;
};

}  // namespace game
