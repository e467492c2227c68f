/*
 * Pops an object into view and then keeps it bobbing and spinning through tweens started in
 * Activate, which run until OnDestroy cancels them.
 */
#include "framework/Floatable.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void Floatable::Activate() {
    engine::GameObject* object = &gameObject();
    engine::Transform& t = transform();
    if (scaleOnShow) {
        startScale = t.localScale();
        t.SetLocalScale(glm::vec3(0.01f));
        engine::Tween::ScaleLocal(object, startScale, popTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, object] {
                // PunchScale takes an offset from the resting scale, hence the minus one: with
                // punchFactor 1.7 the swell is 0.7 times startScale on top of it.
                engine::Tween::PunchScale(object, startScale * (punchFactor - 1.0f), punchTime);
            });
    }
    // Down, up, down ... for ever; each leg starts where the last one ended.
    engine::Tween::MoveLocalY(object, t.localPosition().y - bobHeight, bobTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tween::RotateAround(object, rotationAxis, 360.0f, spinTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

// The two looping tweens never finish by themselves, and the pop's callback holds raw pointers to
// this component and its object, so they must not outlive it.
void Floatable::OnDestroy() { engine::Tween::Cancel(gameObject()); }

// ---- registration ------------------------------------------------------------------------

void RegisterFloatable() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Floatable>("Floatable")
        .Field("rotationAxis", &Floatable::rotationAxis)
        .Field("scaleOnShow", &Floatable::scaleOnShow)
        .Operation("Activate", &Floatable::Activate);
}

}  // namespace game
