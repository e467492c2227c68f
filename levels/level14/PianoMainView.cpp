/*
 * Plays the six notes one at a time and judges each against the pedals. PlayCurrentMelody locks
 * the level and starts a loop: PlayNote checks the current note, turns its disk and folds its
 * bellow, and OnNotePlayed moves on to the next note or hands over to RestartCombo. After the
 * sixth right note PlayNote itself finishes the puzzle. currentNote and shouldRestart carry the
 * state between these calls, which are spread over time. A skip presses the wrong pedals and then
 * runs the same melody.
 */
#include "levels/level14/PianoMainView.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "levels/level14/Bellow.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PianoPedal.h"
#include "levels/level14/PianoSliderView.h"
#include "levels/level14/WindingHandleView.h"

namespace game {

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

constexpr int NoteCount = 6;

}  // namespace

void PianoMainView::Init() { Puzzle::Init(); }

// Nothing here watches the three flags, so whoever sets one has to call this afterwards.
void PianoMainView::UpdateSkip() {
    if (handleWinded && cyllinderPlaced && hintSeen) canSkip = true;
}

void PianoMainView::EnablePedals(bool enable) {
    for (const auto& entry : pedals)
        if (PianoPedal* pedal = entry.Get()) pedal->busy = !enable;
}

bool PianoMainView::NoteRight(int note) const {
    if (note < 0 || note >= NoteCount) return false;
    // A missing pedal counts as up, so it is right for a -1 note and wrong for a 1. Note 1 with
    // its pedal up gives false.
    const PianoPedal* pedal = At(pedals, note);
    const bool down = pedal && pedal->isPressed;
    return correctCombo[static_cast<size_t>(note)] == 1 ? down : !down;
}

void PianoMainView::PlayCurrentMelody() {
    if (Level* l = level.Get()) l->Lock(true, MelodyLock);
    EnablePedals(false);
    content::InvokeNamed(*this, "PlayNote", 0.75f, &PianoMainView::PlayNote);
    if (IdleRotator* spin = cyllinderRot.Get(); spin && !spin->doIdle) spin->StartIdle();
}

void PianoMainView::PlayNote() {
    if (currentNote >= NoteCount) {
        if (Level* l = level.Get()) l->Lock(false, MelodyLock);
        OnPuzzleComplete();
        return;
    }
    Bellow* bellow = At(bellows, currentNote);
    if (NoteRight(currentNote)) {
        shouldRestart = false;
        RotateComboDisk(At(comboDisks, currentNote), RightAngle);
    } else {
        shouldRestart = true;
        SoundEngine::StopSound("LVL14_organplayunlock");
        SoundEngine::PlaySound("LVL14_bellowblow");
        RotateComboDisk(At(comboDisks, currentNote), WrongAngle);
    }
    // With a bellow no timer is set here, so the call to OnNotePlayed has to come from the
    // bellow's side; without that call the melody would stand still.
    if (bellow)
        bellow->Fold(true);
    else  // a note without its bellow still ends
        content::InvokeNamed(*this, "OnNotePlayed", Bellow::FoldTime, &PianoMainView::OnNotePlayed);
}

void PianoMainView::OnNotePlayed() {
    // The bellow is let go first, while currentNote still names it; RestartCombo sets the number
    // back to 0.
    if (Bellow* bellow = At(bellows, currentNote)) bellow->Fold(false);
    if (shouldRestart) {
        RestartCombo();
        return;
    }
    ++currentNote;
    content::InvokeNamed(*this, "PlayNote", 0.5f, &PianoMainView::PlayNote);
}

// Leaves the pedals where the player put them, so one wrong pedal can be corrected without setting
// the rest again.
void PianoMainView::RestartCombo() {
    EnablePedals(true);
    for (const auto& disk : comboDisks) RotateComboDisk(disk.Get(), RestAngle);
    shouldRestart = false;
    currentNote = 0;
    if (PianoSliderView* slider = pianoSliderView.Get()) slider->Restart();
    if (IdleRotator* spin = cyllinderRot.Get()) spin->StopIdle();
    if (Level* l = level.Get()) l->Lock(false, MelodyLock);
}

void PianoMainView::RotateComboDisk(engine::GameObject* target, float angle) {
    if (!target) return;
    engine::Tween::Cancel(*target);
    // A turn between the two poses rather than an Euler blend: the disks stand at x = -90,
    // where Euler angles read back folded and a blend would tumble them.
    // The start is the pose when the delay is over, as for the other tweens.
    engine::Ref<engine::GameObject> disk(target);
    const glm::quat to = engine::EulerToQuat({-90.0f, 0.0f, angle});
    // Shared, because the start pose is filled in on the first call and has to last for the later
    // ones. From rest at -105 a right note turns 120 degrees to 15, and a wrong one 110 the other
    // way to -215; both are below 180, so slerp's short way keeps these directions.
    auto from = std::make_shared<std::optional<glm::quat>>();
    engine::Tween::Value(target, 0.0f, 1.0f, 0.35f,
                         [disk, from, to](float t) {
                             engine::GameObject* d = disk.Get();
                             if (!d) return;
                             if (!*from) *from = d->transform().localRotation();
                             d->transform().SetLocalRotation(glm::slerp(**from, to, t));
                         })
        .SetDelay(0.35f)
        .SetEase(engine::Ease::OutQuad);
}

void PianoMainView::OnPuzzleComplete() {
    if (Level* l = level.Get()) l->Lock(false, MelodyLock);
    // The lock is released before this test, so a repeated call still frees the level without
    // completing the puzzle twice.
    if (isComplete) return;
    OnComplete();
    if (PianoSliderView* sliderView = pianoSliderView.Get())
        if (Slider* slider = sliderView->activationSlider.Get()) slider->Enable(false);
    if (WindingHandleView* winding = windingHandleView.Get()) winding->doRollback = false;
    SoundEngine::StopSound("LVL14_figurine_work_heavy_lp");
    ResetPedals();
    EnablePedals(false);
}

void PianoMainView::ResetPedals() {
    // OnPress toggles, so only pedals that are down are pressed. It does not look at busy, which
    // PlayCurrentMelody has set.
    for (const auto& entry : pedals)
        if (PianoPedal* pedal = entry.Get(); pedal && pedal->isPressed) pedal->OnPress();
}

void PianoMainView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    if (!skipped) return;  // the skip was refused
    if (Level* l = level.Get()) l->Lock(true, MelodyLock);
    // With all pedals up, notes 1 and 5 are wrong and get one press each. isPressed flips at once,
    // so PlayNote reads the new positions when it starts 0.75 s later.
    for (int note = 0; note < NoteCount; ++note)
        if (!NoteRight(note))
            if (PianoPedal* pedal = At(pedals, note)) pedal->OnPress();
    if (PianoSliderView* sliderView = pianoSliderView.Get())
        if (Slider* slider = sliderView->activationSlider.Get()) {
            slider->progress = slider->currentProgress = 1.0f;
            slider->SetPositionFromProgress(false);
        }
    PlayCurrentMelody();
}

// ---- registration ------------------------------------------------------------------------

void RegisterPianoMainView() {
    engine::ComponentRegistry::Instance()
        .Register<PianoMainView>("PianoMainView")
        .Inherit("Puzzle")
        .Field("pianoSliderView", &PianoMainView::pianoSliderView)
        .Field("windingHandleView", &PianoMainView::windingHandleView)
        .Field("pedals", &PianoMainView::pedals)
        .Field("bellows", &PianoMainView::bellows)
        .Field("comboDisks", &PianoMainView::comboDisks)
        .Field("cyllinderRot", &PianoMainView::cyllinderRot)
        .Operation("PlayNote", &PianoMainView::PlayNote)
        .Operation("OnNotePlayed", &PianoMainView::OnNotePlayed);
}

}  // namespace game
