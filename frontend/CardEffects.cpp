/*
 * Starts tweens on behalf of a card and keeps no state: the caller holds the returned id for a
 * later cancel and gets control back through onEnd.
 */
#include "frontend/CardEffects.h"

#include "core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

int CardEffects::Blink(engine::Image& border, engine::Object& owner, std::function<void()> onEnd) {
    const Settings defaults;
    const Settings& tuning = Settings::instance ? *Settings::instance : defaults;
    // The callback holds a Ref and asks it for the image at every step, since the image may be
    // gone before the tween ends.
    engine::Ref<engine::Image> frame(&border);
    // Each there-and-back cycle is two passes of the ping-pong.
    return engine::Tween::Value(
               &owner, 1.0f, 0.0f, tuning.buttonSelectEffectDuration,
               [frame](float v) {
                   if (engine::Image* image = frame.Get())
                       image->SetColor(glm::mix(SELECTIONBORDEROFFCOLOR, SELECTIONBORDERONCOLOR, v));
               })
        .SetLoops(tuning.buttonSelectEffectRepeatCount * 2, engine::LoopType::PingPong)
        .OnComplete(std::move(onEnd))
        .Id();
}

int CardEffects::PressScale(engine::GameObject* card, engine::Object& owner, const glm::vec3& to,
                            std::function<void()> onEnd) {
    // Without a card onEnd is not called, so a caller must not wait for it after getting -1.
    if (!card) return -1;
    const int id = engine::Tween::ScaleLocal(card, to, ANIMATION_TIME)
                       .SetEase(engine::Ease::OutCubic)
                       .SetOwner(owner)
                       .OnComplete(std::move(onEnd))
                       .Id();
    // A tween id of 0 becomes -1, the same answer as for a missing card.
    return id != 0 ? id : -1;
}

}  // namespace game
