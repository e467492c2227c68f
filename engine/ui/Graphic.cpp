/*
 * Awake makes sure a layout rect exists, and both alpha queries read the group alpha afresh,
 * leaving the stored colour untouched.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

float Graphic::EffectiveAlpha() const { return colorValue.a * CanvasGroup::AlphaAt(gameObject()); }

glm::vec4 Graphic::DrawColor() const {
    glm::vec4 c = colorValue * stateTintValue;
    c.a *= CanvasGroup::AlphaAt(gameObject());
    return c;
}

}  // namespace engine
