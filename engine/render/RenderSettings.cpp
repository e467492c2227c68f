#include "engine/render/RenderSettings.h"

#include "engine/render/SceneQuery.h"

namespace engine {

RenderSettings* RenderSettings::Active() { return FindFirstActiveComponent<RenderSettings>(); }

}  // namespace engine
