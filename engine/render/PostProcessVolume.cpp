#include "engine/render/PostProcessVolume.h"

#include "engine/render/SceneQuery.h"

namespace engine {

// Searches on each call, so no volume is remembered here.
PostProcessVolume* PostProcessVolume::Active() { return FindFirstActiveComponent<PostProcessVolume>(); }

}  // namespace engine
