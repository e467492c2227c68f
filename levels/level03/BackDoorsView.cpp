/*
 * Runs the back doors as a one-way sequence driven by component events: the latch leaves its band
 * and is thrown, which enables both grilles, and each grille turned far enough then opens and
 * enables its own pickup. The grilles are independent of each other and may open in either order.
 * One flag for each step keeps later events from repeating it.
 */
#include "levels/level03/BackDoorsView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void BackDoorsView::OnLoaded() {
    // The opening tests below are shares of these two limits. With a limit of 0 the slightest turn
    // would open the grille.
    if (const DragRotator* r = rotLeft.Get()) content::CheckLimit(*this, "rotLeft.maxAngle", r->maxAngle);
    if (const DragRotator* r = rotRight.Get()) content::CheckLimit(*this, "rotRight.minAngle", r->minAngle);
}

void BackDoorsView::Init() {
    View::Init();
    level3::EnableControl(rotLeft.Get(), false);
    level3::EnableControl(rotRight.Get(), false);
    level3::EnableControl(hexagramPickup.Get(), false);
    level3::EnableControl(crystalPickup.Get(), false);
    if (Slider* latch = doorsBlocker.Get()) {
        // The middle, 0.5, lies inside the band from 0.35 to 0.64, so the latch starts in place
        // whatever progress it had before. The progress has to be set first, as the position is
        // derived from it.
        latch->progress = 0.5f;
        latch->SetPositionFromProgress(true);
        latch->UpdateValue();
    }
}

void BackDoorsView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // An unset reference is null as well, so a null component would match it and the branch would
    // then read through it.
    if (!component) return;
    if (component == doorsBlocker.Get()) {
        const float p = doorsBlocker->currentProgress;
        if (!blockerRemoved && (p < LowEnd || p > HighEnd)) ThrowBlocker();
    } else if (component == rotLeft.Get()) {
        // With a maxAngle of 100 the left grille opens past 35 degrees; the right one mirrors
        // this, opening below -35 for a minAngle of -100.
        if (!leftDoorOpen && rotLeft->targetAngle > DoorShare * rotLeft->maxAngle) OpenLeftDoor();
    } else if (component == rotRight.Get()) {
        if (!rightDoorOpen && rotRight->targetAngle < DoorShare * rotRight->minAngle) OpenRightDoor();
    }
}

void BackDoorsView::ThrowBlocker() {
    Slider* latch = doorsBlocker.Get();
    if (!latch) return;
    // Marked at once: the latch may still report while it leaves, and it is thrown only once.
    blockerRemoved = true;
    // The end it left by is noted before the latch is disabled and handed to physics.
    const bool fromLowEnd = latch->currentProgress < LowEnd;
    latch->Enable(false, false);
    SoundEngine::PlaySound("LVL3_latchpull");
    const Level* l = level.Get();
    // This scales the field itself, not a copy, so a second run would scale it again. ThrowBlocker
    // does not test blockerRemoved; its caller must.
    if (l && l->gameMode == Game::GameMode::AR) throwDirection *= content::ARImpulseScale();
    glm::vec3 push = throwDirection;
    // The default (0, 2, -1) becomes (0, -2, -1) at the low end, so the latch flies off the way it
    // was pulled. The force is relative, along the latch's own axes.
    if (fromLowEnd) push.y = -push.y;
    if (engine::Rigidbody* body = content::ReleaseBody(*this, "doorsBlocker", &latch->gameObject()))
        body->AddRelativeForce(push, engine::ForceMode::Impulse);
    level3::EnableControl(rotLeft.Get(), true);
    level3::EnableControl(rotRight.Get(), true);
    content::DestroyLater(&latch->gameObject(), 3.0f);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::WOODEN_BLOCKER_REMOVED);
}

void BackDoorsView::OpenLeftDoor() {
    // Set first, so that an event raised while the rotator is being changed cannot open the door a
    // second time.
    leftDoorOpen = true;
    if (DragRotator* r = rotLeft.Get()) {
        r->Enable(false);
        // The player only has to reach the share; the grille then goes on to its full angle by
        // itself.
        r->targetAngle = r->maxAngle;
    }
    SoundEngine::PlaySound("LVL3_openleftgrille");
    level3::EnableControl(hexagramPickup.Get(), true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::HEXAGRAM_COMPARTMENT_OPEN);
}

void BackDoorsView::OpenRightDoor() {
    rightDoorOpen = true;
    if (DragRotator* r = rotRight.Get()) {
        r->Enable(false);
        r->targetAngle = r->minAngle;
    }
    SoundEngine::PlaySound("LVL3_openrightgrille");
    level3::EnableControl(crystalPickup.Get(), true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBackDoorsView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<BackDoorsView>("BackDoorsView")
        .Inherit("View")
        .Field("doorsBlocker", &BackDoorsView::doorsBlocker)
        .Field("hexagramPickup", &BackDoorsView::hexagramPickup)
        .Field("crystalPickup", &BackDoorsView::crystalPickup)
        .Field("rotLeft", &BackDoorsView::rotLeft)
        .Field("rotRight", &BackDoorsView::rotRight)
        .Field("throwDirection", &BackDoorsView::throwDirection)
        .Field("blockerRemoved", &BackDoorsView::blockerRemoved)
        .Field("leftDoorOpen", &BackDoorsView::leftDoorOpen)
        .Field("rightDoorOpen", &BackDoorsView::rightDoorOpen);
}

}  // namespace game
