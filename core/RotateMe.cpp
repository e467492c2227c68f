/*
 * Scales a fixed turning speed by the frame time, so the object turns equally fast at any frame
 * rate.
 */
#include "core/RotateMe.h"

#include "core/CoreRegistrations.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void RotateMe::Update() {
    // At 30 degrees a second, a frame of 0.02 s turns it by 0.6 degrees.
    transform().Rotate(
        engine::AngleAxis(degreesPerSecond * engine::Time::Current().deltaTime, engine::Vec3(0, 1, 0)), true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterRotateMe() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<RotateMe>("RotateMe");
}

}  // namespace game
