/*
 * Drives a two-step puzzle from component events: turning the door far enough unlocks the fuse
 * target, and an event from that target drops the fuse in. When the fuse has landed, OnFusePlaced
 * shuts the door, switches the arm on in the linked view and reports the action. Until the door
 * counts as open, the target stays disabled.
 */
#include "levels/level01/ArmFuseBoxView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Touchable.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

void ArmFuseBoxView::Init() {
    View::Init();
    if (engine::GameObject* f = fuse.Get()) f->SetActive(false);
    if (Touchable* target = fuseTarget.Get()) target->Enable(false);
}

void ArmFuseBoxView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    DragRotator* door = doorRot.Get();
    if (component == door) {
        // The door counts as open past 0.3 of its range: with a maxAngle of 100, a targetAngle of
        // 31 passes and 30 does not. The latch keeps later door events, such as those from its
        // closing, from repeating the step.
        if (doorOpen || !(door->targetAngle > door->maxAngle * DoorShare)) return;
        doorOpen = true;
        door->Enable(false, true);
        door->targetAngle = door->maxAngle;
        if (Touchable* target = fuseTarget.Get()) target->Enable(true);
        SoundEngine::PlaySound("LVL1_open2");
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::ROBO_ARM_DOOR_OPEN);
    } else if (component == fuseTarget.Get()) {
        PlaceFuse();
    }
}

void ArmFuseBoxView::PlaceFuse() {
    engine::GameObject* f = fuse.Get();
    SoundEngine::PlaySound("LVL1_insertpart");
    if (!f) {
        // With no fuse object there is nothing to animate, so the puzzle completes at once instead
        // of stalling.
        OnFusePlaced();
        return;
    }
    // The scene position is the landing point, so it must be read before the fuse is moved to its
    // starting depth.
    const glm::vec3 rest = f->transform().localPosition();
    f->transform().SetLocalPosition({rest.x, rest.y, -2.6f});
    f->SetActive(true);
    // The tween may outlast the view, so the callback goes through a reference that it checks, not
    // a raw `this`.
    engine::Ref<ArmFuseBoxView> self(this);
    engine::Tween::MoveLocal(f, rest, 0.75f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (ArmFuseBoxView* v = self.Get()) v->OnFusePlaced();
    });
}

void ArmFuseBoxView::OnFusePlaced() {
    if (DragRotator* door = doorRot.Get()) {
        door->easing = 15.0f;
        door->targetAngle = door->minAngle;
    }
    if (ConveyerLeverCoverView* box = conveyerLeverView.Get()) {
        box->armIsOn = true;
        box->UpdateHints();
    }
    content::DestroyLater(fuse.Get(), 5.0f);
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterArmFuseBoxView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ArmFuseBoxView>("ArmFuseBoxView")
        .Inherit("View")
        .Field("fuseTarget", &ArmFuseBoxView::fuseTarget)
        .Field("doorRot", &ArmFuseBoxView::doorRot)
        .Field("fuse", &ArmFuseBoxView::fuse)
        .Field("conveyerLeverView", &ArmFuseBoxView::conveyerLeverView);
}

}  // namespace game
