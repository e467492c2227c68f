#pragma once
// Fades and locks a whole subtree of the canvas at once: its alpha multiplies every element
// below it (the gem panel, the scroll panel), and it can stop the elements below from taking
// rays or clicks. Alpha tweens drive it through Tintable (only the alpha of a tint counts).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tintable.h"

namespace engine {

class CanvasGroup : public Component, public Tintable {
public:
    float alpha() const { return alphaValue; }
    // Clamped to 0..1 (NaN gives 0).
    void SetAlpha(float value);
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value) { interactableValue = value; }
    bool blocksRaycasts() const { return blocksRaycastsValue; }
    void SetBlocksRaycasts(bool value) { blocksRaycastsValue = value; }

    // The product of the enabled groups on the object and its ancestors, and whether all of
    // them are interactable / block rays.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    glm::vec4 GetTint() const override { return {1.0f, 1.0f, 1.0f, alphaValue}; }
    void SetTint(const glm::vec4& tint) override { SetAlpha(tint.a); }

private:
    friend void RegisterUiComponents();
    float alphaValue = 1.0f;
    bool interactableValue = true;
    bool blocksRaycastsValue = true;
};

}  // namespace engine
