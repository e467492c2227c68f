/*
 * Turns pointer events into clicks and paints the button's state on its graphic. OnPointerDown
 * arms the press, and OnPointerUp clears it and calls Click if the release is still over this
 * object. Whatever drops the press in between (CancelPress, disabling, SetInteractable with false)
 * makes the later release do nothing. The colour is derived afresh in ApplyTint rather than
 * stored.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::Awake() { RectTransform::Of(gameObject()); }

void Button::SetInteractable(bool value) {
    interactableValue = value;
    if (!value) pressed = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return interactableValue && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Button::Click() {
    if (!IsInteractable()) return;
    InvokeAll(clickCalls);
    onClick.Invoke();
}

void Button::CancelPress() {
    pressed = false;
    ApplyTint();
}

void Button::SetTransition(Transition value) {
    transitionValue = value;
    // ApplyTint ignores None, so the last state colour would stay on the graphic unless it is
    // reset to white here.
    if (value == Transition::None) {
        if (Graphic* g = targetGraphic()) g->SetStateTint(glm::vec4(1.0f));
    } else {
        ApplyTint();
    }
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = targetGraphicRef.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Read before the reset, so that pressed is already false when the click listeners run.
    const bool wasPressed = pressed;
    pressed = false;
    ApplyTint();
    // Only a release over this same element, with nothing else on top, makes a click.
    if (wasPressed && CanvasRaycaster::PressHandlerAt(event.position) == &gameObject()) Click();
}

void Button::OnDisable() {
    pressed = false;
    ApplyTint();
}

void Button::LateUpdate() {
    if (transitionValue != Transition::None) ApplyTint();  // groups above may have changed
}

void Button::ApplyTint() {
    if (transitionValue != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    // Locked wins over pressed: a held button whose group locks shows disabledColor.
    g->SetStateTint(!IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor);
}

}  // namespace engine
