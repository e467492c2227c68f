#pragma once
// Draws the current world once a frame, at the end of the frame. The window uses the OpenGL
// backend; headless runs and tests use the null one.
namespace engine {

class World;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(World& world) = 0;
};

}  // namespace engine
