/*
 * Toggles a pedal on a tap or on a direct call from the piano, with a short turn, a sound and its
 * bellow's move. Taps are ignored while busy is set.
 */
#include "levels/level14/PianoPedal.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/LevelServices.h"
#include "levels/level14/Bellow.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/PianoMainView.h"

namespace game {

void PianoPedal::OnPointerDown(const engine::PointerEvent&) {
    if (busy) return;
    if (const LevelServices* l = LevelServices::Current(); l && l->IsPointerOverUIObject()) return;
    OnPress();
}

// Does not test busy itself; that is left to OnPointerDown, so the piano can move a pedal while
// taps are blocked. The flip comes before the rest because the angle, the sound and NoteRight all
// go by the new state.
void PianoPedal::OnPress() {
    busy = true;
    isPressed = !isPressed;
    engine::Ref<PianoPedal> self(this);
    engine::Tween::RotateLocal(&gameObject(), {0.0f, isPressed ? DownAngle : 0.0f, 0.0f}, PressTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (PianoPedal* p = self.Get()) p->OnPressComplete();
        });
    SoundEngine::PlaySound(isPressed ? "LVL14_pressbasspedal" : "LVL14_returnbasspedal");
    if (Bellow* b = bellow.Get()) b->TogglePos();
}

void PianoPedal::Enable(bool enable) { busy = !enable; }

void PianoPedal::OnPressComplete() { busy = false; }

// ---- registration ------------------------------------------------------------------------

void RegisterPianoPedal() {
    engine::ComponentRegistry::Instance()
        .Register<PianoPedal>("PianoPedal")
        .Field("main", &PianoPedal::main)
        .Field("bellow", &PianoPedal::bellow)
        .Field("isPressed", &PianoPedal::isPressed);
}

}  // namespace game
