#pragma once
// The crossbow on the ship's deck, aimed at a mechanical kraken. Two wooden rings go into two
// sockets, each opened by one fish wheel: the ring in socket 0 frees the aiming lever, the
// one in socket 1 the trigger. The level loads the arrows once they are in the magazine. The
// player aims (the two arrows fan apart as the lever turns) and pulls the trigger; a miss
// reloads, a hit on the kraken's hit zone solves the puzzle, pins the arrows in its head and
// lets it die and sink.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class IdleRotator;
class KrakenHitPoint;
class Rotator;
class Slider;
class Touchable;

class ArrowsControlsView : public Puzzle {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> slots;  // socket covers, turned open by OpenSlot
    std::vector<engine::Ref<Touchable>> diskTargets;     // the rings' use targets, by socket
    engine::Ref<Slider> shootLever;                      // snap index 1 is the pulled position
    engine::Ref<Rotator> rotateLever;
    std::vector<engine::Ref<engine::Rigidbody>> arrows;
    engine::Ref<engine::Animator> kraken;
    engine::Ref<engine::Animator> krakenFeet;
    engine::Ref<engine::GameObject> krakenHead;  // where hitting arrows are pinned
    std::vector<engine::Ref<IdleRotator>> krakenGears;
    engine::Ref<KrakenHitPoint> hitPoint;
    std::vector<engine::Ref<engine::ParticleSystem>> arrowBubbles;

    // Run-time state.
    std::vector<glm::vec3> arrowStartingPosition;
    bool krakenHit = false;
    bool arrowsInserted = false;  // set by the level once the arrows are in the magazine
    bool rotateRingPlaced = false;
    bool shootRingPlaced = false;
    bool rotSoundIsPlaying = false;
    bool loadingArrows = true;  // aiming is frozen while set
    bool firstLoad = true;
    // From a shot to the end of the reload that follows it (and during any load): a ring fitted
    // then must not free its lever while the arrows are still moving into place.
    bool reloadPending = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void SkipPuzzle() override;

    // Called by the level.
    void OpenSlot(int slotId);
    void UpdateSkip();
    void LoadArrows();
    // Called by the hit zone.
    void KrakenHit();

    void EnableRotateControl();
    void EnableShootControl();
    void ArrowsLoaded();
    void PlayParticles(bool flag);
    void UpdateRotSound();
    void StopArrows();
    void KillKraken();
    void DropKraken();
    void AutoAim();
    void AutoPullTrigger();
    void AutoShoot();
    // The skip's shot must end the puzzle even when the arrows miss.
    void EnsureKrakenHit();

    void Update() override;

    static constexpr glm::vec3 ShotImpulse{0.0f, 15.0f, 0.0f};
    static constexpr float FittedRingX = 0.0568f;
    static constexpr float RaisedY = 3.7f;
    static constexpr float LoadedY = 3.278f;
    static constexpr float AutoAimAngle = -100.0f;
    static constexpr float SkipHitFallback = 2.0f;  // seconds after the skip's shot

private:
    void FitRing(int slotId);
    void Shoot();
    void Fire();
    void EnableLevers(bool aim, bool trigger);
    void ReturnTrigger();
};

}  // namespace game
