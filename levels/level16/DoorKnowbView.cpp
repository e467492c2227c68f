/*
 * Keeps the lock hidden and its knob disabled until ShowDoorKnob is called, then plays a timed
 * chain: the container appears, the knob slides out, the handles extend, and turning is enabled.
 * After that the knob's events only control the turning sound. Reporting is separate: Unlocked is
 * called by its registered name and passes the action on once.
 */
#include "levels/level16/DoorKnowbView.h"

#include <cmath>

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Rotator.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void DoorKnowbView::OnLoaded() {
    if (const Rotator* r = knobRot.Get()) content::CheckLimit(*this, "knobRot.maxAngle", r->maxAngle);
}

void DoorKnowbView::Init() {
    View::Init();
    if (engine::GameObject* container = handlesContainer.Get()) container->SetActive(false);
    if (Rotator* r = knobRot.Get()) r->Enable(false);
}

// From this call to a usable knob takes about 2.75 s: a 1.75 s delay, a 0.5 s slide, and 0.5 s
// more after the handles start to move.
void DoorKnowbView::ShowDoorKnob() {
    if (engine::GameObject* container = handlesContainer.Get()) container->SetActive(true);
    SoundEngine::PlaySound("LVL16_lockpopup", 1.0f, 1.35f);
    engine::GameObject* knob = doorKnob.Get();
    // The rest of the chain hangs on the end of the knob's slide. Without a knob object there is
    // no slide, so the handles stay in and knobRot stays disabled.
    if (!knob) return;
    // Held as a Ref because the view may be destroyed during the more than two seconds before the
    // callback runs.
    engine::Ref<DoorKnowbView> self(this);
    engine::Tween::MoveLocalX(knob, 0.31f, 0.5f)
        .SetDelay(1.75f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            if (DoorKnowbView* view = self.Get()) view->ExtendHandles();
        });
}

void DoorKnowbView::ExtendHandles() {
    for (const auto& entry : handles)
        if (engine::GameObject* handle = entry.Get())
            engine::Tween::MoveLocalZ(handle, 0.35f, 0.25f).SetEase(engine::Ease::OutQuad);
    // The handles need 0.25 s, so they have come to rest by the time the knob can be turned.
    content::InvokeNamed(*this, "EnableKnobRot", 0.5f, &DoorKnowbView::EnableKnobRot);
}

void DoorKnowbView::EnableKnobRot() {
    if (Rotator* r = knobRot.Get()) r->Enable(true);
}

void DoorKnowbView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // An unset knobRot would equal a null component, so the component is tested first.
    if (component && component == knobRot.Get()) OnKnobUpdate();
}

void DoorKnowbView::OnKnobUpdate() { UpdateRotSound(); }

// The flag is set before the report, so a call that comes back in while OnAction runs returns at
// once and the action is not reported twice.
void DoorKnowbView::Unlocked() {
    if (doorUnlocked) return;
    doorUnlocked = true;
    OnAction();
}

void DoorKnowbView::UpdateRotSound() {
    const Rotator* r = knobRot.Get();
    if (!r) return;
    const float gap = std::fabs(r->targetAngle - r->currentAngle);
    // Two thresholds keep the sound from stuttering. Gaps of 12, 6, 3 and 1 degrees start it at
    // 12, leave it playing at 6 and 3, and fade it at 1; a gap of 6 reached from silence starts
    // nothing. The flag keeps it from being started again while it plays.
    if (gap >= 10.0f && !rotSoundIsPlaying) {
        SoundEngine::PlaySound(TurnSound);
        rotSoundIsPlaying = true;
    } else if (gap < 2.0f && rotSoundIsPlaying) {
        SoundEngine::FadeOutSound(TurnSound, 0.1f);
        rotSoundIsPlaying = false;
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterDoorKnowbView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DoorKnowbView>("DoorKnowbView")
        .Inherit("View")
        .Field("knobRot", &DoorKnowbView::knobRot)
        .Field("doorKnob", &DoorKnowbView::doorKnob)
        .Field("handles", &DoorKnowbView::handles)
        .Field("handlesContainer", &DoorKnowbView::handlesContainer)
        .Operation("ShowDoorKnob", &DoorKnowbView::ShowDoorKnob)
        .Operation("EnableKnobRot", &DoorKnowbView::EnableKnobRot)
        .Operation("Unlocked", &DoorKnowbView::Unlocked);
}

}  // namespace game
