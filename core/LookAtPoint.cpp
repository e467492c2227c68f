#include "core/LookAtPoint.h"

namespace game {

void LookAtPoint::Update() {
    if (engine::Transform* parent = transform().parent()) lookAtPoint = parent->position();
    transform().LookAt(lookAtPoint);
}

}  // namespace game
