#pragma once
// A picture on the GPU, rows from the top (v = 0 is the top row).
#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // RGBA bytes, `rowPixels` pixels between the starts of rows (0: the width).
    void Upload(int width, int height, const uint8_t* rgba, int rowPixels = 0, bool mipmaps = false);
    void Bind(int unit) const;

    GLuint id() const { return texture; }
    glm::ivec2 size() const { return pixels; }

private:
    GLuint texture = 0;
    glm::ivec2 pixels{0};
};

}  // namespace engine
