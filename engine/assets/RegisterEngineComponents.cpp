/*
 * The first call runs each group's component registration in a fixed order; a static flag turns
 * later calls into no-ops.
 */
#include "engine/assets/EngineComponents.h"

namespace engine {

void RegisterEngineComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterTweenComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterPlatformComponents();
}

}  // namespace engine
