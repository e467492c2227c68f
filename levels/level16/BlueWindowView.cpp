/*
 * Runs a chain of steps in which each one unlocks the next: the hook releases the lid, the doll
 * and the winding key are placed, and winding the key moves the doll's limbs. Touch and rotation
 * events arrive in ReceiveComponentEvent, while milestones such as Unhooked, LidOpened and
 * DollWound are registered operations guarded by one-time flags. The chain ends when the doll
 * reaches its saved place and the view reports its action.
 */
#include "levels/level16/BlueWindowView.h"

#include <cmath>

#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/ItemPlacement.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level16/DollBodyPart.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void BlueWindowView::OnLoaded() {
    if (const Rotator* r = hookRot.Get()) content::CheckLimit(*this, "hookRot.minAngle", r->minAngle);
    if (const DragRotator* r = doorRot.Get()) content::CheckLimit(*this, "doorRot.minAngle", r->minAngle);
    if (const Rotator* r = keyRot.Get()) content::CheckLimit(*this, "keyRot.minAngle", r->minAngle);
}

void BlueWindowView::Init() {
    View::Init();
    // The hook is left out of this list because it is the first thing the player works. PopDoor
    // enables the lid later and OnKeyPlaced the key's rotator.
    if (Rotator* r = keyRot.Get()) r->Enable(false, true);
    if (Touchable* t = dollTarget.Get()) t->Enable(false, true);
    if (DragRotator* r = doorRot.Get()) r->Enable(false, true);
    if (Touchable* t = windingKeyTarget.Get()) t->Enable(false, true);
    if (engine::GameObject* d = doll.Get()) {
        // OnDollExpanded brings the doll back to this authored place, so it is saved before
        // anything moves it.
        dollEndPos = d->transform().localPosition();
        d->SetActive(false);
    }
    if (engine::GameObject* key = windingKey.Get()) key->SetActive(false);
}

void BlueWindowView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    // Unset Refs give null too, so a null component would match one of them below.
    if (!component) return;
    // Once hookOpen is set this branch is skipped, so an opened hook is no longer sent back to
    // maxAngle, its rest angle.
    if (component == hookRot.Get() && !hookOpen) {
        if (evt == ComponentEventType::Stop || evt == ComponentEventType::Finish) {
            // A half-turned hook springs back when let go. A slow turn ends as a tap, and the
            // tap's wobble writes the target back where the hand left it; the hook comes to
            // rest there, so the spring-back is given again then.
            Rotator* hook = hookRot.Get();
            if (hook && !hook->dragging) hook->targetAngle = hook->maxAngle;
        }
        return;
    }
    if (component == dollTarget.Get())
        PlaceDoll();
    else if (component == windingKeyTarget.Get())
        PlaceKey();
    else if (component == keyRot.Get() && keyPlaced)
        OnKeyUpdate();
}

// The flag is set first, so repeated calls do nothing and the spring-back in ReceiveComponentEvent
// ends. The lid pops 0.35 s later.
void BlueWindowView::Unhooked() {
    if (hookOpen) return;
    hookOpen = true;
    if (Level* l = level.Get()) l->OpenView(id, 0.25f);
    content::InvokeNamed(*this, "PopDoor", 0.35f, &BlueWindowView::PopDoor);
}

void BlueWindowView::PopDoor() {
    DragRotator* lid = doorRot.Get();
    if (!lid) return;
    lid->Enable(true);
    // The lid springs a little ajar.
    lid->targetAngle = lid->minAngle * 0.1f;
}

void BlueWindowView::LidOpened() {
    if (doorOpen) return;
    doorOpen = true;
    // The closer pose; reopening the view flies the camera there.
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id, 0.5f);
}

void BlueWindowView::PlaceDoll() {
    if (ItemPlacement* placement = dollPlacement.Get()) placement->Place();
}

void BlueWindowView::PlaceKey() {
    engine::GameObject* key = windingKey.Get();
    if (!key) return;
    // The resting place has to be read before the key is moved to x = 1.0. Height and depth are
    // kept, so the key slides in along x alone.
    const glm::vec3 home = key->transform().localPosition();
    key->transform().SetLocalPosition({1.0f, home.y, home.z});
    key->SetActive(true);
    engine::Tween::MoveLocal(key, home, MoveTime).SetEase(engine::Ease::InQuad);
    engine::Ref<BlueWindowView> self(this);
    // The full turn leaves the key facing as before. The next step hangs on this turn, which ends
    // 0.2 + 0.75 = 0.95 s after the start, and not on the slide.
    engine::Tween::RotateAround(key, {1.0f, 0.0f, 0.0f}, -360.0f, 0.75f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            if (BlueWindowView* view = self.Get()) view->OnKeyPlaced();
        });
    SoundEngine::PlaySound("LVL16_insertwindingkey");
}

void BlueWindowView::OnKeyPlaced() {
    if (Level* l = level.Get()) l->Shake(0.35f, 0.2f, true);
    // Set before the rotator is enabled, because ReceiveComponentEvent drops its events until
    // keyPlaced is true.
    keyPlaced = true;
    if (Rotator* r = keyRot.Get()) r->Enable(true);
}

void BlueWindowView::OnKeyUpdate() {
    Rotator* r = keyRot.Get();
    if (!r) return;
    // The limbs share one progress value: with a limit of -720, an angle of -180 gives 0.25. A
    // zero limit gives 0.
    const float progress = content::SafeRatio(r->currentAngle, r->minAngle);
    for (const auto& part : bodyParts)
        if (DollBodyPart* limb = part.Get()) limb->UpdateRot(progress);
    UpdateRotSound();
}

// Winding may be reported more than once; the flag lets the doll set off only the first time.
void BlueWindowView::DollWound() {
    if (dollExpanded) return;
    dollExpanded = true;
    OnDollExpanded();
}

void BlueWindowView::OnDollExpanded() {
    engine::GameObject* d = doll.Get();
    if (!d) return;
    engine::Ref<BlueWindowView> self(this);
    // The view's action is reported from this tween's end, after 0.25 s plus MoveTime, so without
    // a doll this path does not report it.
    engine::Tween::MoveLocal(d, dollEndPos, MoveTime)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            if (BlueWindowView* view = self.Get()) view->OnDoorActivated();
        });
    SoundEngine::PlaySound("LVL16_dollpositiontoform", 1.0f, 0.25f);
}

void BlueWindowView::OnDoorActivated() { OnAction(); }

void BlueWindowView::UpdateRotSound() {
    const Rotator* r = keyRot.Get();
    if (!r) return;
    const float gap = std::fabs(r->targetAngle - r->currentAngle);
    // Between 2 and 10 degrees nothing changes, so a gap hovering near one threshold does not
    // restart the sound. This runs only on key events, so the fade needs an event that arrives
    // with a gap below 2.
    if (gap >= 10.0f && !rotSoundIsPlaying) {
        SoundEngine::PlaySound(WindingSound);
        rotSoundIsPlaying = true;
    } else if (gap < 2.0f && rotSoundIsPlaying) {
        SoundEngine::FadeOutSound(WindingSound, 0.1f);
        rotSoundIsPlaying = false;
    }
}

// Sends the hook to rest whatever its state, without the dragging and hookOpen checks that the
// event handler makes.
void BlueWindowView::CheckHookState() {
    if (Rotator* hook = hookRot.Get()) hook->targetAngle = hook->maxAngle;
}

void BlueWindowView::StopCandleFire() {
    // The flame and its light are separate objects, so each has to be switched off.
    Utils::ActivateParticle(candleFire.Get(), false);
    if (engine::GameObject* light = candleLight.Get()) light->SetActive(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBlueWindowView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Only PopDoor is also scheduled by a timer here, under this same name. Run-time state such as
    // hookOpen and dollEndPos is not registered, since the code sets it itself.
    registry.Register<BlueWindowView>("BlueWindowView")
        .Inherit("View")
        .Field("hookRot", &BlueWindowView::hookRot)
        .Field("doorRot", &BlueWindowView::doorRot)
        .Field("dollTarget", &BlueWindowView::dollTarget)
        .Field("doll", &BlueWindowView::doll)
        .Field("dollPlacement", &BlueWindowView::dollPlacement)
        .Field("windingKeyTarget", &BlueWindowView::windingKeyTarget)
        .Field("windingKey", &BlueWindowView::windingKey)
        .Field("keyRot", &BlueWindowView::keyRot)
        .Field("bodyParts", &BlueWindowView::bodyParts)
        .Field("candleFire", &BlueWindowView::candleFire)
        .Field("candleLight", &BlueWindowView::candleLight)
        .Operation("PopDoor", &BlueWindowView::PopDoor)
        .Operation("CheckHookState", &BlueWindowView::CheckHookState)
        .Operation("StopCandleFire", &BlueWindowView::StopCandleFire)
        .Operation("DollWound", &BlueWindowView::DollWound)
        .Operation("Unhooked", &BlueWindowView::Unhooked)
        .Operation("LidOpened", &BlueWindowView::LidOpened);
}

}  // namespace game
