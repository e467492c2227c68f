/*
 * Lets a handle be inserted and wound, then keeps the mechanism turning by itself. A touch on the
 * target starts PlaceHandle, whose tween ends in OnHandlePlaced, and only then does the rotator
 * accept input. OnHandleUpdate poses plate and gears from the handle's angle and, past the
 * threshold, tells the piano puzzle and schedules StartRollBack. From that point Update advances
 * the handle on every call, with rundownTurns keeping the full angle while the stored ones stay
 * small.
 */
#include "levels/level14/WindingHandleView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PianoMainView.h"

namespace game {

namespace {

// Degrees in [0, 360), computed in double so a long run-down keeps its precision.
float Wrap360(double degrees) {
    // The result of fmod takes the sign of its first argument, hence the correction: -30 becomes
    // 330, while 725 gives 5 directly.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    return static_cast<float>(d);
}

}  // namespace

// The limit is also the divisor in OnHandleUpdate; at 0 the ratio stays 0 and the handle never
// counts as wound.
void WindingHandleView::OnLoaded() {
    if (const Rotator* r = handleRot.Get()) content::CheckLimit(*this, "handleRot.minAngle", r->minAngle);
}

void WindingHandleView::Init() {
    View::Init();
    if (Rotator* r = handleRot.Get()) {
        // Kept because the object is hidden next and PlaceHandle has to find it again to show it.
        handle = engine::Ref<engine::GameObject>(&r->gameObject());
        r->gameObject().SetActive(false);
        r->Enable(false);
    }
}

void WindingHandleView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == handleRot.Get())
        OnHandleUpdate();
    else if (component == handleTarget.Get())
        PlaceHandle();
}

void WindingHandleView::PlaceHandle() {
    engine::GameObject* h = handle.Get();
    if (!h) return;
    // The authored position is where the handle ends up, so it must be read before the object is
    // shifted to its starting x of -0.32.
    const glm::vec3 p = h->transform().localPosition();
    h->transform().SetLocalPosition({-0.32f, p.y, p.z});
    h->SetActive(true);
    engine::Ref<WindingHandleView> self(this);
    engine::Tween::MoveLocal(h, p, 0.65f).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (WindingHandleView* v = self.Get()) v->OnHandlePlaced();
    });
    SoundEngine::PlaySound("LVL14_insertlever", 1.0f, 0.2f);
}

void WindingHandleView::OnHandlePlaced() {
    // The ring is attached only after the insertion has ended; attached earlier, it would slide in
    // along with the handle.
    if (engine::GameObject* ring = outerRring.Get())
        if (engine::GameObject* h = handle.Get()) ring->transform().SetParent(&h->transform(), true);
    if (Rotator* r = handleRot.Get()) r->Enable(true);
}

// Adds the removed turns back: a shown angle of 2 with rundownTurns at 1 gives 362. Without a
// rotator only the turns count.
double WindingHandleView::UnwrappedAngle() const {
    const Rotator* r = handleRot.Get();
    return (r ? static_cast<double>(r->currentAngle) : 0.0) + 360.0 * static_cast<double>(rundownTurns);
}

void WindingHandleView::OnHandleUpdate() {
    Rotator* r = handleRot.Get();
    if (!r || !r->moved) return;
    // The handle winds the negative way, and dividing by the negative limit gives a positive
    // share: -330 of -360 is about 0.92. This reads the shown angle, so the handle must really
    // have got there.
    const double ratio = r->minAngle != 0.0f ? UnwrappedAngle() / r->minAngle : 0.0;
    // A full winding is half a turn of the plate; a ratio of 0.5 puts it at 90 degrees.
    if (engine::GameObject* plate = windingPlate.Get())
        plate->transform().SetLocalEulerAngles({0.0f, Wrap360(ratio * 180.0), 0.0f});
    UpdateGears();
    if (ratio > WoundShare && !handleWinded) {
        handleWinded = true;
        // Input ends here and the handle finishes its way to the limit. StartRollBack waits 0.75
        // before it begins to push the target back up.
        r->Enable(false);
        r->targetAngle = r->minAngle;
        content::InvokeNamed(*this, "StartRollBack", 0.75f, &WindingHandleView::StartRollBack);
        if (PianoMainView* piano = pianoPuzzle.Get()) {
            // The flag is set before UpdateSkip is called, so that the puzzle sees the new state
            // when it updates.
            piano->handleWinded = true;
            piano->UpdateSkip();
        }
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::PIANO_HANDLE_WINDED);
    }
    UpdateRotSound();
}

void WindingHandleView::UpdateGears() {
    // Gears are posed from the full angle, not from the shortened one. At 362 degrees they stand
    // at 235.3; from the bare 2 they would jump to 1.3, because 0.65 of a whole turn is not a
    // whole turn.
    const double turned = UnwrappedAngle() * GearRatio;
    for (size_t i = 0; i < gears.size(); ++i) {
        engine::GameObject* gear = gears[i].Get();
        if (!gear) continue;
        // A gear without an entry in rotAxis turns about z, so the list may be shorter than the
        // gears.
        const glm::vec3 axis = i < rotAxis.size() ? rotAxis[i] : glm::vec3(0.0f, 0.0f, 1.0f);
        // A zero vector has no direction to turn about, so that gear is left as it stands.
        if (glm::length(axis) == 0.0f) continue;
        gear->transform().SetLocalRotation(engine::AngleAxis(Wrap360(turned), axis));
    }
}

void WindingHandleView::UpdateRotSound() {
    const Rotator* r = handleRot.Get();
    if (!r) return;
    const float d = std::fabs(r->targetAngle - r->currentAngle);
    // Starts at a gap of 8 degrees and fades below 1; in between the current state is kept, so
    // small changes do not restart the loop.
    if (d >= 8.0f && !rotSoundIsPlaying) {
        SoundEngine::PlaySound("LVL18_handlerotate");
        rotSoundIsPlaying = true;
    } else if (d < 1.0f && rotSoundIsPlaying) {
        SoundEngine::FadeOutSound("LVL18_handlerotate", 0.25f);
        rotSoundIsPlaying = false;
    }
}

void WindingHandleView::StartRollBack() {
    doRollback = true;
    SoundEngine::PlaySound("LVL14_figurine_work_heavy_lp", 0.2f);
    OnAction();
}

// Idle until StartRollBack sets doRollback. The step is added once per call and is not scaled by
// elapsed time, so the speed follows the frame rate.
void WindingHandleView::Update() {
    if (!doRollback) return;
    Rotator* r = handleRot.Get();
    if (!r) return;
    r->targetAngle += idleSpeed;
    // Whole turns come off both angles together: the pose and the gap the rotator eases over
    // stay the same, and the floats never grow large enough to lose their precision.
    if (r->targetAngle > 360.0f && r->currentAngle > 360.0f) {
        r->targetAngle -= 360.0f;
        r->currentAngle -= 360.0f;
        ++rundownTurns;
    } else if (r->targetAngle < -720.0f && r->currentAngle < -720.0f) {
        r->targetAngle += 360.0f;
        r->currentAngle += 360.0f;
        --rundownTurns;
    }
    // The gears are posed after the wrap, when the angles and rundownTurns agree again.
    UpdateGears();
}

// ---- registration ------------------------------------------------------------------------

void RegisterWindingHandleView() {
    engine::ComponentRegistry::Instance()
        .Register<WindingHandleView>("WindingHandleView")
        .Inherit("View")
        .Field("pianoPuzzle", &WindingHandleView::pianoPuzzle)
        .Field("handleTarget", &WindingHandleView::handleTarget)
        .Field("handleRot", &WindingHandleView::handleRot)
        .Field("rotAxis", &WindingHandleView::rotAxis)
        .Field("gears", &WindingHandleView::gears)
        .Field("windingPlate", &WindingHandleView::windingPlate)
        .Field("outerRring", &WindingHandleView::outerRring)
        .Field("idleSpeed", &WindingHandleView::idleSpeed)
        .Operation("StartRollBack", &WindingHandleView::StartRollBack);
}

}  // namespace game
