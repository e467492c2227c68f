/*
 * Routes component events by id to the steps of an unlocking sequence, where each step makes a
 * later one possible. Turning the key drops the top lock, and the bottom pin is pulled separately;
 * the code accepts these in either order. Both end in TestRestraints, which releases the big pin
 * once both are done. Pulling that pin frees the door, and the door's snap enables the pickups.
 * Flags in the view keep steps from running twice, and loosened parts are handed to physics
 * through Fling.
 */
#include "levels/level04/CageView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

namespace {

// Turns a fixed part into a falling one. The force follows the body's own axes, so (0, 100, 0)
// pushes along its local Y however the cage is turned. A null body is ignored.
void Fling(engine::Rigidbody* body, glm::vec3 force) {
    if (!body) return;
    body->isKinematic = false;
    body->WakeUp();
    body->AddRelativeForce(force);
}

}  // namespace

void CageView::Init() {
    View::Init();
    // Parts that belong to later steps start disabled, and the step before each one enables it.
    // The bottom pin is not among them.
    for (Touchable* t : {usedKey.Get(), handle.Get(), scrollPickup.Get(), gemPickup.Get()})
        if (t) t->Enable(false);
    if (Slider* pin = bigPin.Get()) pin->Enable(false);
    if (DragRotator* door = cageDoor.Get()) door->Enable(false);
}

// Outside AR the factor is 1, so a force of 100 stays 100.
float CageView::ForceScale() const { return arMode ? content::ARImpulseScale() : 1.0f; }

void CageView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component) return;
    const std::string& cid = component->componentId;
    if (cid == keyTargetId) {
        InsertKey();
    } else if (cid == keyId) {
        TurnKey();
    } else if (cid == bottomPinId) {
        // Slider events keep coming as the pin moves, so the flag limits the pull to the first one
        // at or above the threshold; exactly 0.95 counts by default.
        if (const Slider* pin = bottomPin.Get();
            pin && !bottomPinRemoved && pin->currentProgress >= bottomPinThreshold)
            PullBottomPin();
    } else if (cid == bigPinId) {
        if (evt == ComponentEventType::Stop && !bigPinRemoved) SoundEngine::PlaySound("LVL4_pullbarhalfway");
        // bigPinEnabled is tested here too, so progress counts only after TestRestraints has
        // passed.
        if (const Slider* pin = bigPin.Get();
            pin && bigPinEnabled && !bigPinRemoved && pin->currentProgress >= bigPinThreshold)
            PullBigPin();
    } else if (cid == cageDoorId) {
        // Only a snap at position 1 opens the door; other snaps and other events are ignored.
        if (const DragRotator* door = cageDoor.Get();
            door && evt == ComponentEventType::Snap && door->snapPosition == 1)
            OpenDoor();
    }
}

void CageView::InsertKey() {
    if (keyInserted) return;
    keyInserted = true;
    Touchable* key = usedKey.Get();
    if (!key) return;
    key->gameObject().SetActive(true);
    engine::Ref<CageView> self(this);
    engine::Tween::MoveLocalX(&key->gameObject(), keyInX, 0.6f)
        .SetDelay(0.15f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self] {
            // The key can be touched only once it is fully in, 0.75 s after insertion begins (0.15
            // s delay plus 0.6 s of motion).
            if (CageView* v = self.Get())
                if (Touchable* k = v->usedKey.Get()) k->Enable(true);
        });
    SoundEngine::PlaySound("LVL2_insertkey");
}

void CageView::TurnKey() {
    if (keyTurned) return;
    keyTurned = true;
    engine::Ref<CageView> self(this);
    // The lock drops when the full turn ends, after 1 s. Without a key object it drops at once, so
    // the sequence can go on.
    if (Touchable* key = usedKey.Get())
        engine::Tween::RotateAround(&key->gameObject(), {0.0f, 0.0f, 1.0f}, 360.0f, 1.0f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self] {
                if (CageView* v = self.Get()) v->DropTopLock();
            });
    else
        DropTopLock();
    // The two lock pins move to opposite heights, starting at 0.4 s and ending at 1.0 s, just as
    // the key finishes its turn.
    if (engine::GameObject* pin = lockLeftPin.Get())
        engine::Tween::MoveLocalY(pin, 0.19f, 0.6f).SetDelay(0.4f).SetEase(engine::Ease::OutCubic);
    if (engine::GameObject* pin = lockRightPin.Get())
        engine::Tween::MoveLocalY(pin, -0.19f, 0.6f).SetDelay(0.4f).SetEase(engine::Ease::OutCubic);
    if (Slider* pin = bottomPin.Get()) pin->hintEnabled = true;
    SoundEngine::PlaySound("LVL4_unlockgrille");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::SIDE_COMPARTMENT_UNLOCKED);
}

void CageView::DropTopLock() {
    if (engine::GameObject* lock = topLock.Get()) {
        engine::Rigidbody* body = lock->GetComponent<engine::Rigidbody>();
        // A body is added only when the lock has none, so one already set up on the object is
        // kept.
        if (!body) body = lock->AddComponent<engine::Rigidbody>();
        topLockRigidbody = engine::Ref<engine::Rigidbody>(body);
        Fling(body, glm::vec3(100.0f, 0.0f, 0.0f) * ForceScale());
        content::DestroyLater(lock, 5.0f);
    }
    // Set even when there is no lock object, and before TestRestraints, which reads it.
    topUnlocked = true;
    TestRestraints();
}

void CageView::PullBottomPin() {
    // TestRestraints below needs this flag, and it also stops further slider events from pulling
    // the pin again.
    bottomPinRemoved = true;
    if (Slider* pin = bottomPin.Get()) pin->Enable(false, false);
    Fling(bottomPinRigidbody.Get(), glm::vec3(0.0f, 100.0f, 0.0f) * ForceScale());
    SoundEngine::PlaySound("LVL4_pulllatchaway");
    TestRestraints();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::METAL_PIN1_REMOVED);
}

void CageView::TestRestraints() {
    // Called once per removed restraint. If the key is turned first, that call returns because the
    // bottom pin is still in, and pulling the pin then passes. bigPinEnabled also makes the
    // release happen only once.
    if (!topUnlocked || !bottomPinRemoved || bigPinEnabled) return;
    bigPinEnabled = true;
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id, false);
    content::InvokeNamed(*this, "EnableBigPin", 0.3f, &CageView::EnableBigPin);
}

void CageView::EnableBigPin() {
    if (Slider* pin = bigPin.Get()) {
        pin->Enable(true);
        // The pin is placed a tenth of the way along its track, well below the 0.9 default that
        // counts as pulled, and the second call moves it to match.
        pin->progress = 0.1f;
        pin->SetPositionFromProgress(false);
    }
    SoundEngine::PlaySound("LVL4_pullbarhalfway");
}

void CageView::PullBigPin() {
    bigPinRemoved = true;
    if (Slider* pin = bigPin.Get()) pin->Enable(false, false);
    Fling(bigPinRigidbody.Get(), glm::vec3(0.0f, 0.0f, 100.0f) * ForceScale());
    SoundEngine::PlaySound("LVL4_pullbaropengrille");
    if (DragRotator* door = cageDoor.Get()) {
        // The door is left slightly ajar: with a maxAngle of 120 the target would be 12. The
        // target is set before the door is enabled for dragging.
        door->targetAngle = 0.1f * door->maxAngle;
        door->Enable(true);
    }
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::METAL_PIN2_REMOVED);
}

void CageView::OpenDoor() {
    // The event handler does not check doorOpen, so repeated snaps at position 1 are stopped here.
    if (doorOpen) return;
    doorOpen = true;
    if (DragRotator* door = cageDoor.Get()) door->Enable(false, true);
    for (Touchable* t : {handle.Get(), scrollPickup.Get(), gemPickup.Get()})
        if (t) t->Enable(true);
    SoundEngine::PlaySound("LVL4_grillesqueak");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::METAL_BARS_DOOR_OPEN);
}

// ---- registration ------------------------------------------------------------------------

void RegisterCageView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // EnableBigPin is registered as an operation under the same name that InvokeNamed uses for it.
    registry.Register<CageView>("CageView")
        .Inherit("View")
        .Field("keyTargetId", &CageView::keyTargetId)
        .Field("keyId", &CageView::keyId)
        .Field("bottomPinId", &CageView::bottomPinId)
        .Field("bigPinId", &CageView::bigPinId)
        .Field("cageDoorId", &CageView::cageDoorId)
        .Field("bottomPinThreshold", &CageView::bottomPinThreshold)
        .Field("bigPinThreshold", &CageView::bigPinThreshold)
        .Field("keyInX", &CageView::keyInX)
        .Field("usedKey", &CageView::usedKey)
        .Field("handle", &CageView::handle)
        .Field("scrollPickup", &CageView::scrollPickup)
        .Field("gemPickup", &CageView::gemPickup)
        .Field("bottomPin", &CageView::bottomPin)
        .Field("bigPin", &CageView::bigPin)
        .Field("cageDoor", &CageView::cageDoor)
        .Field("lockLeftPin", &CageView::lockLeftPin)
        .Field("lockRightPin", &CageView::lockRightPin)
        .Field("topLock", &CageView::topLock)
        .Field("bottomPinRigidbody", &CageView::bottomPinRigidbody)
        .Field("bigPinRigidbody", &CageView::bigPinRigidbody)
        .Operation("EnableBigPin", &CageView::EnableBigPin);
}

}  // namespace game
