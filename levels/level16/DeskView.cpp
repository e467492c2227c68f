/*
 * Runs four separate sequences on the desk, driven by the events its components send. Init
 * switches off the pickups and both book covers, and each step then enables what follows it,
 * directly or after a short named delay. The drawer and cover handlers are called until their open
 * flag is set; past a threshold they set the flag, disable the control and send the part to its
 * end. The kettle lid and the inkwell are instead released as rigid bodies, pushed and later
 * destroyed.
 */
#include "levels/level16/DeskView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void DeskView::OnLoaded() {
    // The opening threshold and the final pose are both computed from minAngle. With a limit of 0
    // the threshold would be 0 too, and the slightest negative target would count as open.
    if (const DragRotator* r = coverRot.Get()) content::CheckLimit(*this, "coverRot.minAngle", r->minAngle);
    if (const DragRotator* r = coverRot2.Get()) content::CheckLimit(*this, "coverRot2.minAngle", r->minAngle);
    content::CheckTapKeepsTarget(*this, "bookTap", bookTap.Get(), "latch", latch.Get());
    content::CheckTapKeepsTarget(*this, "kettleCoverTap", kettleCoverTap.Get(), "kettleCover",
                                 kettleCover.Get());
    content::CheckTapKeepsTarget(*this, "inkwellTap", inkwellTap.Get(), "inkewll", inkewll.Get());
}

void DeskView::Init() {
    View::Init();
    // Each pickup stays off until the part covering it has been opened: the kettle lid, the drawer
    // or the second cover. A reference may be empty, hence the test.
    for (Touchable* t : {gemPickup.Get(), keyPickup.Get(), keyPickup2.Get()})
        if (t) t->Enable(false);
    // The first cover waits for the latch and the second for the first cover, which fixes the
    // order in which the book opens.
    for (DragRotator* r : {coverRot.Get(), coverRot2.Get()})
        if (r) r->Enable(false);
}

void DeskView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // Without this test a null component would equal the first reference that is unset and run
    // that part's handler.
    if (!component) return;
    // The event type is ignored, so whatever the slider or a cover sends leads to a threshold
    // check. Once the open flag is set the handler is no longer called, which keeps the sound and
    // the tracking event from repeating.
    if (component == drawerSlider.Get() && !drawerOpen)
        OnDrawerUpdate();
    else if (component == coverRot.Get() && !coverOpen)
        OnCoverUpdate();
    else if (component == coverRot2.Get() && !coverOpen2)
        OnCover2Update();
    else if (component == bookTap.Get())
        UnlatchBook();
    else if (component == kettleCoverTap.Get())
        ThrowKettleCover();
    else if (component == inkwellTap.Get())
        ThrowInkwell();
}

void DeskView::OnDrawerUpdate() {
    Slider* drawer = drawerSlider.Get();
    // A progress of exactly 0.6 still waits, and 0.61 opens the drawer. Because the comparison is
    // negated, a NaN progress also returns here.
    if (!drawer || !(drawer->currentProgress > DrawerShare)) return;
    drawerOpen = true;
    // The drawer slides fully out by itself.
    drawer->Enable(false, true);
    // Progress and target position are set together so that both describe the same end of the
    // slide.
    drawer->progress = 1.0f;
    drawer->targetPosition = drawer->endPosition;
    SoundEngine::PlaySound("LVL16_draweropen");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::BOOKSHELF_DRAWER_OPEN);
    // The key can be taken 0.1 s later. The string matches the operation registered for
    // EnablePickup at the end of the file.
    content::InvokeNamed(*this, "EnablePickup", 0.1f, &DeskView::EnablePickup);
}

void DeskView::EnablePickup() {
    if (Touchable* key = keyPickup.Get()) key->Enable(true);
}

// The latch moves to its new height in 0.1 s while it swings 90 degrees about x in 0.35 s. The
// cover can be pulled after 0.2 s, before the swing has ended, and that happens even when no latch
// object is set.
void DeskView::UnlatchBook() {
    if (engine::GameObject* clasp = latch.Get()) {
        engine::Tween::MoveLocalY(clasp, 2.16f, 0.1f).SetEase(engine::Ease::InQuad);
        engine::Tween::RotateAround(clasp, {1.0f, 0.0f, 0.0f}, 90.0f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    content::InvokeNamed(*this, "EnableCoverRot", 0.2f, &DeskView::EnableCoverRot);
    SoundEngine::PlaySound("LVL16_bookunbutton");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::BOOK_UNLATCHED);
}

void DeskView::EnableCoverRot() {
    if (DragRotator* cover = coverRot.Get()) cover->Enable(true);
}

void DeskView::OnCoverUpdate() {
    DragRotator* cover = coverRot.Get();
    // Covers open towards negative angles. With a minAngle of -120 the threshold is -60, so a
    // target of -50 waits and one of -61 opens the cover, after which the target is set to the
    // full -120.
    if (!cover || !(cover->targetAngle < cover->minAngle * CoverShare)) return;
    coverOpen = true;
    cover->Enable(false, true);
    cover->targetAngle = cover->minAngle;
    SoundEngine::PlaySound("LVL16_bookopen");
    // This is the only place that enables the second cover, so a page cannot be turned before the
    // book is open.
    if (DragRotator* second = coverRot2.Get()) second->Enable(true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::BOOK_COVER_OPEN);
}

// Works as OnCoverUpdate does, with the same CoverShare, but ends the chain by making the winding
// key available at once, with no delay.
void DeskView::OnCover2Update() {
    DragRotator* cover = coverRot2.Get();
    if (!cover || !(cover->targetAngle < cover->minAngle * CoverShare)) return;
    coverOpen2 = true;
    cover->Enable(false, true);
    cover->targetAngle = cover->minAngle;
    SoundEngine::PlaySound("LVL16_bookturnpage");
    if (Touchable* key = keyPickup2.Get()) key->Enable(true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::BOOK_COVER2_OPEN);
}

void DeskView::ThrowKettleCover() {
    const Level* l = level.Get();
    // In AR the force is scaled, while the torque is applied as authored.
    if (l && l->gameMode == Game::GameMode::AR) throwDirection2 *= content::ARImpulseScale();
    // If there is no body to push, the lid is not thrown, but the steps below still run, so the
    // gem does not depend on the physics.
    if (engine::Rigidbody* body = content::ReleaseBody(*this, "kettleCover", kettleCover.Get())) {
        body->AddForce(throwDirection2, engine::ForceMode::Impulse);
        body->AddTorque(torqueDirection2, engine::ForceMode::Impulse);
    }
    content::DestroyLater(kettleCover.Get(), ThrownLifetime);
    // The gem can be taken 0.15 s after the tap, long before the thrown lid is destroyed at 5 s.
    content::InvokeNamed(*this, "EnableGemPickup", 0.15f, &DeskView::EnableGemPickup);
    SoundEngine::PlaySound("LVL16_openkettlelid");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::KETTLE_COVER_REMOVED);
}

void DeskView::EnableGemPickup() {
    // Gone when an earlier play collected it: then there is nothing to enable.
    if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
    if (engine::ParticleSystem* sparkle = gemParticles.Get()) Utils::ActivateParticle(sparkle, true);
}

// Nothing waits for the inkwell: this sets no flag, enables no pickup and tracks no event. Force
// and torque are given in the body's own frame, so the throw turns with the inkwell, unlike the
// kettle lid's.
void DeskView::ThrowInkwell() {
    const Level* l = level.Get();
    if (l && l->gameMode == Game::GameMode::AR) throwDirection *= content::ARImpulseScale();
    if (engine::Rigidbody* body = content::ReleaseBody(*this, "inkewll", inkewll.Get())) {
        body->AddRelativeForce(throwDirection, engine::ForceMode::Impulse);
        body->AddRelativeTorque(torqueDirection, engine::ForceMode::Impulse);
    }
    content::DestroyLater(inkewll.Get(), ThrownLifetime);
    SoundEngine::PlaySound("LVL16_pushinkdown");
}

// ---- registration ------------------------------------------------------------------------

void RegisterDeskView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The registered strings are independent of the C++ names, so renaming a member does not
    // rename its field. The three operations are the delayed steps that InvokeNamed is given by
    // the same names.
    registry.Register<DeskView>("DeskView")
        .Inherit("View")
        .Field("drawerSlider", &DeskView::drawerSlider)
        .Field("keyPickup", &DeskView::keyPickup)
        .Field("bookTap", &DeskView::bookTap)
        .Field("latch", &DeskView::latch)
        .Field("coverRot", &DeskView::coverRot)
        .Field("coverRot2", &DeskView::coverRot2)
        .Field("keyPickup2", &DeskView::keyPickup2)
        .Field("kettleCoverTap", &DeskView::kettleCoverTap)
        .Field("kettleCover", &DeskView::kettleCover)
        .Field("gemPickup", &DeskView::gemPickup)
        .Field("gemParticles", &DeskView::gemParticles)
        .Field("inkwellTap", &DeskView::inkwellTap)
        .Field("inkewll", &DeskView::inkewll)
        .Field("throwDirection", &DeskView::throwDirection)
        .Field("torqueDirection", &DeskView::torqueDirection)
        .Field("throwDirection2", &DeskView::throwDirection2)
        .Field("torqueDirection2", &DeskView::torqueDirection2)
        .Operation("EnablePickup", &DeskView::EnablePickup)
        .Operation("EnableCoverRot", &DeskView::EnableCoverRot)
        .Operation("EnableGemPickup", &DeskView::EnableGemPickup);
}

}  // namespace game
