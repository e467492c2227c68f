/*
 * Folds the enabled groups on an object and its ancestors into one alpha or one yes/no answer,
 * walking up the parents anew on each call, with nothing cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Climbs to the scene root and does not stop at a canvas, so a group above a canvas counts too.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
    for (const GameObject* go = &object; go; go = go->parent())
        for (const auto& c : go->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled())
                fn(*group);
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alphaValue = Clamp01(value); }

float CanvasGroup::AlphaAt(const GameObject& object) {
    // With no group found the starting value stands: alpha 1 here, true in the two methods below.
    float a = 1.0f;
    ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&on](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&on](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace engine
