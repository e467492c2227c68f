#include "levels/level13/FishView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "core/WorldService.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void FishView::Init() {
    View::Init();
    if (Rotator* r = tailRot.Get()) {
        content::CheckLimit(*this, "tailRot.maxAngle", r->maxAngle);
        restRotation = r->transform().localRotation();
    }
    DoTailIdle();
    if (engine::GameObject* t = tail.Get()) startTailPos = t->transform().localPosition();
}

void FishView::DoTailIdle() {
    engine::Random* random = WorldService<engine::Random>();
    const int seconds = random ? random->Range(MinIdleSeconds, MaxIdleSeconds + 1) : MinIdleSeconds;
    content::InvokeNamed(*this, "AttractAttention", static_cast<float>(seconds), &FishView::AttractAttention);
}

void FishView::AttractAttention() {
    if (tailTouched) return;
    if (Rotator* r = tailRot.Get())
        engine::Tween::RotateAround(&r->gameObject(), {0.0f, 0.0f, 1.0f}, WiggleAngle, WiggleLeg)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(2, engine::LoopType::PingPong);
    DoTailIdle();
}

void FishView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component || component != tailRot.Get()) return;
    if (evt == ComponentEventType::Start && !tailTouched)
        FirstTouch();
    else if (evt == ComponentEventType::Update)
        OnRotatorUpdate();
}

void FishView::FirstTouch() {
    tailTouched = true;
    content::CancelNamed(*this, "AttractAttention");
    Rotator* r = tailRot.Get();
    if (!r) return;
    // A press during a wiggle would keep the wiggled pose as the tail's rest: put the tail back
    // and let the rotator take its start from there.
    if (engine::Tween::Cancel(r->gameObject()) > 0) {
        r->transform().SetLocalRotation(restRotation);
        r->OnPress();
    }
}

void FishView::OnRotatorUpdate() {
    Rotator* r = tailRot.Get();
    if (!r) return;
    const float share = content::SafeRatio(r->currentAngle, r->maxAngle);
    if (engine::GameObject* t = tail.Get()) {
        const glm::vec3 end = endTailPos.Get() ? endTailPos->transform().localPosition() : startTailPos;
        t->transform().SetLocalPosition(startTailPos + share * (end - startTailPos));
    }
    if (share <= WindShare || tailWinded) return;
    tailWinded = true;
    r->Enable(false, true);
    r->targetAngle = r->maxAngle;
    if (Touchable* ring = ringPickup.Get()) ring->hintEnabled = true;
    OnAction();
    content::InvokeNamed(*this, "StartWater", 0.5f, &FishView::StartWater);
    content::InvokeNamed(*this, "RotateWheel", 2.1f, &FishView::RotateWheel);
    AnalyticsManager::TrackCustomEvent(isBigWheel ? AnalyticsManager::FISH_BIG_WHEEL_ACTIVATED
                                                  : AnalyticsManager::FISH_SMALL_WHEEL_ACTIVATED);
}

void FishView::StartWater() {
    for (const auto& entry : water) Utils::ActivateParticle(entry.Get(), true);
    SoundEngine::PlaySound("LVL13_waterwheelstart");
}

void FishView::RotateWheel() {
    for (const auto& entry : wheels)
        if (IdleRotator* wheel = entry.Get()) {
            wheel->StartIdle();
            wheel->SpeedUpToMax(0.0f);
        }
}

// ---- registration ------------------------------------------------------------------------

void RegisterFishView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<FishView>("FishView")
        .Inherit("View")
        .Field("isBigWheel", &FishView::isBigWheel)
        .Field("tailRot", &FishView::tailRot)
        .Field("tail", &FishView::tail)
        .Field("endTailPos", &FishView::endTailPos)
        .Field("wheels", &FishView::wheels)
        .Field("water", &FishView::water)
        .Field("ringPickup", &FishView::ringPickup)
        .Operation("AttractAttention", &FishView::AttractAttention)
        .Operation("StartWater", &FishView::StartWater)
        .Operation("RotateWheel", &FishView::RotateWheel);
}

}  // namespace game
