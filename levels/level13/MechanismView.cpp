#include "levels/level13/MechanismView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/render/Dissolve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void MechanismView::Init() {
    View::Init();
    if (engine::GameObject* p = plank.Get()) {
        targetPlankPosition = p->transform().localPosition();
        minPlankPosition = targetPlankPosition.y;
    }
    if (const Rotator* r = handle.Get()) content::CheckLimit(*this, "handle.maxAngle", r->maxAngle);
    // The rope's target comes alive only while the rope is dragged.
    if (Touchable* target = ropeTarget.Get()) target->Enable(false);
    inventoryEvents = EventManager::OnInventoryEvent.Subscribe(this, &MechanismView::HandleInventoryEvent);
}

void MechanismView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    Touchable* target = ropeTarget.Get();
    // Once the rope is on, the crank is the view's own business: a later drag of any item must
    // not switch it back on (it would unwind the winch).
    if (!target || ropeUsed) return;
    if (type == EventManager::InventoryEventType::Select) {
        if (item && !target->itemId.empty() && item->type == target->itemId[0]) SwitchToTarget(true);
    } else if (type == EventManager::InventoryEventType::Deselect ||
               type == EventManager::InventoryEventType::Drop) {
        SwitchToTarget(false);
    }
}

void MechanismView::SwitchToTarget(bool flag) {
    if (Touchable* target = ropeTarget.Get()) target->Enable(flag);
    if (Rotator* crank = handle.Get()) crank->Enable(!flag);
}

void MechanismView::CoverOpened() {
    if (Touchable* target = ropeTarget.Get()) target->hintWhenDisabled = true;
}

void MechanismView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == ropeTarget.Get())
        UseRope();
    else if (component == handle.Get())
        OnCrankEvent();
}

void MechanismView::UseRope() {
    if (ropeUsed) return;
    ropeUsed = true;
    if (Rotator* crank = handle.Get()) crank->Enable(false, false);
    if (engine::MeshRenderer* broken = brokenRope.Get()) {
        engine::Tween::Value(&broken->gameObject(), 0.0f, 1.0f, DissolveTime, [this](float v) {
            UpdateRopeDissolve(v);
        }).OnComplete([this] { PlaceRope(); });
    } else {
        PlaceRope();
    }
    SoundEngine::PlaySound("LVL13_insertrope", 1.0f, 0.2f);
}

void MechanismView::UpdateRopeDissolve(float progress) {
    if (engine::MeshRenderer* broken = brokenRope.Get()) {
        broken->material.SetFloat(engine::Dissolve::AmountProperty, progress);
        if (auto* dissolve = broken->GetComponent<engine::Dissolve>()) dissolve->SetAmount(progress);
    }
}

void MechanismView::PlaceRope() {
    if (Rotator* crank = handle.Get()) crank->Enable(false);
    engine::MeshRenderer* r = rope.Get();
    if (!r) {
        RopePlaced();
        return;
    }
    engine::GameObject* object = &r->gameObject();
    ropeScale = object->transform().localScale();
    object->transform().SetLocalScale(ropeScale * RopeSwell);
    object->SetActive(true);
    r->SetEnabled(true);
    engine::Tween::ScaleLocal(object, ropeScale, 0.5f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] { RopePlaced(); });
}

void MechanismView::RopePlaced() {
    if (Rotator* crank = handle.Get()) {
        crank->currentAngle = crank->targetAngle = 0.0f;
        crank->currentProgress = crank->progress = 0.0f;
        crank->Enable(true);
        crank->hintEnabled = true;
    }
    ropePlaced = true;
}

void MechanismView::OnCrankEvent() {
    if (!ropePlaced) return;
    Rotator* crank = handle.Get();
    if (crank->isEnabled && crank->progress >= handleThreshold && !mechanismWinded) {
        mechanismWinded = true;
        crank->targetAngle = crank->maxAngle;
        crank->Enable(false, true);
        if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
        if (Slider* lid = barrelCover.Get()) lid->hintEnabled = true;
        OnAction();
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::WINCH_MECHANISM_WINDED);
    }
    UpdateRotSound();
}

void MechanismView::UpdateRotSound() {
    const Rotator* crank = handle.Get();
    if (!crank) return;
    const float d = std::fabs(crank->progress - crank->currentProgress);
    if (d >= 0.01f && !rotSoundIsPlaying) {
        SoundEngine::StopSound("LVL13_rotatereel");
        SoundEngine::PlaySound("LVL13_rotatereel");
        rotSoundIsPlaying = true;
    } else if (d < 0.0025f && rotSoundIsPlaying) {
        SoundEngine::FadeSound("LVL13_rotatereel", 0.0f, 0.1f);
        rotSoundIsPlaying = false;
    }
}

void MechanismView::Update() {
    if (!ropePlaced) return;
    const Rotator* crank = handle.Get();
    const float p = crank ? crank->currentProgress : 0.0f;
    if (engine::GameObject* board = plank.Get()) {
        glm::vec3 at = board->transform().localPosition();
        at.y = engine::Lerp(minPlankPosition, maxPlankPosition, p);
        board->transform().SetLocalPosition(at);
    }
    if (engine::GameObject* wheel = secondWheel.Get())
        wheel->transform().SetLocalRotation(
            engine::EulerToQuat(-180.0f, 0.0f, engine::Lerp(0.0f, WheelTurn, p)));
    if (engine::MeshRenderer* r = rope.Get())
        r->material.SetTextureOffset("_MainTex", {engine::Lerp(0.0f, -maxTextureOffset, p), 0.0f});
}

// ---- registration ------------------------------------------------------------------------

void RegisterMechanismView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MechanismView>("MechanismView")
        .Inherit("View")
        .Field("handle", &MechanismView::handle)
        .Field("secondWheel", &MechanismView::secondWheel)
        .Field("plank", &MechanismView::plank)
        .Field("ropeTarget", &MechanismView::ropeTarget)
        .Field("rope", &MechanismView::rope)
        .Field("brokenRope", &MechanismView::brokenRope)
        .Field("handleThreshold", &MechanismView::handleThreshold)
        .Field("maxTextureOffset", &MechanismView::maxTextureOffset)
        .Field("maxPlankPosition", &MechanismView::maxPlankPosition)
        .Field("barrelCover", &MechanismView::barrelCover)
        .Operation("PlaceRope", &MechanismView::PlaceRope)
        .Operation("RopePlaced", &MechanismView::RopePlaced);
}

}  // namespace game
