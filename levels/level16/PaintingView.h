#pragma once
// The close-up of the painting (view 9, where the tutorial begins). The painting is a cloth
// pinned to a row of hooks; dragging it down lets go of one hook per band of the drag's
// travel, the first two hooks sliding along, and past 35% it drops away by itself and the gear
// behind it can be taken.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ClothAttachment;
class ClothSolver;
}  // namespace engine

namespace game {

class Slider;
class Touchable;

class PaintingView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> gearPickup;
    engine::Ref<Slider> paintingDrag;
    engine::Ref<engine::ClothSolver> clothSolver;
    engine::Ref<engine::GameObject> cloth;
    std::vector<engine::Ref<engine::GameObject>> paintingHooks;  // in the order of the drag
    float hookTravelDistance = 0.1f;
    bool keepClothActive = false;

    // Run-time state.
    std::vector<engine::Ref<engine::ClothAttachment>> clothParticles;
    engine::Ref<engine::GameObject> hookToMove;
    int currentHook = 0;
    int prevHook = 0;
    bool gravityAdjusted = false;  // band 5 reached; read by the AR tutorial

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void DisableClothSolver();
    void AdjustGravity();
    void OnDragUpdate();
    // Switches off the pins of every hook whose band the drag has left since the last call.
    void DetachNext();
    void MoveHook();
    // The pin of the hook of band `band`: the last attachment targeting that hook, or null.
    engine::ClothAttachment* GetHextHook(int band) const;

    void OnLoaded() override;

    static constexpr float BandSize = 0.18f;
    static constexpr float ReleaseProgress = 0.35f;
    static constexpr int FallenBand = 5;
};

}  // namespace game
