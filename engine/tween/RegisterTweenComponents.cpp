/*
 * Passes the EaseNames table to RegisterEnum, the module's single registration.
 */
#include "engine/tween/RegisterTweenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Ease.h"

namespace engine {

void RegisterTweenComponents() { RegisterEnum<Ease>(EaseNames()); }

}  // namespace engine
