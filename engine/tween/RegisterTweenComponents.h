#pragma once

namespace engine {

// Makes the tween module's names known to scene data: the ease names. It has no components.
void RegisterTweenComponents();

}  // namespace engine
