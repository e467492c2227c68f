#pragma once
// A pressable canvas element. A click is a press and a release on the same topmost element,
// with the button interactable, enabled and under no canvas group that locks interaction.
// Listeners are added at run time (menus wire their buttons that way); scene data may also name
// calls under "onClick", which run before the run-time listeners.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component {
public:
    // How the button shows its state on its target graphic.
    enum class Transition { None, ColorTint };

    UiEvent<> onClick;

    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    // interactable, enabled, on an active object, and every canvas group above allows it.
    bool IsInteractable() const;

    // Runs the click (authored calls, then listeners) when the button is interactable.
    void Click();
    bool isPressed() const { return pressed; }
    // Forgets the current press, so its release is no click (a drag took the pointer over).
    void CancelPress();

    Transition transition() const { return transitionValue; }
    void SetTransition(Transition value);
    // The graphic the tint goes on: the one set, else the first on the button's object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphicRef = Ref<Graphic>(graphic); }

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend void RegisterUiComponents();
    void ApplyTint();

    bool interactableValue = true;
    bool pressed = false;
    std::vector<UiCall> clickCalls;  // authored as "onClick"
    Transition transitionValue = Transition::None;
    Ref<Graphic> targetGraphicRef;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace engine
