#pragma once
// The bloom volume's glow: the pixels above the threshold, taken at a quarter of the size,
// blurred twice each way and handed back for the composite to add at the volume's intensity.
#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {

struct Bloom;

class BloomPass {
public:
    bool Init();
    // The blurred glow of `scene` (a texture of `size` pixels); 0 when it could not be made.
    // Leaves the blurring target bound.
    GLuint Apply(GLuint scene, glm::ivec2 size, const Bloom& bloom, GLuint emptyVao);

private:
    GlProgram brightPass, blur;
    RenderTarget ping, pong;
};

}  // namespace engine
