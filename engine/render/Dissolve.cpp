/*
 * Copies the amount and edge colour into the materials of the mesh renderers found on the object
 * and its children.
 */
#include "engine/render/Dissolve.h"

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void Dissolve::SetAmount(float value) {
    amount = Clamp01(value);
    Apply();
}

void Dissolve::Apply() {
    // Clamped here too, because the public field can be written without SetAmount.
    amount = Clamp01(amount);
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->material.SetFloat(AmountProperty, amount);
        renderer->material.SetColor(EdgeColorProperty, edgeColor);
    }
}

}  // namespace engine
