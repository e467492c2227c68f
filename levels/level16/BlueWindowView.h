#pragma once
// The close-up of the blue window cabinet (view 1). The player turns the hook aside, pulls the
// lid open (the camera moves closer), puts the wooden doll in, puts the winding key in its back
// and winds it: the limbs unfold, the doll slides home and the view reports Action, after which
// the level turns this cabinet into the way to the door knob.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DollBodyPart;
class DragRotator;
class ItemPlacement;
class Rotator;
class Touchable;

class BlueWindowView : public View {
public:
    // Scene data.
    engine::Ref<Rotator> hookRot;
    engine::Ref<DragRotator> doorRot;  // the lid
    engine::Ref<Touchable> dollTarget;
    engine::Ref<engine::GameObject> doll;
    engine::Ref<ItemPlacement> dollPlacement;  // the doll pushed half way in, until it is wound
    engine::Ref<Touchable> windingKeyTarget;
    engine::Ref<engine::GameObject> windingKey;
    engine::Ref<Rotator> keyRot;
    std::vector<engine::Ref<DollBodyPart>> bodyParts;
    engine::Ref<engine::ParticleSystem> candleFire;
    engine::Ref<engine::GameObject> candleLight;

    // Run-time state.
    bool hookOpen = false;
    bool doorOpen = false;
    glm::vec3 dollEndPos{0.0f};
    bool keyPlaced = false;
    bool dollExpanded = false;
    bool rotSoundIsPlaying = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // The hook's threshold reaction: turned aside far enough, the view reopens and the lid
    // springs ajar (once).
    void Unhooked();
    void PopDoor();
    // The lid's threshold reaction: pulled open far enough, the view reopens on its closer
    // pose (once).
    void LidOpened();
    void PlaceDoll();
    void PlaceKey();
    void OnKeyPlaced();
    // The limbs follow the key.
    void OnKeyUpdate();
    // The key's threshold reaction: wound far enough, the doll expands (once).
    void DollWound();
    void OnDollExpanded();
    void OnDoorActivated();
    void UpdateRotSound();
    // Sets the hook's target to its resting limit.
    void CheckHookState();
    // The candle goes out once the doll has done its work.
    void StopCandleFire();

    void OnLoaded() override;

    static constexpr float MoveTime = 0.65f;
    static inline const char* WindingSound = "LVL18_rotateshapewheel";
};

}  // namespace game
