/*
 * Drives the propeller's unfolding from the crank's angle. Init saves the authored poses and folds
 * the blades; dropping the handle enables the crank, and its events then pose the blades and
 * joints in proportion to its progress. Past UnfoldShare a one-time finish takes the crank from
 * the player, removes the handle and starts the propeller on timers, ending in OnAction.
 */
#include "levels/level15/TopRotorView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"
#include "levels/level15/PropellerJoint.h"

namespace game {

void TopRotorView::OnLoaded() {
    // Progress divides by this angle, so the limit matters to everything the crank drives.
    if (const Rotator* r = handleRot.Get()) content::CheckLimit(*this, "handleRot.minAngle", r->minAngle);
    if (propellerParts.size() != foldedParts.size())
        engine::Log::Error(content::Where(*this, "foldedParts") + " has " +
                           std::to_string(foldedParts.size()) + " entries for " +
                           std::to_string(propellerParts.size()) +
                           " blades; the unmatched blades stay as authored");
}

void TopRotorView::Init() {
    View::Init();
    FoldPropeller();
    if (Rotator* crank = handleRot.Get()) crank->Enable(false);
    if (engine::GameObject* h = handle.Get()) {
        // The authored place is saved before the handle is parked at height 300, because
        // PlaceHandle drops it back there.
        handlePosCache = h->transform().localPosition();
        h->transform().SetLocalPosition({handlePosCache.x, 300.0f, handlePosCache.z});
    }
}

void TopRotorView::FoldPropeller() {
    unfoldedPositions.clear();
    for (size_t i = 0; i < propellerParts.size(); ++i) {
        engine::GameObject* blade = propellerParts[i].Get();
        // The authored angles are read before the folded pose replaces them, and a missing blade
        // still gets an entry to keep the indices aligned. A second run would save the folded pose
        // instead.
        unfoldedPositions.push_back(blade ? blade->transform().localEulerAngles() : glm::vec3(0.0f));
        const engine::GameObject* folded = i < foldedParts.size() ? foldedParts[i].Get() : nullptr;
        if (blade && folded) blade->transform().SetLocalEulerAngles(folded->transform().localEulerAngles());
    }
}

void TopRotorView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // An unset Ref gives null, so a null component would otherwise match it in the comparisons
    // below.
    if (!component) return;
    if (component == handleRot.Get())
        OnHandleUpdate();
    else if (component == handleTarget.Get())
        PlaceHandle();
}

void TopRotorView::PlaceHandle() {
    SoundEngine::PlaySound("LVL15_inserthandle");
    engine::GameObject* h = handle.Get();
    if (!h) {
        // Without a handle there is no drop to wait for, but the crank still has to be enabled.
        OnHandlePlaced();
        return;
    }
    h->transform().SetLocalPosition({handlePosCache.x, 8.7f, handlePosCache.z});
    h->SetActive(true);
    engine::Ref<TopRotorView> self(this);
    engine::Tween::MoveLocal(h, handlePosCache, 0.75f)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (TopRotorView* view = self.Get()) view->OnHandlePlaced();
        });
}

// The bolt becomes the handle's child so that it moves with it. The crank is enabled only now, so
// it cannot be turned while the handle is still dropping.
void TopRotorView::OnHandlePlaced() {
    if (engine::GameObject* b = bolt.Get())
        if (engine::GameObject* h = handle.Get()) b->transform().SetParent(&h->transform(), true);
    if (Rotator* crank = handleRot.Get()) crank->Enable(true);
}

// The angle and its limit share a sign, so the share comes out positive: -150 of -200 gives 0.75.
float TopRotorView::Progress() const {
    const Rotator* crank = handleRot.Get();
    return crank ? content::SafeRatio(crank->currentAngle, crank->minAngle) : 0.0f;
}

void TopRotorView::OnHandleUpdate() {
    const Rotator* crank = handleRot.Get();
    if (!crank || !crank->moved) return;
    const float p = Progress();
    for (size_t i = 0; i < propellerParts.size() && i < foldedParts.size() && i < unfoldedPositions.size();
         ++i) {
        engine::GameObject* blade = propellerParts[i].Get();
        const engine::GameObject* folded = foldedParts[i].Get();
        if (!blade || !folded) continue;
        const glm::vec3 f = folded->transform().localEulerAngles();
        const glm::vec3 u = unfoldedPositions[i];
        // An ordinary blade goes straight from folded f to unfolded u: with f = 90, u = 10 and p =
        // 0.5 it stands at 50. Each axis is blended as a plain number without wrapping, so 350 to
        // 10 passes through 180. The special blade adds a share of the sum instead: f = 40, u = 20
        // and p = 0.5 give 46.75.
        const glm::vec3 angles = i == SpecialBlade ? f + p * 0.225f * (f + u) : f - p * (f - u);
        blade->transform().SetLocalEulerAngles(angles);
    }
    for (const auto& ref : metalJoints)
        if (PropellerJoint* joint = ref.Get()) joint->UpdateAngle(p);
    // The flag lets the finish run once, while the blades above still follow the crank on to its
    // limit. The sound update stops with it, since the finish moves the target angle to the limit
    // and that gap could start the cranking sound again.
    if (p > UnfoldShare && !propellerUnfolded) OnPropellerUnfolded();
    if (!propellerUnfolded) UpdateRotSound();
}

void TopRotorView::UpdateRotSound() {
    const Rotator* crank = handleRot.Get();
    if (!crank) return;
    const float d = std::fabs(crank->targetAngle - crank->currentAngle);
    // The two thresholds keep the sound from flickering: a gap of 12 starts it, a gap of 5 leaves
    // it as it is, and a gap of 1 fades it out.
    if (d >= 10.0f && !rotSoundIsPlaying) {
        SoundEngine::PlaySound("LVL18_rotateshapewheel");
        rotSoundIsPlaying = true;
    } else if (d < 2.0f && rotSoundIsPlaying) {
        SoundEngine::FadeOutSound("LVL18_rotateshapewheel", 0.1f);
        rotSoundIsPlaying = false;
    }
}

void TopRotorView::OnPropellerUnfolded() {
    propellerUnfolded = true;
    if (Rotator* crank = handleRot.Get()) {
        // The player loses the crank, and the target at its limit asks for the rest of the turn.
        crank->Enable(false, true);
        crank->targetAngle = crank->minAngle;
    }
    Level* l = level.Get();
    if (l) l->Shake(0.35f, 0.35f, true);
    SoundEngine::PlaySound("LVL15_handlerotatepropelleropen");
    SoundEngine::FadeOutSound("LVL18_rotateshapewheel", 0.05f);
    // HideHandle takes 0.35 + 1.2 = 1.55 s, so the handle is gone before the propeller starts at
    // 1.75 s. OnPropellerStarted lifts the lock at 2.5 s.
    content::InvokeNamed(*this, "StartPropeller", 1.75f, &TopRotorView::StartPropeller);
    content::InvokeNamed(*this, "OnPropellerStarted", 2.5f, &TopRotorView::OnPropellerStarted);
    if (l) {
        l->EnableViewAndSpot(this, false);
        l->Lock(true, 8.0f);
    }
    HideHandle();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::PROPELLER_UNFOLDED);
}

void TopRotorView::HideHandle() {
    // The bolt has to change parents before the handle leaves, or it would fly off and be hidden
    // with it.
    if (engine::GameObject* b = bolt.Get())
        if (IdleRotator* spin = propellerRot.Get())
            b->transform().SetParent(&spin->gameObject().transform(), true);
    engine::GameObject* h = handle.Get();
    if (!h) return;
    engine::Ref<TopRotorView> self(this);
    engine::Tween::MoveLocalY(h, 14.0f, 1.2f)
        .SetDelay(0.35f)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (TopRotorView* view = self.Get()) view->OnHandleHidden();
        });
}

void TopRotorView::OnHandleHidden() {
    if (engine::GameObject* h = handle.Get()) h->SetActive(false);
}

void TopRotorView::StartPropeller() {
    if (IdleRotator* spin = propellerRot.Get()) {
        spin->StartIdle();
        spin->SpeedUpToMax(0.0f);
    }
    SoundEngine::PlaySound("LVL15_handleflypropellerstart", 1.0f, 0.5f);
    SoundEngine::PlaySound("LVL15_propeller_work_lp", 0.1f, 0.5f);
}

void TopRotorView::OnPropellerStarted() {
    if (Level* l = level.Get()) l->Lock(false);
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterTopRotorView() {
    // The two operations carry the names that OnPropellerUnfolded gives its timers.
    engine::ComponentRegistry::Instance()
        .Register<TopRotorView>("TopRotorView")
        .Inherit("View")
        .Field("handleTarget", &TopRotorView::handleTarget)
        .Field("handle", &TopRotorView::handle)
        .Field("handleRot", &TopRotorView::handleRot)
        .Field("bolt", &TopRotorView::bolt)
        .Field("propellerRot", &TopRotorView::propellerRot)
        .Field("propellerParts", &TopRotorView::propellerParts)
        .Field("foldedParts", &TopRotorView::foldedParts)
        .Field("metalJoints", &TopRotorView::metalJoints)
        .Operation("StartPropeller", &TopRotorView::StartPropeller)
        .Operation("OnPropellerStarted", &TopRotorView::OnPropellerStarted);
}

}  // namespace game
