/*
 * Plays a lock's sequence from idle lights to a dropped rod, mostly through named timers.
 * ChaserStep repeats from Init until PrepareToBlow cancels it; then LightUp, Blow and AfterBlow
 * follow, each scheduling the next. The latch is disabled until AfterBlow, so its slider can
 * remove the rod only when the blast is over. The flags preparing, blown and blockerRemoved let
 * each stage run once, however often its trigger comes.
 */
#include "levels/level02/BlowLockView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Halo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

// The toggle is flipped on the step that reaches an end, so an end light is not shown twice in a
// row. With four lights, starting at 0 and toggle false, the order is 0, 1, 2, 3, 2, 1, 0.
int BlowLockView::NextLightIndex(int current, bool& toggle, int count) {
    if (count < 2) return 0;
    current = glm::clamp(current, 0, count - 1);
    if (!toggle) {
        if (current + 1 >= count - 1) toggle = true;
        return current + 1;
    }
    if (current - 1 <= 0) toggle = false;
    return current - 1;
}

void BlowLockView::Init() {
    View::Init();
    if (Slider* latch = blocker.Get()) latch->Enable(false);
    lightsRenderers.clear();
    for (auto& ref : lights) {
        engine::GameObject* light = ref.Get();
        auto* renderer = light ? light->GetComponent<engine::MeshRenderer>() : nullptr;
        // A missing light or renderer still gets an entry, which keeps lightsRenderers and lights
        // on the same indexes; SetLight relies on that when it passes its index to SetHalo.
        lightsRenderers.emplace_back(renderer);
        if (renderer) renderer->material.color = inactiveColor;
    }
    // Has to come before the first SetHalo call. SetHalo combines each request with showHalo, so
    // in AR mode later requests to switch a halo on have no effect either.
    if (arMode) showHalo = false;
    for (size_t i = 0; i < lights.size(); ++i) SetHalo(i, false);
    // The first step comes without delay. The name given here is the one PrepareToBlow cancels, so
    // the two strings must stay equal.
    if (engine::World* world = engine::World::Current())
        world->scheduler.InvokeRepeating(*this, "ChaserStep", 0.0f, ChaserInterval,
                                         [self = engine::Ref<BlowLockView>(this)] {
                                             if (BlowLockView* lock = self.Get()) lock->ChaserStep();
                                         });
}

void BlowLockView::SetHalo(size_t i, bool on) {
    if (i >= lights.size()) return;
    if (engine::GameObject* light = lights[i].Get())
        if (auto* halo = light->GetComponent<engine::Halo>()) halo->SetEnabled(on && showHalo);
}

void BlowLockView::SetLight(size_t i, const glm::vec4& color, float delay, bool halo) {
    if (i >= lightsRenderers.size()) return;
    engine::MeshRenderer* renderer = lightsRenderers[i].Get();
    if (!renderer) return;
    // A fade lasts 0.6 seconds but the chaser steps every 0.5, so the light's previous fade can
    // still be running. Without the cancel, two tweens would write the same colour. The halo below
    // switches at once and does not wait for the delay.
    engine::Tween::Cancel(renderer->gameObject());
    engine::Tween::Color(*renderer, color, 0.6f).SetDelay(delay).SetEase(engine::Ease::OutQuad);
    SetHalo(i, halo);
}

void BlowLockView::ChaserStep() {
    if (!doIdle) return;
    const int count = static_cast<int>(lightsRenderers.size());
    if (count == 0) return;
    SetLight(static_cast<size_t>(currentLightIndex), idleColor, 0.0f, true);
    // On the first step prevLightIndex is -1 and there is nothing to dim. With a single light both
    // indexes are 0, and the check keeps the light from being dimmed right after it was lit.
    if (prevLightIndex >= 0 && prevLightIndex != currentLightIndex)
        SetLight(static_cast<size_t>(prevLightIndex), inactiveColor, 0.15f, false);
    prevLightIndex = currentLightIndex;
    currentLightIndex = NextLightIndex(currentLightIndex, directionToggle, count);
}

void BlowLockView::PrepareToBlow() {
    // A second strike would blow parts that are already gone.
    if (preparing) return;
    preparing = true;
    // The chaser is stopped before the lights fade, or a further step could light one again. The
    // fades take 0.6 seconds and so end before LightUp at 1.0.
    doIdle = false;
    content::CancelNamed(*this, "ChaserStep");
    for (size_t i = 0; i < lightsRenderers.size(); ++i) SetLight(i, inactiveColor, 0.0f, false);
    content::InvokeNamed(*this, "LightUp", 1.0f, &BlowLockView::LightUp);
}

void BlowLockView::LightUp() {
    for (size_t i = 0; i < lightsRenderers.size(); ++i) {
        // Each light and its sound start 0.2 seconds after the one before. With five lights the
        // last starts at 0.8 and is done at 1.4, well ahead of Blow at 2.65; up to eleven lights
        // fit in that time.
        const float delay = static_cast<float>(i) * 0.2f;
        SetLight(i, blowColor, delay, false);
        SoundEngine::PlaySound("UIShortElectronic5", 1.0f, delay);
    }
    content::InvokeNamed(*this, "Blow", 2.65f, &BlowLockView::Blow);
}

void BlowLockView::Blow() {
    if (blown) return;
    blown = true;
    // The scale is multiplied into the members themselves, so the blown check above also keeps it
    // from being applied twice.
    if (arMode) {
        direction *= content::ARImpulseScale();
        direction2 *= content::ARImpulseScale();
    }
    engine::World* world = engine::World::Current();
    for (size_t i = 0; i < componentsToBlow.size(); ++i) {
        // The range widens with the index: the first part goes without delay, and the tenth waits
        // at most 9 * 0.02 = 0.18 seconds. The delays must stay below the 1.5 seconds to
        // AfterBlow, which destroys just the parts blown by then.
        const float delay = random.Range(0.0f, static_cast<float>(i) * 0.02f);
        if (world)
            world->scheduler.Invoke(*this, "BlowNextPart", delay, [self = engine::Ref<BlowLockView>(this)] {
                if (BlowLockView* lock = self.Get()) lock->BlowNextPart();
            });
    }
    if (engine::ParticleSystem* p = blowParticles.Get())
        if (world)
            world->scheduler.Invoke(*this, "BlowParticles", 0.1f,
                                    [ref = engine::Ref<engine::ParticleSystem>(p)] {
                                        if (engine::ParticleSystem* system = ref.Get()) system->Play();
                                    });
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
    content::InvokeNamed(*this, "AfterBlow", 1.5f, &BlowLockView::AfterBlow);
}

void BlowLockView::BlowNextPart() {
    // The parts go in their order whatever the delays drawn for them.
    const int count = static_cast<int>(componentsToBlow.size());
    if (partToBlow >= count) return;
    // The counter moves on before the part is looked up, so a missing part uses up its turn and
    // does not hold back those after it.
    const int index = partToBlow++;
    engine::GameObject* part = componentsToBlow[index].Get();
    if (!part) return;
    auto* body = part->GetComponent<engine::Rigidbody>();
    if (!body) body = part->AddComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->useGravity = true;
    body->WakeUp();
    // With six parts, indexes 4 and 5 take direction2 and the others direction.
    const glm::vec3 push = index >= count - 2 ? direction2 : direction;
    // One random factor scales the whole vector, so parts differ in the strength of the push and
    // not in its direction within their own frame.
    body->AddRelativeForce(push * random.Range(3.0f, 4.0f), engine::ForceMode::Impulse);
    blownParts.emplace_back(part);
}

void BlowLockView::AfterBlow() {
    if (Slider* latch = blocker.Get()) latch->Enable(true);
    for (auto& ref : blownParts)
        if (engine::GameObject* part = ref.Get()) part->Destroy();
    blownParts.clear();
}

void BlowLockView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    Slider* latch = blocker.Get();
    // The null test matters when there is no latch, as a null component would otherwise match it.
    // Once blockerRemoved is set, further slider reports are ignored.
    if (!component || component != latch || blockerRemoved) return;
    if (!(latch->currentProgress > LatchShare)) return;
    blockerRemoved = true;
    latch->Enable(false, true);
    // The latch is let go anywhere past 0.65 of its way, so progress and target are set to the end
    // for it to finish the move.
    latch->progress = 1.0f;
    latch->targetPosition = latch->endPosition;
    if (Level* l = level.Get()) l->GoBack();
    SoundEngine::PlaySound("LVL2_movelatch");
    engine::GameObject* rod = metalRod.Get();
    if (!rod) {
        OnRodDown();
        return;
    }
    // With the delay, OnRodDown runs 1.25 seconds after the latch gives way.
    engine::Tween::MoveLocalY(rod, -3.7f, 1.0f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self = engine::Ref<BlowLockView>(this)] {
            if (BlowLockView* lock = self.Get()) lock->OnRodDown();
        });
}

void BlowLockView::OnRodDown() {
    OnAction();
    // Any sideName other than "left", an empty one included, is reported as the right lock.
    AnalyticsManager::TrackCustomEvent(sideName == "left" ? AnalyticsManager::DOOR_BLOCKER_LEFT_REMOVED
                                                          : AnalyticsManager::DOOR_BLOCKER_RIGHT_REMOVED);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBlowLockView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<BlowLockView>("BlowLockView")
        .Inherit("View")
        .Field("blocker", &BlowLockView::blocker)
        .Field("lights", &BlowLockView::lights)
        .Field("componentsToBlow", &BlowLockView::componentsToBlow)
        .Field("metalRod", &BlowLockView::metalRod)
        .Field("inactiveColor", &BlowLockView::inactiveColor)
        .Field("idleColor", &BlowLockView::idleColor)
        .Field("blowColor", &BlowLockView::blowColor)
        .Field("direction", &BlowLockView::direction)
        .Field("direction2", &BlowLockView::direction2)
        .Field("blowParticles", &BlowLockView::blowParticles)
        .Field("sideName", &BlowLockView::sideName)
        .Field("showHalo", &BlowLockView::showHalo)
        .Operation("PrepareToBlow", &BlowLockView::PrepareToBlow)
        .Operation("LightUp", &BlowLockView::LightUp)
        .Operation("Blow", &BlowLockView::Blow)
        .Operation("AfterBlow", &BlowLockView::AfterBlow);
}

}  // namespace game
