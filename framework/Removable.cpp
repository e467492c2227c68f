/*
 * Plays the hop of a removable part as chained tweens and registers the component's fields and its
 * Remove operation.
 */
#include "framework/Removable.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void Removable::Remove() {
    engine::GameObject* object = &gameObject();
    const float half = effectTime * 0.5f;
    if (rotate)
        engine::Tween::RotateLocal(object, rotationAxis * 1080.0f, half).SetEase(engine::Ease::OutCubic);
    // The spin and the rise start together; the fall starts only when the rise completes. With
    // effectTime 1 the spin and the rise take 0.5 s and the fall 0.6 s, 1.1 s in all. The duration
    // is fixed at the call, but bottomPosition and bottomEasing are read when the fall begins.
    engine::Tween::MoveLocal(object, topPosition, half).SetEase(topEasing).OnComplete([this, object, half] {
        engine::Tween::MoveLocal(object, bottomPosition, half + extraFallTime).SetEase(bottomEasing);
    });
}

// ---- registration ------------------------------------------------------------------------

void RegisterRemovable() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // ---- reactive components
    registry.Register<Removable>("Removable")
        .Field("topPosition", &Removable::topPosition)
        .Field("bottomPosition", &Removable::bottomPosition)
        .Field("topEasing", &Removable::topEasing)
        .Field("bottomEasing", &Removable::bottomEasing)
        .Field("effectTime", &Removable::effectTime)
        .Field("rotate", &Removable::rotate)
        .Field("rotationAxis", &Removable::rotationAxis)
        .Operation("Remove", &Removable::Remove);
}

}  // namespace game
