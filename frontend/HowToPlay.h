#pragma once
// The how-to-play page; its content is all in the scene.
#include "frontend/Window.h"

namespace game {

class HowToPlay : public Window {};

}  // namespace game
