/*
 * Runs the crossbow as a cycle of load, aim, shoot and reload, driven mostly by named delayed
 * calls. Component events fit rings and pull the trigger; a shot schedules LoadArrows, which ends
 * in ArrowsLoaded, where the levers come back. A hit sets krakenHit, which stops the cycle and
 * starts the kraken's death sequence. Skipping replaces the player's part with timed calls that
 * aim, fire and, if needed, force the hit. The delays are tied to tween lengths, so changing one
 * means changing the other.
 */
#include "levels/level13/ArrowsControlsView.h"

#include <cmath>
#include <string>

#include "core/AchievementsManager.h"
#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level13/KrakenHitPoint.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void ArrowsControlsView::Init() {
    Puzzle::Init();
    EnableLevers(false, false);
    if (KrakenHitPoint* zone = hitPoint.Get()) zone->Init(this);
    // The sockets are shut until a fish wheel opens them.
    for (const auto& entry : diskTargets)
        if (Touchable* target = entry.Get()) target->Enable(false);
    // This list runs parallel to arrows, so an unset arrow still gets a zero entry to keep the
    // indexes aligned. It must be filled before any shot or load moves the arrows, since reloads
    // return them to these positions.
    arrowStartingPosition.clear();
    for (const auto& entry : arrows)
        arrowStartingPosition.push_back(entry.Get() ? entry->transform().localPosition() : glm::vec3(0.0f));
    if (slots.size() != diskTargets.size())
        engine::Log::Error(content::Where(*this, "slots") + " has " + std::to_string(slots.size()) +
                           " entries but diskTargets has " + std::to_string(diskTargets.size()) +
                           "; a socket is opened by its place in both lists");
}

// Sets both levers outright: passing false turns a lever off even if its ring is in place.
void ArrowsControlsView::EnableLevers(bool aim, bool trigger) {
    if (Rotator* r = rotateLever.Get()) r->Enable(aim);
    if (Slider* s = shootLever.Get()) s->Enable(trigger);
}

void ArrowsControlsView::OpenSlot(int slotId) {
    // The range check also makes the cast to size_t below valid, as a negative id would become a
    // huge index.
    if (slotId < 0 || slotId >= static_cast<int>(diskTargets.size())) {
        engine::Log::Warning(content::Where(*this, "diskTargets") + " has no socket " +
                             std::to_string(slotId));
        return;
    }
    if (Touchable* target = diskTargets[static_cast<size_t>(slotId)].Get()) target->Enable(true);
    // A socket without a matching cover still works; it just has nothing to turn. With a cover,
    // the half turn begins after 1.5 seconds and ends at 3.5.
    if (slotId < static_cast<int>(slots.size()))
        if (engine::GameObject* cover = slots[static_cast<size_t>(slotId)].Get())
            engine::Tween::RotateAround(cover, {0.0f, 0.0f, 1.0f}, 180.0f, 2.0f)
                .SetDelay(1.5f)
                .SetEase(engine::Ease::OutCubic);
    SoundEngine::PlaySound("LVL13_globusrotate", 1.0f, 1.5f);
}

void ArrowsControlsView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                               const Payload&) {
    // Unset references yield null too, so a null sender would otherwise be taken for the first
    // unset socket.
    if (!component) return;
    for (size_t i = 0; i < diskTargets.size(); ++i)
        if (component == diskTargets[i].Get()) {
            FitRing(static_cast<int>(i));
            return;
        }
    if (component == shootLever.Get()) {
        // Coming to rest at another snap position does not fire. ReturnTrigger puts snapPosition
        // back to 0 after a pull.
        if (evt == ComponentEventType::Snap && shootLever->snapPosition == 1) Shoot();
        return;
    }
    if (component == rotateLever.Get() && rotateLever->isEnabled) UpdateRotSound();
}

void ArrowsControlsView::FitRing(int slotId) {
    const Touchable* target = diskTargets[static_cast<size_t>(slotId)].Get();
    if (engine::GameObject* ring = target ? target->targetObject.Get() : nullptr)
        engine::Tween::MoveLocalX(ring, FittedRingX, 0.8f).SetDelay(0.15f).SetEase(engine::Ease::OutCubic);
    SoundEngine::PlaySound("LVL13_insertwoodenelement", 1.0f, 0.15f);
    // The ring waits 0.15 seconds and slides for 0.8, so 0.95 frees the lever just as it is
    // seated. Sockets other than 0 lead to the trigger.
    if (slotId == 0)
        content::InvokeNamed(*this, "EnableRotateControl", 0.95f, &ArrowsControlsView::EnableRotateControl);
    else
        content::InvokeNamed(*this, "EnableShootControl", 0.95f, &ArrowsControlsView::EnableShootControl);
}

void ArrowsControlsView::EnableRotateControl() {
    rotateRingPlaced = true;
    // During a reload just the flag is recorded; ArrowsLoaded reads it and turns the lever on
    // then. Before the first load nothing is pending, so the lever can be tried without arrows.
    if (!reloadPending)
        if (Rotator* r = rotateLever.Get()) r->Enable(true);
    UpdateSkip();
}

void ArrowsControlsView::EnableShootControl() {
    shootRingPlaced = true;
    if (!reloadPending)
        if (Slider* s = shootLever.Get()) s->Enable(true);
    UpdateSkip();
}

void ArrowsControlsView::UpdateSkip() {
    // The three conditions can come true in different orders, so this is called again after each
    // ring, and by the level. canSkip is never cleared here.
    if (arrowsInserted && rotateRingPlaced && shootRingPlaced) canSkip = true;
}

void ArrowsControlsView::ReturnTrigger() {
    if (Slider* s = shootLever.Get()) {
        s->progress = 0.0f;
        s->SetPositionFromProgress(false);
        s->snapPosition = 0;
    }
}

void ArrowsControlsView::Shoot() {
    // With an empty magazine the pull is undone and no reload is scheduled, so the levers stay as
    // they were.
    if (!arrowsInserted) {
        ReturnTrigger();
        SoundEngine::PlaySound("LVL13_halfwayopenkeg");
        return;
    }
    Fire();
    // Both levers stay off through the flight and the reload. ArrowsLoaded gives them back; after
    // a hit nothing does, because LoadArrows returns early.
    EnableLevers(false, false);
    SoundEngine::PlaySound("LVL13_shoot");
    reloadPending = true;
    content::InvokeNamed(*this, "LoadArrows", 1.5f, &ArrowsControlsView::LoadArrows);
}

// Does not check for loaded arrows itself. Shoot tests arrowsInserted first, and a skip is offered
// by UpdateSkip once the arrows are in.
void ArrowsControlsView::Fire() {
    const Level* l = level.Get();
    const float scale = l && l->gameMode == Game::GameMode::AR ? content::ARImpulseScale() : 1.0f;
    for (const auto& entry : arrows)
        if (engine::Rigidbody* arrow = entry.Get()) {
            // Loading left the arrows kinematic, and an impulse would not move them in that state.
            // The impulse is relative to the arrow, so the rotation set in Update decides where it
            // flies.
            arrow->isKinematic = false;
            arrow->WakeUp();
            arrow->AddRelativeForce(ShotImpulse * scale, engine::ForceMode::Impulse);
        }
}

void ArrowsControlsView::Update() {
    // Loading sets its own rotation, and after a hit the arrows must turn with the kraken's head,
    // so both states keep this from overwriting them.
    if (loadingArrows || krakenHit) return;
    const Rotator* r = rotateLever.Get();
    const float p = r ? r->currentProgress : 0.0f;
    // The first two arrows turn by equal and opposite angles: at progress 0.5 one gets 45 degrees
    // and the other -45, and at 0 they point the same way. Further arrows are not aimed.
    for (size_t i = 0; i < arrows.size() && i < 2; ++i)
        if (engine::Rigidbody* arrow = arrows[i].Get())
            arrow->transform().SetLocalRotation(
                engine::EulerToQuat(i == 0 ? p * 90.0f : p * -90.0f, 180.0f, 0.0f));
}

void ArrowsControlsView::LoadArrows() {
    // A reload scheduled by the shot that hit would otherwise pull the pinned arrows back out of
    // the kraken.
    if (krakenHit) return;
    loadingArrows = true;
    reloadPending = true;
    PlayParticles(false);
    EnableLevers(false, false);
    ReturnTrigger();
    if (Rotator* r = rotateLever.Get()) {
        // Zeroing the progress along with the target makes the aim start from the straight
        // position that the arrows are given below.
        r->targetAngle = 0.0f;
        r->currentProgress = 0.0f;
    }
    for (size_t i = 0; i < arrows.size(); ++i) {
        engine::Rigidbody* arrow = arrows[i].Get();
        if (!arrow) continue;
        // Physics must let go of the arrow and its leftover speed be cleared before it is placed,
        // or it would drift during the tween.
        arrow->isKinematic = true;
        arrow->SetVelocity(glm::vec3(0.0f));
        arrow->SetAngularVelocity(glm::vec3(0.0f));
        engine::GameObject* object = &arrow->gameObject();
        object->SetActive(true);
        // A tween left from an earlier load would fight the new one over the arrow's position.
        engine::Tween::Cancel(*object);
        object->transform().SetLocalPosition(i < arrowStartingPosition.size()
                                                 ? arrowStartingPosition[i]
                                                 : object->transform().localPosition());
        object->transform().SetLocalRotation(engine::EulerToQuat(0.0f, 180.0f, 0.0f));
        // The first load lifts the arrows to RaisedY and then drops them to LoadedY; later loads
        // move straight to LoadedY.
        if (firstLoad) {
            engine::Tween::MoveLocalY(object, RaisedY, 1.0f)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([object] {
                    engine::Tween::MoveLocalY(object, LoadedY, 0.5f)
                        .SetDelay(0.15f)
                        .SetEase(engine::Ease::OutBack);
                });
        } else {
            engine::Tween::MoveLocalY(object, LoadedY, 0.5f).SetEase(engine::Ease::OutBack);
            SoundEngine::PlaySound("LVL13_openarrowmagazine");
        }
    }
    // The delays sit just past the tweens. The first load takes 1.0 + 0.15 + 0.5 = 1.65 seconds,
    // so 1.655; a reload takes 0.5, so 0.505. Shorter values would unfreeze aiming while the
    // arrows still move.
    content::InvokeNamed(*this, "ArrowsLoaded", firstLoad ? 1.655f : 0.505f,
                         &ArrowsControlsView::ArrowsLoaded);
    // Cleared after the delay above is chosen, since that choice reads it too.
    firstLoad = false;
}

void ArrowsControlsView::ArrowsLoaded() {
    loadingArrows = false;
    reloadPending = false;
    // The ring flags, not the levers' earlier state, decide what comes back, so a ring fitted
    // during the load takes effect here.
    EnableLevers(rotateRingPlaced, shootRingPlaced);
    // Only loaded arrows make the levers worth a hint: before that a pulled trigger just
    // springs back, and a hint that keeps pointing at it would leave the player stuck.
    if (Rotator* r = rotateLever.Get()) r->hintEnabled = true;
    if (Slider* s = shootLever.Get()) s->hintEnabled = true;
    PlayParticles(true);
}

void ArrowsControlsView::PlayParticles(bool flag) {
    for (const auto& entry : arrowBubbles) Utils::ActivateParticle(entry.Get(), flag);
}

void ArrowsControlsView::UpdateRotSound() {
    const Rotator* r = rotateLever.Get();
    if (!r) return;
    const float d = std::fabs(r->progress - r->currentProgress);
    // Two thresholds keep the sound from stuttering: it starts when the lever lags its goal by
    // 0.03 and fades below 0.01. A lag of 0.02 leaves it as it is, playing or silent.
    if (d >= 0.03f && !rotSoundIsPlaying) {
        SoundEngine::StopSound("LVL9_safeknobrotate");
        SoundEngine::PlaySound("LVL9_safeknobrotate");
        rotSoundIsPlaying = true;
    } else if (d < 0.01f && rotSoundIsPlaying) {
        SoundEngine::FadeSound("LVL9_safeknobrotate", 0.0f, 0.065f);
        rotSoundIsPlaying = false;
    }
}

void ArrowsControlsView::KrakenHit() {
    if (krakenHit) return;
    // Set before anything else, so a second arrow striking the zone, a pending reload and the
    // skip's fallback all find the hit already counted.
    krakenHit = true;
    content::CancelNamed(*this, "EnsureKrakenHit");
    OnComplete();
    // The short delay lets the arrows fly on for a moment before they are frozen in place.
    content::InvokeNamed(*this, "StopArrows", 0.03f, &ArrowsControlsView::StopArrows);
    SoundEngine::PlaySound("LVL13_impactoctopus");
    AchievementsManager::UnlockAchievement(AchievementsManager::KRAKEN);
}

void ArrowsControlsView::StopArrows() {
    for (const auto& entry : krakenGears)
        if (IdleRotator* gear = entry.Get()) gear->StopIdle();
    engine::GameObject* head = krakenHead.Get();
    for (const auto& entry : arrows) {
        engine::Rigidbody* arrow = entry.Get();
        if (!arrow) continue;
        arrow->SetVelocity(glm::vec3(0.0f));
        arrow->SetAngularVelocity(glm::vec3(0.0f));
        // A pinned arrow must follow the kraken's animated head and not drop off it.
        arrow->isKinematic = true;
        // Passing true keeps the arrow where it struck in the world while its parent changes.
        if (head) arrow->transform().SetParent(&head->transform(), true);
    }
    // Both delays count from here: the feet die after 1 second and the body after 2.5.
    content::InvokeNamed(*this, "KillKraken", 1.0f, &ArrowsControlsView::KillKraken);
    content::InvokeNamed(*this, "DropKraken", 2.5f, &ArrowsControlsView::DropKraken);
}

void ArrowsControlsView::KillKraken() {
    if (engine::Animator* feet = krakenFeet.Get()) feet->SetTrigger("Die");
}

void ArrowsControlsView::DropKraken() {
    engine::Animator* body = kraken.Get();
    if (!body) return;
    body->SetTrigger("Die");
    // Leaves 5.2 seconds from the trigger before the body's object is destroyed.
    content::DestroyLater(&body->gameObject(), 5.2f);
}

void ArrowsControlsView::SkipPuzzle() {
    const bool skippedBefore = skipped;
    Puzzle::SkipPuzzle();
    // The base class decides whether the skip goes through. The rest runs just when skipped has
    // turned from false to true in this call, and not once the kraken is hit.
    if (!skipped || skippedBefore || krakenHit) return;
    EnableLevers(false, false);
    // A reload still running would free the levers again and keep the arrows from aiming.
    content::CancelNamed(*this, "LoadArrows");
    content::CancelNamed(*this, "ArrowsLoaded");
    // The cancelled ArrowsLoaded would have cleared this, and Update does not aim while it is set.
    loadingArrows = false;
    // Counted from the skip, the aim starts at 0.5 seconds, the trigger moves at 1.0, the shot
    // leaves at 1.25 and the fallback comes at 3.25.
    content::InvokeNamed(*this, "AutoAim", 0.5f, &ArrowsControlsView::AutoAim);
    content::InvokeNamed(*this, "AutoPullTrigger", 1.0f, &ArrowsControlsView::AutoPullTrigger);
    content::InvokeNamed(*this, "AutoShoot", 1.25f, &ArrowsControlsView::AutoShoot);
}

void ArrowsControlsView::AutoAim() {
    if (Rotator* r = rotateLever.Get()) {
        r->easing = 5.0f;
        r->targetAngle = AutoAimAngle;
    }
}

void ArrowsControlsView::AutoPullTrigger() {
    if (Slider* s = shootLever.Get()) {
        // This moves the lever for show; the shot itself comes from AutoShoot a quarter of a
        // second later.
        s->progress = 1.0f;
        s->SetPositionFromProgress(false);
    }
}

void ArrowsControlsView::AutoShoot() {
    Fire();
    // Fires without Shoot, so no reload is scheduled. A real hit within the two seconds cancels
    // this fallback.
    content::InvokeNamed(*this, "EnsureKrakenHit", SkipHitFallback, &ArrowsControlsView::EnsureKrakenHit);
}

void ArrowsControlsView::EnsureKrakenHit() {
    if (!krakenHit) KrakenHit();
}

// ---- registration ------------------------------------------------------------------------

void RegisterArrowsControlsView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The operation names are the same strings that the InvokeNamed and CancelNamed calls above
    // use, so a rename has to cover both.
    registry.Register<ArrowsControlsView>("ArrowsControlsView")
        .Inherit("Puzzle")
        .Field("slots", &ArrowsControlsView::slots)
        .Field("diskTargets", &ArrowsControlsView::diskTargets)
        .Field("shootLever", &ArrowsControlsView::shootLever)
        .Field("rotateLever", &ArrowsControlsView::rotateLever)
        .Field("arrows", &ArrowsControlsView::arrows)
        .Field("kraken", &ArrowsControlsView::kraken)
        .Field("krakenFeet", &ArrowsControlsView::krakenFeet)
        .Field("krakenHead", &ArrowsControlsView::krakenHead)
        .Field("krakenGears", &ArrowsControlsView::krakenGears)
        .Field("hitPoint", &ArrowsControlsView::hitPoint)
        .Field("arrowBubbles", &ArrowsControlsView::arrowBubbles)
        .Operation("EnableRotateControl", &ArrowsControlsView::EnableRotateControl)
        .Operation("EnableShootControl", &ArrowsControlsView::EnableShootControl)
        .Operation("LoadArrows", &ArrowsControlsView::LoadArrows)
        .Operation("ArrowsLoaded", &ArrowsControlsView::ArrowsLoaded)
        .Operation("StopArrows", &ArrowsControlsView::StopArrows)
        .Operation("KillKraken", &ArrowsControlsView::KillKraken)
        .Operation("DropKraken", &ArrowsControlsView::DropKraken)
        .Operation("AutoAim", &ArrowsControlsView::AutoAim)
        .Operation("AutoPullTrigger", &ArrowsControlsView::AutoPullTrigger)
        .Operation("AutoShoot", &ArrowsControlsView::AutoShoot)
        .Operation("EnsureKrakenHit", &ArrowsControlsView::EnsureKrakenHit);
}

}  // namespace game
