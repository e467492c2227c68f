/*
 * Runs one looping colour tween between opaque and transparent white, tracked by its id so that a
 * restart or a cancel can find it. Enabling the object resolves the target and starts the blink;
 * an id of -1 means none is running.
 */
#include "frontend/PlayButtonEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void PlayButtonEffect::OnEnable() {
    if (!rect) rect = engine::Ref<engine::RectTransform>(engine::RectTransform::Find(gameObject()));
    StartButtonBlink();
}

void PlayButtonEffect::CancelBlinking() {
    if (blinkTweenId == -1) return;
    engine::Tween::Cancel(blinkTweenId);
    blinkTweenId = -1;
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetColor(onColor);
}

void PlayButtonEffect::StartButtonBlink() {
    // The old tween is dropped first, so enabling the object again does not stack a second loop on
    // the picture.
    CancelBlinking();
    engine::RectTransform* target = rect.Get();
    if (!target) return;
    const int id = engine::Tween::Color(&target->gameObject(), offColor, blinkTime)
                       .SetEase(engine::Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::PingPong)
                       .SetOwner(*this)
                       .Id();
    // An id of 0 is stored as -1, the one value CancelBlinking takes for nothing to cancel.
    blinkTweenId = id != 0 ? id : -1;
}

// ---- registration ------------------------------------------------------------------------

void RegisterPlayButtonEffect() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<PlayButtonEffect>("PlayButtonEffect").Field("rect", &PlayButtonEffect::rect);
}

}  // namespace game
