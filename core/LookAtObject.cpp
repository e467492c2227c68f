#include "core/LookAtObject.h"

namespace game {

void LookAtObject::Update() {
    if (engine::GameObject* target = lookAtPoint.Get()) transform().LookAt(target->transform().position());
}

}  // namespace game
