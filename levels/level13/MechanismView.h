#pragma once
// The winch below the deck hatch. Its rope is broken: the rope item goes onto it (the broken
// rope burns away and the new one swells into place), then the crank is wound most of its way,
// raising a plank, turning a second wheel and running the rope. The winding opens the arrows'
// magazine. While the rope is being dragged the crank gives way to the rope's target.
#include <glm/glm.hpp>

#include "core/EventManager.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Rotator;
class Slider;
class Touchable;

class MechanismView : public View {
public:
    // Scene data.
    engine::Ref<Rotator> handle;  // the crank
    engine::Ref<engine::GameObject> secondWheel;
    engine::Ref<engine::GameObject> plank;
    engine::Ref<Touchable> ropeTarget;  // may be unset
    engine::Ref<engine::MeshRenderer> rope;
    engine::Ref<engine::MeshRenderer> brokenRope;
    float handleThreshold = 0.9f;
    float maxTextureOffset = 6.0f;
    float maxPlankPosition = -0.957f;
    engine::Ref<Slider> barrelCover;  // the arrow barrel's lid; may be unset

    // Run-time state.
    bool ropeUsed = false;  // dropped on its target: the rope's own sequence runs from here
    bool ropePlaced = false;
    glm::vec3 targetPlankPosition{0.0f};
    float minPlankPosition = 0.0f;
    bool mechanismWinded = false;
    bool rotSoundIsPlaying = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // Called by the level when the hatch opens.
    void CoverOpened();

    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void SwitchToTarget(bool flag);
    void UpdateRopeDissolve(float progress);
    void PlaceRope();
    void RopePlaced();
    void UpdateRotSound();

    void Update() override;

    static constexpr float DissolveTime = 0.6f;
    static constexpr float RopeSwell = 1.07f;
    static constexpr float WheelTurn = -1080.0f;

private:
    void UseRope();
    void OnCrankEvent();
    EventSubscription inventoryEvents;
    glm::vec3 ropeScale{1.0f};
};

}  // namespace game
