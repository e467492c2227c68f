#pragma once
// The back doors: a wooden latch lies across two grilles. Slid out of its middle band it is
// thrown out and falls; then the left grille swings open on the hexagram tool and the right one
// on a crystal.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class Slider;
class Touchable;

class BackDoorsView : public View {
public:
    // Scene data.
    engine::Ref<Slider> doorsBlocker;  // the latch
    engine::Ref<Touchable> hexagramPickup;
    engine::Ref<Touchable> crystalPickup;
    engine::Ref<DragRotator> rotLeft;
    engine::Ref<DragRotator> rotRight;
    glm::vec3 throwDirection{0.0f, 2.0f, -1.0f};

    // Run-time state.
    bool blockerRemoved = false;
    bool leftDoorOpen = false;
    bool rightDoorOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void ThrowBlocker();
    void OpenLeftDoor();
    void OpenRightDoor();

    // The latch stays while its progress lies within this band.
    static constexpr float LowEnd = 0.35f;
    static constexpr float HighEnd = 0.64f;
    static constexpr float DoorShare = 0.35f;  // of a grille's limit that opens it
};

}  // namespace game
