#pragma once
// The first level's tutorial when the room stands on a real table in AR. Seven shorter steps
// guide by distance instead of camera locks: while the device is too far from a step's target
// the player is asked to move closer and the room turns toward the view in question; the
// objects of each step glow. Stopped when the level goes back to placing the room, and
// continued at its step when play starts again.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/IComponentEventReceiver.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Level;
class PaintingView;
class Rotator;
class Slider;
class Touchable;
class TutorialHud;

class TutorialAR : public engine::Component, public IComponentEventReceiver {
public:
    // Steps.
    static constexpr int DRAG_PAINTING = 0;
    static constexpr int PICKUP_GEAR = 1;
    static constexpr int USE_GEAR = 2;
    static constexpr int ROTATE_GEAR = 3;
    static constexpr int EXPLORE = 4;
    static constexpr int USE_WINDING_KEY = 5;
    static constexpr int OPEN_DOOR = 6;

    // Scene data.
    float viewThreshold = 8.0f;                           // scaled by the AR content scale at start
    std::vector<engine::Ref<BaseComponent>> focusTarget;  // by step; may hold empty entries
    std::vector<engine::Ref<engine::GameObject>> highlightedObjects;
    std::vector<float> highlightStrength;
    std::vector<int> focusViews{9, 9, -1, -1, -1, 1, -1};
    engine::Ref<Slider> paintingDrag;
    engine::Ref<Touchable> gearPickup;
    engine::Ref<Touchable> gearTarget;
    engine::Ref<Touchable> dollTarget;
    engine::Ref<Touchable> windingKeyPickup;
    engine::Ref<Touchable> windingKeyTarget;
    engine::Ref<Touchable> openDoorTap;
    engine::Ref<Rotator> gearRot;
    engine::Ref<Rotator> doorLockRotator;
    engine::Ref<PaintingView> paintingView;

    // Run-time state.
    bool active = false;  // never cleared
    bool stepInProgress = false;
    int currentStep = 0;
    int rangeTextId = -1;
    glm::vec4 itemColorCache{1.0f};
    engine::Ref<TutorialHud> textBox;
    engine::Ref<Level> level;
    bool paintingRemoved = false;
    bool gearRotated = false;
    bool doorUnlocked = false;
    bool windingKeyCollected = false;
    bool dollPlacd = false;
    bool componentReady = false;
    bool steppedInRange = true;
    // Whether a step was under way when the tutorial was last stopped: only such a step is
    // taken up again by ContinueTutorial; a finished one stays paused.
    bool stoppedInStep = false;

    // ---- called by the level
    void StartTutorial(Level* runningLevel, TutorialHud* box);
    void ContinueTutorial();
    void StopTutorial();

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // ---- the steps
    void StartStep(int step);
    void FocusComponent();
    void HighlightObjects(bool flag);
    void GlowObject(engine::MeshRenderer* rend);
    bool IsInRange() const;
    void ShowText(bool moveCloser);
    void ActivateItems(bool flag);
    void OnInRange();
    void OnOutOfRange();
    void FocusView(int viewId);
    void FinishStep();
    void OnClothSolverRefreshed();

    void Update() override;
    void OnDestroy() override;

    // The winding key's item type, pulsed in its step.
    std::string WindingKeyType() const;

    static constexpr float PaintingShare = 0.35f;
    static constexpr float GearShare = 0.3f;
    static constexpr float LockShare = 0.8f;
    static constexpr float GlowTime = 1.0f;
    static inline const char* WindingKeyFallback = "Bolt16";

private:
    engine::GameObject* HighlightedObject() const;
    BaseComponent* FocusTargetOf(int step) const;
    void GlowOff();

    // Every renderer that glows now, with the colour it had before.
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, glm::vec4>> glowing;
};

}  // namespace game
