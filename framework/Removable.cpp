#include "framework/Removable.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void Removable::Remove() {
    engine::GameObject* object = &gameObject();
    const float half = effectTime * 0.5f;
    if (rotate)
        engine::Tween::RotateLocal(object, rotationAxis * 1080.0f, half).SetEase(engine::Ease::OutCubic);
    engine::Tween::MoveLocal(object, topPosition, half).SetEase(topEasing).OnComplete([this, object, half] {
        engine::Tween::MoveLocal(object, bottomPosition, half + extraFallTime).SetEase(bottomEasing);
    });
}

}  // namespace game
