/*
 * Turns a needle toward a target value: SetValue sets the target, and each Update moves
 * renderValue closer and rebuilds the rotation from it.
 */
#include "framework/PressureArrow.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

// The upper bound is held at 0 or more because clamp needs its bounds in order; a maxValue of -5
// gives 0.
void PressureArrow::SetValue(float n) { value = std::clamp(n, 0.0f, std::max(0.0f, maxValue)); }

// Worked out once, so a later change to endAngle does not move the needle.
void PressureArrow::Start() { angleDistance = endAngle - startAngle; }

// The step is per frame, not per second: with easing 10 and a value of 40, renderValue goes 0, 4,
// 7.6.
void PressureArrow::Update() {
    // An authored easing below 1 would overshoot; a full scale of 0 shows the start angle.
    renderValue += (value - renderValue) / std::max(1.0f, easing);
    percent = maxValue > 0.0f ? renderValue / maxValue : 0.0f;
    float angle = startAngle + percent * angleDistance;
    // The tremble is added to the angle alone, so it never builds up in renderValue.
    if (shake)
        if (engine::World* world = engine::World::Current())
            if (engine::Random* random = world->GetService<engine::Random>())
                angle += static_cast<float>(random->Range(-2, 2));
    transform().SetLocalRotation(engine::AngleAxis(angle, axis));
}

// ---- registration ------------------------------------------------------------------------

void RegisterPressureArrow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<PressureArrow>("PressureArrow")
        .Field("startAngle", &PressureArrow::startAngle)
        .Field("endAngle", &PressureArrow::endAngle)
        .Field("value", &PressureArrow::value)
        .Field("maxValue", &PressureArrow::maxValue)
        .Field("easing", &PressureArrow::easing)
        .Field("shake", &PressureArrow::shake)
        .Field("axis", &PressureArrow::axis)
        .Operation("SetValue", &PressureArrow::SetValue);
}

}  // namespace game
