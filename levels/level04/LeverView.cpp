/*
 * Runs a lever whose travel is limited by a row of dials. Outside AR mode, a Complete event from
 * the fuse view starts a timed chain, from HandleViewEvent to UnlockLever to AllowSkip, which
 * opens the locks and then enables the controls. After that a dial snap recomputes the lever's
 * limit, and a lever snap at stop 1 leads to Solve. A skip reaches Solve too, through SkipPuzzle
 * and FinishSkip, and the solved flag lets the solving steps run only once.
 */
#include "levels/level04/LeverView.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/SliderCustom.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

namespace {

bool IsHome(const DragRotator& dial) { return dial.snapPosition == 0 || dial.snapPosition == 4; }

// Each part may be missing on its own. When animated, the locks turn in opposite directions from
// 0.5 s to 1.7 s and the cover from 1.0 s to 1.75 s; instant uses zero durations and leaves out
// delay and easing.
void OpenLocks(engine::GameObject* left, engine::GameObject* right, engine::GameObject* cover, bool instant) {
    const float lockTime = instant ? 0.0f : 1.2f;
    if (left) {
        auto t = engine::Tween::RotateAround(left, {1.0f, 0.0f, 0.0f}, -150.0f, lockTime);
        if (!instant) t.SetDelay(0.5f).SetEase(engine::Ease::OutBack);
    }
    if (right) {
        auto t = engine::Tween::RotateAround(right, {1.0f, 0.0f, 0.0f}, 150.0f, lockTime);
        if (!instant) t.SetDelay(0.5f).SetEase(engine::Ease::OutBack);
    }
    if (cover) {
        auto t = engine::Tween::RotateAround(cover, {0.0f, 0.0f, 1.0f}, -180.0f, instant ? 0.0f : 0.75f);
        if (!instant) t.SetDelay(1.0f).SetEase(engine::Ease::InQuad);
    }
}

}  // namespace

void LeverView::Init() {
    Puzzle::Init();
    canSkip = false;
    // In AR mode nothing is disabled here and no event is awaited, because ActivateARMode opens
    // the locks itself.
    if (!arMode) {
        if (SliderCustom* lever = handle.Get()) lever->Enable(false);
        for (const auto& r : rotators)
            if (DragRotator* dial = r.Get()) dial->Enable(false);
        viewEvents = EventManager::OnViewEvent.Subscribe(this, &LeverView::HandleViewEvent);
    }
    for (size_t i = 0; i < rotators.size(); ++i) {
        DragRotator* dial = rotators[i].Get();
        if (!dial || i >= shufflePositions.size()) continue;
        const int s = shufflePositions[i];
        // A shuffle entry outside the dial's list of angles is ignored, and the dial keeps its own
        // position.
        if (s < 0 || s >= static_cast<int>(dial->snapAngles.size())) continue;
        // Stop and angle are set together because IsHome reads the stop while a skip works from
        // the angle.
        dial->snapPosition = s;
        dial->targetAngle = dial->snapAngles[static_cast<size_t>(s)];
    }
    // The first limit belongs to zero leading home dials, which fits the default shuffle of 2, 2,
    // 1, where no dial starts on stop 0 or 4.
    if (SliderCustom* lever = handle.Get(); lever && !handleMaxLimits.empty())
        lever->progressLimitMax = handleMaxLimits[0];
}

void LeverView::ActivateARMode() {
    Puzzle::ActivateARMode();
    OpenLocks(leftLeverLock.Get(), rightLeverLock.Get(), rotatorsCover.Get(), true);
}

void LeverView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload&) {
    if (type != EventManager::ViewEventType::Complete || !view || view->id != fusesPuzzleViewId) return;
    // With the further half second in UnlockLever, the controls come alive 5.5 seconds after the
    // fuse board is solved.
    content::InvokeNamed(*this, "UnlockLever", 5.0f, &LeverView::UnlockLever);
}

void LeverView::UnlockLever() {
    OpenLocks(leftLeverLock.Get(), rightLeverLock.Get(), rotatorsCover.Get(), false);
    SoundEngine::PlaySound("LVL4_puzzle2openlid");
    content::InvokeNamed(*this, "AllowSkip", 0.5f, &LeverView::AllowSkip);
}

void LeverView::AllowSkip() {
    unlocked = true;
    // Solve has disabled the controls, so a call that arrives later must not enable them again.
    if (solved) return;
    canSkip = true;
    if (SliderCustom* lever = handle.Get()) lever->Enable(true);
    for (const auto& r : rotators)
        if (DragRotator* dial = r.Get()) dial->Enable(true);
}

// Order matters: with the first and third dials home but not the second, the result is 1. An unset
// reference also ends the count, which keeps it below the size of the list.
int LeverView::LeadingHomeDials() const {
    int k = 0;
    for (const auto& r : rotators) {
        const DragRotator* dial = r.Get();
        if (!dial || !IsHome(*dial)) break;
        ++k;
    }
    return k;
}

void LeverView::UpdateHandleLimit() {
    SliderCustom* lever = handle.Get();
    if (!lever) return;
    const int k = LeadingHomeDials();
    // With the default limits, two leading dials give 0.56 and three give 1.0. Capping the index
    // lets a shorter list of limits reuse its last entry.
    if (!handleMaxLimits.empty())
        lever->progressLimitMax =
            handleMaxLimits[std::min<size_t>(static_cast<size_t>(k), handleMaxLimits.size() - 1)];
    // Stop 1 lies at the end of the travel only when all dials are home; otherwise it is put back
    // to 0.
    if (lever->snapPositions.size() > 1)
        lever->snapPositions[1] = k == static_cast<int>(rotators.size()) ? 1.0f : 0.0f;
}

void LeverView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component || evt != ComponentEventType::Snap) return;
    if (component == handle.Get()) {
        // The component is not null here, so the match above also proves that the handle is set.
        if (handle.Get()->snapPosition == 1)
            Solve();
        else
            SoundEngine::PlaySound("LVL4_releaselevershort");
        return;
    }
    for (const auto& r : rotators)
        if (component == r.Get()) UpdateHandleLimit();
}

void LeverView::Solve() {
    if (solved) return;
    // Set before OnComplete, so a Solve reached from inside that call returns at once.
    solved = true;
    OnComplete();
    SoundEngine::PlaySound("LVL4_puzzle2pulllever");
    if (SliderCustom* lever = handle.Get()) lever->Enable(false, true);
    for (const auto& r : rotators)
        if (DragRotator* dial = r.Get()) dial->Enable(false, true);
    // A hint on the lever or a dial is moot now; left up, it would hold back the next one.
    if (Level* l = level.Get()) {
        l->DeactivateHint(handle.Get());
        for (const auto& r : rotators) l->DeactivateHint(r.Get());
    }
    if (Touchable* t = couvettePickup.Get()) t->hintEnabled = true;
    if (Touchable* t = pinchPickup.Get()) t->hintEnabled = true;
    if (Slider* s = barrelCover.Get()) s->hintEnabled = true;
}

// With limits of 0 and 720, an angle of 90 becomes 360 and 450 becomes 720, while 360 has no rest
// and stays.
float LeverView::SkipAngle(float angle, float minAngle, float maxAngle) {
    const float rest = std::fmod(angle, 360.0f);
    // A dial already on a home stop stays there: one more turn would run past its limit.
    float next = rest == 0.0f ? angle : angle + 360.0f - rest;
    if (next > maxAngle) next = maxAngle;
    if (next < minAngle) next = minAngle;
    return next;
}

void LeverView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // The skipped flag is read after the base call; without it, or once solved, the dials are left
    // alone.
    if (!skipped || solved) return;
    for (const auto& r : rotators)
        if (DragRotator* dial = r.Get()) {
            dial->Enable(false, true);
            dial->targetAngle = SkipAngle(dial->targetAngle, dial->minAngle, dial->maxAngle);
        }
    // The dials have been given their target angles; the lever follows a second later.
    content::InvokeNamed(*this, "FinishSkip", 1.0f, &LeverView::FinishSkip);
}

void LeverView::FinishSkip() {
    if (SliderCustom* lever = handle.Get()) {
        // The limit is raised before the progress, whatever the dials last allowed. Solve is then
        // called directly rather than through a snap event.
        lever->progressLimitMax = 1.0f;
        lever->progress = 1.0f;
    }
    Solve();
}

// ---- registration ------------------------------------------------------------------------

void RegisterLeverView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The operation names UnlockLever, AllowSkip and FinishSkip repeat the strings given to
    // InvokeNamed, so rename them together. The unlocked and solved flags are run-time state and
    // are not registered.
    registry.Register<LeverView>("LeverView")
        .Inherit("Puzzle")
        .Field("handle", &LeverView::handle)
        .Field("rotators", &LeverView::rotators)
        .Field("leftLeverLock", &LeverView::leftLeverLock)
        .Field("rightLeverLock", &LeverView::rightLeverLock)
        .Field("rotatorsCover", &LeverView::rotatorsCover)
        .Field("handleMaxLimits", &LeverView::handleMaxLimits)
        .Field("shufflePositions", &LeverView::shufflePositions)
        .Field("fusesPuzzleViewId", &LeverView::fusesPuzzleViewId)
        .Field("couvettePickup", &LeverView::couvettePickup)
        .Field("pinchPickup", &LeverView::pinchPickup)
        .Field("barrelCover", &LeverView::barrelCover)
        .Operation("UnlockLever", &LeverView::UnlockLever)
        .Operation("AllowSkip", &LeverView::AllowSkip)
        .Operation("FinishSkip", &LeverView::FinishSkip)
        .Operation("SkipPuzzle", &LeverView::SkipPuzzle);
}

}  // namespace game
