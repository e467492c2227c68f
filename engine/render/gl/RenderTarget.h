#pragma once
// An offscreen picture to draw into: a colour texture and, when asked for, a depth buffer.
// Resized on demand, so the scene can follow the screen and the render scale.
#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace engine {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes the target `size` pixels; nothing when it already is. `colorFormat`: GL_RGBA8 or
    // GL_RGBA16F. False when the driver refuses the combination.
    bool Ensure(glm::ivec2 size, GLenum colorFormat, bool depth);
    // Draws into it, over its whole area.
    void Bind() const;

    GLuint texture() const { return color; }
    GLuint framebuffer() const { return fbo; }
    glm::ivec2 size() const { return pixels; }
    bool valid() const { return fbo != 0; }

private:
    void Release();

    GLuint fbo = 0, color = 0, depthBuffer = 0;
    glm::ivec2 pixels{0};
    GLenum format = 0;
    bool hasDepth = false;
};

}  // namespace engine
