#include "core/RotateMe.h"

#include "engine/math/Math.h"
#include "engine/time/Time.h"

namespace game {

void RotateMe::Update() {
    transform().Rotate(
        engine::AngleAxis(degreesPerSecond * engine::Time::Current().deltaTime, engine::Vec3(0, 1, 0)), true);
}

}  // namespace game
