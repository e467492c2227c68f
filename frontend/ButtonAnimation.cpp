/*
 * Turns pointer events on the component's own object into short scale tweens around the scale that
 * Init recorded. Init has to run first, because it adds the trigger and subscribes to it.
 */
#include "frontend/ButtonAnimation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerTrigger.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void ButtonAnimation::Init() {
    // A repeated Init adds no second trigger or listeners but does record the scale again. Call it
    // with the button at rest: in mid-press it would take the shrunken scale as the normal one.
    if (!inited) {
        auto* trigger = gameObject().AddComponent<engine::PointerTrigger>();
        pressListener = trigger->onDown.AddListener([this](const engine::PointerEvent&) { Press(); });
        releaseListener = trigger->onUp.AddListener([this](const engine::PointerEvent&) { Release(); });
    }
    normalScale = transform().localScale();
    inited = true;
}

void ButtonAnimation::Press() {
    if (!buttonEnabled) return;
    // The running tween goes first, so a quick press and release never pull the scale two ways.
    engine::Tween::Cancel(gameObject());
    engine::Tween::ScaleLocal(&gameObject(), normalScale * pressedScale, PRESS_TIME).SetOwner(*this);
}

void ButtonAnimation::Release() {
    if (!buttonEnabled) return;
    engine::Tween::Cancel(gameObject());
    engine::Tween::ScaleLocal(&gameObject(), normalScale, RELEASE_TIME).SetOwner(*this);
}

void ButtonAnimation::OnDisable() {
    // Before Init normalScale is still the default 1, and restoring it would overwrite the scene's
    // scale.
    if (!resetOnDisable || !inited) return;
    engine::Tween::Cancel(gameObject());
    transform().SetLocalScale(normalScale);
}

// ---- registration ------------------------------------------------------------------------

void RegisterButtonAnimation() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ButtonAnimation>("ButtonAnimation")
        .Field("pressedScale", &ButtonAnimation::pressedScale)
        .Field("resetOnDisable", &ButtonAnimation::resetOnDisable)
        .Field("buttonEnabled", &ButtonAnimation::buttonEnabled);
}

}  // namespace game
