/*
 * Drives a chain of steps in which a component event, a finished tween or a timed call starts the
 * next one. ReceiveComponentEvent turns events from the handle, wheel, tub and drop targets into
 * steps, and HandleInventoryEvent switches a drop target on while its fitting item is selected.
 * Flags keep the main steps from running twice, and slotBusy keeps the core and the liquid from
 * going in at the same time. Both insertions end in MeltCore, which acts for whichever comes
 * second. From RaiseTub on, timed calls alone carry the sequence to the fall of the lock.
 */
#include "levels/level04/DoorLockView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Dissolve.h"
#include "engine/render/MeshDistortion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

// The handle's Rotator, the wheel, the tub and both drop targets are turned off here and come on
// as the sequence reaches them, so no step can be played ahead of its turn.
void DoorLockView::Init() {
    View::Init();
    inventoryEvents = EventManager::OnInventoryEvent.Subscribe(this, &DoorLockView::HandleInventoryEvent);
    if (engine::GameObject* part = handlePart.Get()) {
        // The authored place has to be read before InsertHandle moves the part, because it is the
        // end point of that slide.
        handleRest = part->transform().localPosition();
        part->SetActive(false);
    }
    if (engine::MeshDistortion* melt = meltEffect.Get()) melt->SetActive(false);
    // Emptied first so that a repeated Init doesn't list the same parts twice.
    dissolveMaterials.clear();
    for (const auto& p : partsToDissolve)
        if (engine::GameObject* part = p.Get()) {
            // A part without a Dissolve component is given one, so DissolveElements can drive them
            // all through one list.
            engine::Dissolve* d = part->GetComponent<engine::Dissolve>();
            if (!d) d = part->AddComponent<engine::Dissolve>();
            dissolveMaterials.emplace_back(d);
        }
    // The corroded pieces stay hidden until MeltDoor shows them.
    for (const auto& c : corrodedElements)
        if (engine::GameObject* part = c.Get()) part->SetActive(false);
    if (engine::Collider* cover = entireCoverCollider.Get()) cover->SetEnabled(false);
    if (Rotator* r = handle.Get()) r->Enable(false);
    if (Rotator* r = wheel.Get()) r->Enable(false);
    if (DragRotator* r = slot.Get()) r->Enable(false);
    if (Touchable* t = coreTarget.Get()) t->Enable(false);
    if (Touchable* t = liquidTarget.Get()) t->Enable(false);
}

// One tween feeds every listed part, so they dissolve in step over 2 seconds. InQuad starts
// slowly: after 1 second the amount is 0.5 * 0.5 = 0.25. The callback looks the view and each part
// up again on every step, so one that has gone is skipped.
void DoorLockView::DissolveElements() {
    engine::Ref<DoorLockView> self(this);
    engine::Tween::Value(this, 0.0f, 1.0f, 2.0f, [self](float v) {
        if (DoorLockView* view = self.Get())
            for (const auto& d : view->dissolveMaterials)
                if (engine::Dissolve* dissolve = d.Get()) dissolve->SetAmount(v);
    }).SetEase(engine::Ease::InQuad);
}

// Snap position 1 is the lowered tub and 0 the raised one. Without a tub the answer is false,
// which also keeps both drop targets from being switched on.
bool DoorLockView::TubDown() const {
    const DragRotator* tub = slot.Get();
    return tub && tub->snapPosition == 1;
}

void DoorLockView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    // This check must stay first: a null component would compare equal to an unset reference
    // below, and the wheel branch would then use a null pointer.
    if (!component) return;
    // The handle target is matched by its id, the other parts by pointer. Its event type isn't
    // looked at; InsertHandle's own flag absorbs repeats.
    if (component->componentId == handleTargetId) {
        InsertHandle();
    } else if (component == handle.Get() && evt == ComponentEventType::Snap &&
               handle.Get()->snapPosition == 1) {
        ReleaseLever();
    } else if (component == wheel.Get()) {
        Rotator* w = wheel.Get();
        // The turn counts once less than wheelThreshold is left. With the default 220 and a
        // maxAngle of 720, a target of 510 leaves 210 and passes, while 500 leaves exactly 220 and
        // doesn't. The isEnabled test ignores events from a wheel that hasn't been freed yet.
        if (w->isEnabled && !wheelTurned && std::fabs(w->maxAngle - w->targetAngle) < wheelThreshold) {
            wheelTurned = true;
            w->Enable(false, true);
            // The target goes to the end of its range, whatever angle the player had reached.
            w->targetAngle = w->maxAngle;
            SoundEngine::PlaySound("LVL4_pulllatchfail");
            content::InvokeNamed(*this, "OpenLock", 0.7f, &DoorLockView::OpenLock);
        }
    } else if (component == coreTarget.Get()) {
        InsertCore();
    } else if (component == liquidTarget.Get()) {
        InsertLiquid();
    } else if (component == slot.Get() && evt == ComponentEventType::Snap) {
        const int s = slot.Get()->snapPosition;
        // What a snap means depends on progress. Down counts only before the melt and up only
        // after it, so raising an unfinished tub does nothing. MeltCore sets coreMelted only when
        // both other flags are already true.
        if (s == 0 && liquidPoured && corePlaced && coreMelted)
            RaiseTub();
        else if (s == 1 && !coreMelted)
            LowerTub();
    }
}

// The part appears at handleStartX and slides along x alone, since y and z are taken from its rest
// position.
void DoorLockView::InsertHandle() {
    if (handleInserted) return;
    handleInserted = true;
    engine::GameObject* part = handlePart.Get();
    if (!part) return;
    part->SetActive(true);
    part->transform().SetLocalPosition({handleStartX, handleRest.y, handleRest.z});
    engine::Ref<DoorLockView> self(this);
    // The handle can be turned only when the slide has ended, so the player's rotation never
    // competes with the tween.
    engine::Tween::MoveLocal(part, handleRest, 0.6f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (DoorLockView* v = self.Get())
            if (Rotator* r = v->handle.Get()) r->Enable(true);
    });
    SoundEngine::PlaySound("LVL4_inserthandle");
}

// The two locks swing 30 degrees in opposite directions for 0.6 s. The lever starts at 0.4 s,
// while they are still moving, and takes 1 s, so the wheel is freed 1.4 s after the handle snaps.
void DoorLockView::ReleaseLever() {
    if (leverReleased) return;
    leverReleased = true;
    if (Rotator* r = handle.Get()) r->Enable(false, true);
    if (engine::GameObject* l = rightLeverLock.Get())
        engine::Tween::RotateAround(l, {0.0f, 0.0f, 1.0f}, -30.0f, 0.6f).SetEase(engine::Ease::OutBack);
    if (engine::GameObject* l = leftLeverLock.Get())
        engine::Tween::RotateAround(l, {0.0f, 0.0f, 1.0f}, 30.0f, 0.6f).SetEase(engine::Ease::OutBack);
    if (engine::GameObject* l = lever.Get()) {
        engine::Ref<DoorLockView> self(this);
        engine::Tween::RotateAround(l, {0.0f, 1.0f, 0.0f}, -90.0f, 1.0f)
            .SetDelay(0.4f)
            .SetEase(engine::Ease::OutBounce)
            .OnComplete([self] {
                if (DoorLockView* v = self.Get()) v->EnableWheel();
            });
    } else {
        // With no lever there is no tween to report back, so the wheel is freed at once and the
        // sequence can go on.
        EnableWheel();
    }
    SoundEngine::PlaySound("LVL4_releaselever");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MAIN_DOOR_HANDLE_RELEASED);
}

void DoorLockView::EnableWheel() {
    if (Rotator* w = wheel.Get()) w->Enable(true);
}

// Runs 0.7 s after the wheel is accepted. The tub can be dragged 0.6 s later, long before the
// hatch ends its 3 s swing. OutBack carries the hatch a little past -100 degrees before it settles
// there.
void DoorLockView::OpenLock() {
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id, false);
    if (engine::GameObject* hatch = lockDoor.Get())
        engine::Tween::RotateAround(hatch, {0.0f, 0.0f, 1.0f}, -100.0f, 3.0f).SetEase(engine::Ease::OutBack);
    content::InvokeNamed(*this, "EnableSlot", 0.6f, &DoorLockView::EnableSlot);
    SoundEngine::PlaySound("LVL4_openhatch");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MAIN_DOOR_HANDLE_ROTATED);
}

void DoorLockView::EnableSlot() {
    if (DragRotator* tub = slot.Get()) tub->Enable(true);
}

// Locks the tub in its lower position. It stays locked while the ingredients go in, and MeltCore
// is what gives it back to the player. The targets only get their hints here; they still need a
// selected item to be enabled.
void DoorLockView::LowerTub() {
    if (tubLowered) return;
    tubLowered = true;
    if (Touchable* t = coreTarget.Get()) t->hintEnabled = true;
    if (Touchable* t = liquidTarget.Get()) t->hintEnabled = true;
    if (DragRotator* tub = slot.Get()) tub->Enable(false, true);
    SoundEngine::PlaySound("LVL4_pullbucketdown");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MELTING_TUB_LOWERED);
}

void DoorLockView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    if (type == EventManager::InventoryEventType::Select) {
        // A target opens only when the tub is down, LowerTub has run and no insertion is playing.
        // Selecting an item at another time leaves the tub and the targets as they are.
        if (!item || !TubDown() || slotBusy || !tubLowered) return;
        // The tub's own collider would take the drop meant for the part going into it.
        if (item->type == pinchStoneItem && !corePlaced) {
            if (DragRotator* tub = slot.Get()) tub->Activate(false);
            if (Touchable* t = coreTarget.Get()) t->Enable(true);
        } else if (item->type == handleLiquidItem && !liquidPoured) {
            if (DragRotator* tub = slot.Get()) tub->Activate(false);
            if (Touchable* t = liquidTarget.Get()) t->Enable(true);
        }
    } else if (type == EventManager::InventoryEventType::Drop) {
        // Undoes the selection whichever item was dropped, so the item pointer isn't needed here.
        // The tub is made active again only while this view is open.
        if (DragRotator* tub = slot.Get()) tub->Activate(isOpened);
        if (Touchable* t = coreTarget.Get()) t->Enable(false);
        if (Touchable* t = liquidTarget.Get()) t->Enable(false);
    }
}

// The pliers move from 0.15 s to 0.95 s and the jaws turn from 0.8 s to 1.3 s. The core leaves
// them at 0.9 s and reaches the tub at 1.4 s, when CoreIn ends the step. These times depend on
// each other, so changing one means checking the rest.
void DoorLockView::InsertCore() {
    if (corePlaced || slotBusy) return;
    if (DragRotator* tub = slot.Get()) tub->Enable(false, true);
    // Held until CoreIn, so neither InsertLiquid nor a new selection can break into the animation.
    slotBusy = true;
    if (engine::GameObject* pliers = usedCorePinch.Get()) {
        pliers->SetActive(true);
        engine::Tween::MoveLocal(pliers, pinchInPosition, 0.8f)
            .SetDelay(0.15f)
            .SetEase(engine::Ease::OutCubic);
    }
    for (engine::GameObject* jaw : {pinchLeft.Get(), pinchRight.Get()})
        if (jaw)
            engine::Tween::RotateAround(jaw, {0.0f, 0.0f, 1.0f}, -7.0f, 0.5f)
                .SetDelay(0.8f)
                .SetEase(engine::Ease::OutCubic);
    content::InvokeNamed(*this, "CoreIntoTub", 0.9f, &DoorLockView::CoreIntoTub);
    // With liquid already in the tub the core's own drop is heard. Otherwise the pliers' sound
    // plays and is stopped at 0.8 s, just before the core leaves them.
    if (liquidPoured) {
        SoundEngine::PlaySound("LVL4_insertreactorcore");
    } else {
        SoundEngine::PlaySound("LVL4_insertpliers");
        content::InvokeNamed(*this, "StopInsertSound", 0.8f, &DoorLockView::StopInsertSound);
    }
}

// Only the pliers' sound is cut short; the core's drop into the liquid plays out.
void DoorLockView::StopInsertSound() { SoundEngine::StopSound("LVL4_insertpliers"); }

void DoorLockView::CoreIntoTub() {
    engine::GameObject* c = core.Get();
    DragRotator* tub = slot.Get();
    // With the core or the tub absent there is nothing to animate, but CoreIn must still run: it
    // clears slotBusy, without which the liquid could never be added.
    if (!c || !tub) {
        CoreIn();
        return;
    }
    // The new parent comes first because coreInTubPosition is given in the tub's space. From here
    // on the core also moves with the tub.
    c->transform().SetParent(&tub->transform(), true);
    engine::Ref<DoorLockView> self(this);
    engine::Tween::MoveLocal(c, coreInTubPosition, 0.5f).SetEase(engine::Ease::OutExpo).OnComplete([self] {
        if (DoorLockView* v = self.Get()) v->CoreIn();
    });
}

// slotBusy is released before MeltCore so the tub is free for the liquid if that is still to come.
void DoorLockView::CoreIn() {
    if (engine::GameObject* pliers = usedCorePinch.Get()) pliers->SetActive(false);
    corePlaced = true;
    slotBusy = false;
    MeltCore();
}

// The cuvette tilts from 0.15 s to 2.65 s and the stream runs from 0.15 s to 2.35 s. The liquid
// levels change from 0.5 s to 3 s, so they are still settling when LiquidIn marks the step as done
// at 2.65 s.
void DoorLockView::InsertLiquid() {
    if (liquidPoured || slotBusy) return;
    if (Level* l = level.Get()) l->Lock(true, 4.0f);
    if (DragRotator* tub = slot.Get()) tub->Enable(false, true);
    slotBusy = true;
    engine::Ref<DoorLockView> self(this);
    if (engine::GameObject* cuvette = usedCuvette.Get()) {
        cuvette->SetActive(true);
        engine::Tween::RotateAround(cuvette, {0.0f, 1.0f, 0.0f}, -60.0f, 2.5f)
            .SetDelay(0.15f)
            .OnComplete([self] {
                if (DoorLockView* v = self.Get()) v->LiquidIn();
            });
    } else {
        // The same moment as the end of the cuvette's tween, 0.15 + 2.5 s, so the sequence keeps
        // its timing without a cuvette.
        content::InvokeNamed(*this, "LiquidIn", 2.65f, &DoorLockView::LiquidIn);
    }
    content::InvokeNamed(*this, "StartPour", 0.15f, &DoorLockView::StartPour);
    content::InvokeNamed(*this, "StopPour", 2.35f, &DoorLockView::StopPour);
    if (engine::GameObject* body = liquidDoor.Get()) {
        body->SetActive(true);
        engine::Tween::ScaleLocal(body, liquidFullScale, 2.5f).SetDelay(0.5f);
        engine::Tween::MoveLocalZ(body, liquidFullZ, 2.5f).SetDelay(0.5f);
    }
    if (engine::ParticleSystem* pour = pouringEffect.Get())
        engine::Tween::MoveLocalY(&pour->gameObject(), pourEffectY, 2.5f).SetDelay(0.5f);
    // The liquid in the cuvette shrinks with the same delay and length as the liquid in the tub
    // grows, so one seems to flow into the other.
    if (engine::GameObject* inside = liquidCuvette.Get()) {
        engine::Tween::ScaleLocal(inside, cuvetteLiquidEmptyScale, 2.5f).SetDelay(0.5f);
        engine::Tween::MoveLocal(inside, cuvetteLiquidEmptyPosition, 2.5f).SetDelay(0.5f);
    }
    SoundEngine::PlaySound("LVL4_cuvettepourbucket");
}

void DoorLockView::StartPour() {
    if (engine::ParticleSystem* pour = pouringEffect.Get()) pour->Play();
}

void DoorLockView::StopPour() {
    if (engine::ParticleSystem* pour = pouringEffect.Get()) pour->Stop();
}

void DoorLockView::LiquidIn() {
    // The levels need another 0.35 s at this point, so the 1 s delay lets them finish before the
    // cuvette goes.
    content::DestroyLater(usedCuvette.Get(), 1.0f);
    liquidPoured = true;
    slotBusy = false;
    MeltCore();
}

// CoreIn and LiquidIn both call this, and the first call returns because the other ingredient is
// absent. If the core goes in first, corePlaced is true but liquidPoured is false; the call from
// LiquidIn then finds both set and melts the core.
void DoorLockView::MeltCore() {
    if (coreMelted || !corePlaced || !liquidPoured) return;
    coreMelted = true;
    if (engine::GameObject* c = core.Get()) {
        // Only z shrinks, to meltedCoreScaleZ; x and y keep their current values, so the core
        // flattens.
        const glm::vec3 s = c->transform().localScale();
        engine::Tween::ScaleLocal(c, {s.x, s.y, meltedCoreScaleZ}, 1.0f).SetDelay(0.3f);
    }
    if (engine::ParticleSystem* smoke = coreSmoke.Get()) smoke->Play();
    // Unlocks the tub so it can be pushed up; its snap at position 0 now leads to RaiseTub.
    if (DragRotator* tub = slot.Get()) tub->Enable(true);
    SoundEngine::PlaySound("LVL4_toxic_sizzleidle_lp", 0.75f);
}

// Closes what was opened: the lever turns back by the 90 degrees of ReleaseLever and the hatch by
// the 100 of OpenLock. The hatch takes 1.2 s, so it is shut when MeltDoor starts at 1.5 s.
void DoorLockView::RaiseTub() {
    if (tubRaised) return;
    tubRaised = true;
    if (DragRotator* tub = slot.Get()) tub->Enable(false, true);
    OnAction();
    if (engine::GameObject* l = lever.Get())
        engine::Tween::RotateAround(l, {0.0f, 1.0f, 0.0f}, 90.0f, 0.6f).SetEase(engine::Ease::InCubic);
    if (engine::GameObject* hatch = lockDoor.Get())
        engine::Tween::RotateAround(hatch, {0.0f, 0.0f, 1.0f}, 100.0f, 1.2f).SetEase(engine::Ease::InCubic);
    SoundEngine::PlaySound("LVL4_closebucketcloselid");
    SoundEngine::FadeSound("LVL4_toxic_sizzleidle_lp", 0.0f, 1.0f);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MELTING_TUB_LIFTED);
    content::InvokeNamed(*this, "MeltDoor", 1.5f, &DoorLockView::MeltDoor);
}

// The corroded pieces appear at once and the parts they replace go 1 s later, so no gap shows
// between them. The lock falls 5 s after this call, and the camera shakes at 5.6 s.
void DoorLockView::MeltDoor() {
    if (engine::MeshDistortion* melt = meltEffect.Get()) melt->SetActive(true);
    for (const auto& c : corrodedElements)
        if (engine::GameObject* part = c.Get()) part->SetActive(true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::DOOR_LOCK_MELTED);
    SoundEngine::PlaySound("LVL4_toxic_sizzlereaction_lp");
    content::InvokeNamed(*this, "HideMeltedParts", 1.0f, &DoorLockView::HideMeltedParts);
    content::InvokeNamed(*this, "DropLock", 5.0f, &DoorLockView::DropLock);
}

void DoorLockView::HideMeltedParts() {
    if (engine::ParticleSystem* smoke = coreSmoke.Get()) smoke->Stop();
    for (const auto& p : partsToHide)
        if (engine::GameObject* part = p.Get()) part->SetActive(false);
}

// Hands the lock over to physics, using its own Rigidbody or adding one if it has none.
void DoorLockView::DropLock() {
    if (engine::MeshDistortion* melt = meltEffect.Get()) melt->SetActive(false);
    if (engine::Collider* cover = entireCoverCollider.Get()) cover->SetEnabled(true);
    if (engine::GameObject* body = metalLock.Get()) {
        engine::Rigidbody* rb = body->GetComponent<engine::Rigidbody>();
        if (!rb) rb = body->AddComponent<engine::Rigidbody>();
        // The body must stop being kinematic before the force and torque below, since a kinematic
        // body doesn't respond to them.
        rb->isKinematic = false;
        rb->WakeUp();
        lockRigidbody = engine::Ref<engine::Rigidbody>(rb);
        // In AR the throw is scaled by ARImpulseScale; the torque is the same in both modes.
        const float scale = arMode ? content::ARImpulseScale() : 1.0f;
        rb->AddRelativeForce(throwDirection * scale);
        rb->AddRelativeTorque({20.0f, 0.0f, 10.0f});
    }
    SoundEngine::PlaySound("LVL4_lidfall");
    SoundEngine::FadeSound("LVL4_toxic_sizzlereaction_lp", 0.0f, 1.0f);
    content::InvokeNamed(*this, "ShakeCamera", 0.6f, &DoorLockView::ShakeCamera);
}

void DoorLockView::ShakeCamera() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterDoorLockView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The strings are the names under which scene data and operations are looked up, so a member
    // can be renamed freely but its string can't. Run-time flags such as corePlaced are left out,
    // as play alone sets them.
    registry.Register<DoorLockView>("DoorLockView")
        .Inherit("View")
        .Field("handleTargetId", &DoorLockView::handleTargetId)
        .Field("handlePart", &DoorLockView::handlePart)
        .Field("handle", &DoorLockView::handle)
        .Field("leftLeverLock", &DoorLockView::leftLeverLock)
        .Field("rightLeverLock", &DoorLockView::rightLeverLock)
        .Field("lever", &DoorLockView::lever)
        .Field("wheel", &DoorLockView::wheel)
        .Field("wheelThreshold", &DoorLockView::wheelThreshold)
        .Field("lockDoor", &DoorLockView::lockDoor)
        .Field("slot", &DoorLockView::slot)
        .Field("coreTarget", &DoorLockView::coreTarget)
        .Field("liquidTarget", &DoorLockView::liquidTarget)
        .Field("pinchStoneItem", &DoorLockView::pinchStoneItem)
        .Field("handleLiquidItem", &DoorLockView::handleLiquidItem)
        .Field("usedCorePinch", &DoorLockView::usedCorePinch)
        .Field("pinchLeft", &DoorLockView::pinchLeft)
        .Field("pinchRight", &DoorLockView::pinchRight)
        .Field("core", &DoorLockView::core)
        .Field("usedCuvette", &DoorLockView::usedCuvette)
        .Field("liquidCuvette", &DoorLockView::liquidCuvette)
        .Field("liquidDoor", &DoorLockView::liquidDoor)
        .Field("pouringEffect", &DoorLockView::pouringEffect)
        .Field("coreSmoke", &DoorLockView::coreSmoke)
        .Field("corrodedElements", &DoorLockView::corrodedElements)
        .Field("partsToHide", &DoorLockView::partsToHide)
        .Field("partsToDissolve", &DoorLockView::partsToDissolve)
        .Field("metalLock", &DoorLockView::metalLock)
        .Field("throwDirection", &DoorLockView::throwDirection)
        .Field("entireCoverCollider", &DoorLockView::entireCoverCollider)
        .Field("meltEffect", &DoorLockView::meltEffect)
        .Field("handleStartX", &DoorLockView::handleStartX)
        .Field("pinchInPosition", &DoorLockView::pinchInPosition)
        .Field("coreInTubPosition", &DoorLockView::coreInTubPosition)
        .Field("liquidFullScale", &DoorLockView::liquidFullScale)
        .Field("liquidFullZ", &DoorLockView::liquidFullZ)
        .Field("pourEffectY", &DoorLockView::pourEffectY)
        .Field("cuvetteLiquidEmptyScale", &DoorLockView::cuvetteLiquidEmptyScale)
        .Field("cuvetteLiquidEmptyPosition", &DoorLockView::cuvetteLiquidEmptyPosition)
        .Field("meltedCoreScaleZ", &DoorLockView::meltedCoreScaleZ)
        .Operation("DissolveElements", &DoorLockView::DissolveElements)
        .Operation("EnableWheel", &DoorLockView::EnableWheel)
        .Operation("OpenLock", &DoorLockView::OpenLock)
        .Operation("EnableSlot", &DoorLockView::EnableSlot)
        .Operation("StartPour", &DoorLockView::StartPour)
        .Operation("StopPour", &DoorLockView::StopPour)
        .Operation("StopInsertSound", &DoorLockView::StopInsertSound)
        .Operation("CoreIntoTub", &DoorLockView::CoreIntoTub)
        .Operation("MeltDoor", &DoorLockView::MeltDoor)
        .Operation("HideMeltedParts", &DoorLockView::HideMeltedParts)
        .Operation("DropLock", &DoorLockView::DropLock)
        .Operation("ShakeCamera", &DoorLockView::ShakeCamera);
}

}  // namespace game
