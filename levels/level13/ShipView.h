#pragma once
// The model ship in the aquarium. A tap in it leads into the maze inside; when the maze is
// solved its deck swings open and shows a shell and a gem. In AR the maze is left out: once
// the kraken is hit a tap on the ship opens the deck.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Touchable;

class ShipView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> shell;
    engine::Ref<Touchable> gemPickup;
    engine::Ref<engine::GameObject> shipTop;           // the deck
    engine::Ref<Touchable> openInner;                  // the tap leading into the maze
    engine::Ref<Touchable> openShipAR;                 // the tap on the ship in AR
    engine::Ref<engine::ParticleSystem> gemParticles;  // may be unset
    engine::Ref<engine::ParticleSystem> shellParticles;
    engine::Ref<engine::MeshRenderer> waterMat;  // the ship's water; may be unset

    // Run-time state.
    bool shipOpened = false;

    void Init() override;
    void ActivateARMode() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Called by the level: the maze is solved (or, in AR, the ship was tapped).
    void OpenShip();
    // Called by the level in AR once the kraken is hit.
    void EnableShipTap();
    void EnableShell();

    static constexpr float DeckDelay = 1.7f;
    static constexpr float ShellDelay = 2.0f;
};

}  // namespace game
