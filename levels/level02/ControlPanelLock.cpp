/*
 * Takes a lock through three steps: insert the key, turn it, break apart. Touching keyTarget
 * slides the key in and then enables keyTap; touching keyTap turns the key, and the end of that
 * turn starts BreakLock. Where the key object is missing, each step goes straight to the next
 * without animation. The flags keyInserted and unlocked are set as a step starts, so repeated
 * touches during an animation do nothing.
 */
#include "levels/level02/ControlPanelLock.h"

#include "core/AnalyticsManager.h"
#include "core/Game.h"
#include "core/SoundEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

void ControlPanelLock::Init() {
    View::Init();
    if (engine::GameObject* k = key.Get()) {
        // The key's place in the scene is its inserted position; it is stored here as the end
        // point for the slide in InsertKey.
        keyPosition = k->transform().localPosition();
        k->SetActive(false);
    }
    if (Touchable* tap = keyTap.Get()) tap->Enable(false);
}

void ControlPanelLock::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == keyTarget.Get())
        InsertKey();
    else if (component == keyTap.Get())
        TurnKey();
}

void ControlPanelLock::InsertKey() {
    if (keyInserted) return;
    keyInserted = true;
    engine::GameObject* k = key.Get();
    SoundEngine::PlaySound("LVL2_insertkey");
    if (!k) {
        EnableKeyTap();
        return;
    }
    // The key starts at local x -0.5 with y and z already final, so it slides in along x alone.
    k->transform().SetLocalPosition({-0.5f, keyPosition.y, keyPosition.z});
    k->SetActive(true);
    engine::Ref<ControlPanelLock> self(this);
    engine::Tween::MoveLocal(k, keyPosition, 0.75f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (ControlPanelLock* lock = self.Get()) lock->EnableKeyTap();
    });
}

// Called when the key has arrived, so it cannot be turned while still sliding in.
void ControlPanelLock::EnableKeyTap() {
    if (Touchable* tap = keyTap.Get()) tap->Enable(true);
}

void ControlPanelLock::TurnKey() {
    // The keyInserted test covers a tap that comes before the key is in, and unlocked one that
    // comes during the turn or after it.
    if (unlocked || !keyInserted) return;
    unlocked = true;
    SoundEngine::PlaySound("LVL2_unlockcurtains");
    engine::GameObject* k = key.Get();
    if (!k) {
        BreakLock();
        return;
    }
    engine::Ref<ControlPanelLock> self(this);
    engine::Tween::RotateAround(k, {0.0f, 0.0f, 1.0f}, 180.0f, 0.35f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (ControlPanelLock* lock = self.Get()) lock->BreakLock();
        });
}

void ControlPanelLock::BreakLock() {
    // The key is attached to the first piece before any piece is pushed, so it flies off with that
    // piece and does not stay hanging in the air.
    if (engine::GameObject* k = key.Get(); k && !lockPieces.empty())
        if (engine::GameObject* first = lockPieces.front().Get())
            k->transform().SetParent(&first->transform(), true);
    // Scaled once ahead of the loop, in the member itself, so the pieces share the same base
    // impulse.
    if (arMode) direction *= content::ARImpulseScale();
    for (size_t i = 0; i < lockPieces.size(); ++i) {
        // The pieces from the third on fly the other way.
        if (i == 2) {
            // The members stay flipped for the rest of the loop: a direction of (2, 1, 0) serves
            // pieces 0 and 1 and becomes (-2, 1, 0) from piece 2 on. This comes before the null
            // check below, so the flip happens even if piece 2 is missing.
            direction.x = -direction.x;
            torque = -torque;
        }
        engine::GameObject* piece = lockPieces[i].Get();
        if (!piece) continue;
        // A body already on the piece is reused and otherwise one is added; it must not be
        // kinematic, or the impulse and torque would not move it.
        auto* body = piece->GetComponent<engine::Rigidbody>();
        if (!body) body = piece->AddComponent<engine::Rigidbody>();
        body->isKinematic = false;
        body->useGravity = true;
        body->WakeUp();
        body->AddRelativeForce(direction * random.Range(1.0f, 1.25f), engine::ForceMode::Impulse);
        body->AddRelativeTorque(torque);
        content::DestroyLater(piece, 5.0f);
    }
    // Reported as soon as the pieces are pushed, without waiting the five seconds until they are
    // removed.
    OnAction();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::CONTROL_PANEL_UNLOCKED);
}

// ---- registration ------------------------------------------------------------------------

void RegisterControlPanelLock() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ControlPanelLock>("ControlPanelLock")
        .Inherit("View")
        .Field("keyTarget", &ControlPanelLock::keyTarget)
        .Field("keyTap", &ControlPanelLock::keyTap)
        .Field("key", &ControlPanelLock::key)
        .Field("lockPieces", &ControlPanelLock::lockPieces)
        .Field("direction", &ControlPanelLock::direction)
        .Field("torque", &ControlPanelLock::torque)
        .Operation("EnableKeyTap", &ControlPanelLock::EnableKeyTap);
}

}  // namespace game
