#pragma once
// The notice shown when the camera permission for AR mode was refused; its content is all in
// the scene.
#include "frontend/Window.h"

namespace game {

class CameraAccess : public Window {};

}  // namespace game
