#pragma once
// What a canvas draws and what its ray cast hits: the shared part of images and texts (a colour,
// whether it takes rays). Colour and alpha tweens drive it through Tintable.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tintable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component, public Tintable {
public:
    const glm::vec4& color() const { return colorValue; }
    void SetColor(const glm::vec4& value) { colorValue = value; }
    float alpha() const { return colorValue.a; }
    // Keeps the colour and takes the alpha.
    void SetAlpha(float value) { colorValue.a = value; }

    // Whether the canvas ray cast sees it (even at alpha 0).
    bool raycastTarget() const { return raycastTargetValue; }
    void SetRaycastTarget(bool value) { raycastTargetValue = value; }

    // A multiplier a button puts on its graphic while pressed or disabled; not part of color().
    const glm::vec4& stateTint() const { return stateTintValue; }
    void SetStateTint(const glm::vec4& value) { stateTintValue = value; }

    // Own alpha times every canvas group at and above the object.
    float EffectiveAlpha() const;
    // The colour it is drawn with: colour, state tint and group alpha together.
    glm::vec4 DrawColor() const;

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    glm::vec4 GetTint() const override { return colorValue; }
    void SetTint(const glm::vec4& tint) override { colorValue = tint; }

    void Awake() override;

protected:
    friend void RegisterUiComponents();
    glm::vec4 colorValue{1.0f};
    bool raycastTargetValue = true;
    glm::vec4 stateTintValue{1.0f};
};

}  // namespace engine
