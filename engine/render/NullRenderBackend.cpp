#include "engine/render/NullRenderBackend.h"

namespace engine {

// The world is not read; only the count changes.
void NullRenderBackend::Render(World&) { ++frames; }

}  // namespace engine
