#pragma once
// Draws nothing; counts the frames it was asked to draw.
#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    void Render(World& world) override;
    uint64_t frameCount() const { return frames; }

private:
    uint64_t frames = 0;
};

}  // namespace engine
