/*
 * Runs the hammer puzzle as a chain of tweens: a button press locks the buttons, the hammer swings
 * or its head changes lane, and the end of the motion unlocks them. Hits arrive separately through
 * OnTargetHit while a swing is under way, and each listed target that is hit is folded and
 * counted. The last count, or a skip, leads to OnPuzzleComplete, which stops the holder and turns
 * out the compartment with the handle. The buttons stay disabled from Init until ActivatePuzzle is
 * called.
 */
#include "levels/level15/HammerTimingPuzzle.h"

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level15/ButtonHammerPuzzle.h"
#include "levels/level15/Level15Registrations.h"
#include "levels/level15/TargetHammerPuzzle.h"

namespace game {

void HammerTimingPuzzle::Init() {
    Puzzle::Init();
    if (Touchable* handle = handlePickup.Get()) handle->Enable(false);
    EnableButtons(false);
    if (targets.size() != foldedPositions.size())
        engine::Log::Error(content::Where(*this, "foldedPositions") + " has " +
                           std::to_string(foldedPositions.size()) + " entries for " +
                           std::to_string(targets.size()) +
                           " targets; a target without one stays up when hit");
}

void HammerTimingPuzzle::EnableButtons(bool flag) {
    for (const auto& ref : buttons)
        if (ButtonHammerPuzzle* button = ref.Get()) button->Enable(flag);
}

void HammerTimingPuzzle::ActivatePuzzle() { EnableButtons(true); }

IdleRotator* HammerTimingPuzzle::HolderSpin() const {
    engine::GameObject* holder = targetsHolder.Get();
    return holder ? holder->GetComponent<IdleRotator>() : nullptr;
}

// Locking the buttons first keeps a swing and a lane change from overlapping; the completion
// callback of either motion unlocks them. Any name other than "hit" changes the lane.
void HammerTimingPuzzle::OnButtonDown(const std::string& buttonName) {
    EnableButtons(false);
    if (buttonName == "hit")
        SwingHammer();
    else
        AdjustHammerPos();
}

void HammerTimingPuzzle::SwingHammer() {
    SoundEngine::PlaySound("LVL15_mirrortablerotateD");
    engine::GameObject* h = hammer.Get();
    // With no hammer there is no tween to call back, so the buttons are released here directly.
    if (!h) {
        OnHitComplete();
        return;
    }
    engine::Ref<HammerTimingPuzzle> self(this);
    // The swing takes 0.15 s and the return in ResetHammer 0.5 s, so the buttons stay locked for
    // about 0.65 s per swing.
    engine::Tween::RotateLocal(h, {0.0f, SwingAngle, 0.0f}, 0.15f)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (HammerTimingPuzzle* p = self.Get()) p->ResetHammer();
        });
}

void HammerTimingPuzzle::ResetHammer() {
    engine::GameObject* h = hammer.Get();
    if (!h) return;
    engine::Ref<HammerTimingPuzzle> self(this);
    engine::Tween::RotateLocal(h, {0.0f, 0.0f, 0.0f}, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (HammerTimingPuzzle* p = self.Get()) p->OnHitComplete();
        });
}

void HammerTimingPuzzle::OnHitComplete() {
    // The last target can go down while the hammer is still on its way back; without this check
    // the returning hammer would unlock the buttons of a solved puzzle.
    if (!isComplete) EnableButtons(true);
}

void HammerTimingPuzzle::AdjustHammerPos() {
    // Any value other than 1 becomes 1, so after this line the lane is a valid index into
    // LanePositions even if the scene data held something else. From lane 1 the head slides from
    // -0.27 to -0.09.
    hammerPos = hammerPos == 1 ? 0 : 1;
    SoundEngine::PlaySound("LVL15_buttonhammerposition");
    engine::GameObject* head = hammerHead.Get();
    if (!head) {
        OnAdjustComplete();
        return;
    }
    engine::Ref<HammerTimingPuzzle> self(this);
    engine::Tween::MoveLocalX(head, LanePositions[hammerPos], 0.25f)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (HammerTimingPuzzle* p = self.Get()) p->OnAdjustComplete();
        });
}

void HammerTimingPuzzle::OnAdjustComplete() { EnableButtons(true); }

// An index without a folded position is ignored, which leaves that target standing but does not
// affect the count kept by OnTargetHit.
void HammerTimingPuzzle::FoldTarget(size_t index) {
    if (index >= targets.size() || index >= foldedPositions.size()) return;
    engine::GameObject* target = targets[index].Get();
    const engine::GameObject* folded = foldedPositions[index].Get();
    if (target && folded)
        engine::Tween::MoveLocal(target, folded->transform().localPosition(), 0.25f)
            .SetEase(engine::Ease::OutQuad);
}

void HammerTimingPuzzle::OnTargetHit(TargetHammerPuzzle* target) {
    // The target's lane must equal the hammer's current one: with hammerPos 0, a target whose
    // hitPos is 1 is passed over and stays in play.
    if (!target || isComplete || target->hitPos != hammerPos) return;
    if (Level* l = level.Get()) l->Shake(0.5f, 0.25f, true);
    target->Enable(false);
    // The list's size stands for "not found". The list holds game objects while the caller passes
    // a component, so the comparison goes through the component's object.
    size_t index = targets.size();
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].Get() == &target->gameObject()) index = i;
    if (index == targets.size())
        engine::Log::Warning(content::Where(*this, "targets") + " does not list " +
                             target->gameObject().Path() + "; its hit is not counted");
    else
        FoldTarget(index);
    // A target missing from the list must not count, or the total could be reached with a listed
    // target still up. It is still disabled and still speeds up the holder.
    if (index != targets.size()) ++targetsHitCounter;
    // The increase adds up: after three hits the holder's rotSpeed is 30 above its starting value.
    if (IdleRotator* spin = HolderSpin()) spin->rotSpeed += SpeedPerHit;
    SoundEngine::PlaySound("LVL15_buttonhammerhit");
    // With four targets listed, the fourth counted hit solves the puzzle.
    if (targetsHitCounter == static_cast<int>(targets.size())) OnPuzzleComplete();
}

void HammerTimingPuzzle::OnPuzzleComplete() {
    // Both the last hit and a skip lead here, so a puzzle already complete must not run its ending
    // again.
    if (isComplete) return;
    OnComplete();
    EnableButtons(false);
    SoundEngine::StopSound("LVL15_flower_work_lp");
    if (IdleRotator* spin = HolderSpin()) spin->SetEnabled(false);
    ShowHandle();
}

void HammerTimingPuzzle::ShowHandle() {
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id, 0.5f);
    SoundEngine::PlaySound("LVL15_hammeropen", 1.0f, 1.5f);
    engine::GameObject* holder = handleHolder.Get();
    if (!holder) {
        OnHandleShown();
        return;
    }
    engine::Ref<HammerTimingPuzzle> self(this);
    // The quarter turn starts after 1.5 s and lasts 1 s, so the pickup becomes available 2.5 s
    // after the puzzle is solved, or at once if there is no holder.
    engine::Tween::RotateAround(holder, {0.0f, 1.0f, 0.0f}, 90.0f, 1.0f)
        .SetDelay(1.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (HammerTimingPuzzle* p = self.Get()) p->OnHandleShown();
        });
}

void HammerTimingPuzzle::OnHandleShown() {
    if (Touchable* handle = handlePickup.Get()) handle->Enable(true);
}

void HammerTimingPuzzle::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // The base class decides whether the skip takes effect; if it leaves skipped false, the
    // targets and the handle stay as they are.
    if (!skipped) return;
    // Targets already down are included; their tween simply ends where they are. The hit counter
    // is left alone, since completion is called directly below.
    for (size_t i = 0; i < targets.size(); ++i) FoldTarget(i);
    OnPuzzleComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterHammerTimingPuzzle() {
    engine::ComponentRegistry::Instance()
        .Register<HammerTimingPuzzle>("HammerTimingPuzzle")
        .Inherit("Puzzle")
        .Field("buttons", &HammerTimingPuzzle::buttons)
        .Field("hammer", &HammerTimingPuzzle::hammer)
        .Field("hammerHead", &HammerTimingPuzzle::hammerHead)
        .Field("hammerPos", &HammerTimingPuzzle::hammerPos)
        .Field("targetsHolder", &HammerTimingPuzzle::targetsHolder)
        .Field("targets", &HammerTimingPuzzle::targets)
        .Field("foldedPositions", &HammerTimingPuzzle::foldedPositions)
        .Field("handleHolder", &HammerTimingPuzzle::handleHolder)
        .Field("handlePickup", &HammerTimingPuzzle::handlePickup);
}

}  // namespace game
