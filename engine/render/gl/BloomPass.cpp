/*
 * Runs the glow as full-screen triangles that bounce between two small float targets: a bright
 * pass into ping, then blur steps to pong and back. Init must have succeeded first, or Apply
 * returns 0.
 */
#include "engine/render/gl/BloomPass.h"

#include <algorithm>

#include "engine/render/PostProcessVolume.h"
#include "engine/render/gl/GlShaders.h"

namespace engine {

bool BloomPass::Init() {
    return brightPass.Build("bloom bright pass", shaders::kScreenVertex, shaders::kBrightPassFragment) &&
           blur.Build("bloom blur", shaders::kScreenVertex, shaders::kBlurFragment);
}

GLuint BloomPass::Apply(GLuint scene, glm::ivec2 size, const Bloom& bloom, GLuint emptyVao) {
    // A quarter of the size each way: the glow is blurry anyway, and a software renderer
    // has a sixteenth of the pixels to blur.
    const glm::ivec2 small = glm::max(size / 4, glm::ivec2(1));
    // Sizes below 4 pixels are raised to 1, so the texel division further down never meets a zero.
    if (!ping.Ensure(small, GL_RGBA16F, false) || !pong.Ensure(small, GL_RGBA16F, false)) return 0;
    if (!brightPass.valid() || !blur.valid()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao);
    glActiveTexture(GL_TEXTURE0);

    ping.Bind();
    brightPass.Use();
    brightPass.Set("uSource", 0);
    brightPass.Set("uThreshold", std::max(bloom.threshold, 0.0f));
    brightPass.Set("uSourceTexel", 1.0f / glm::vec2(size));
    glBindTexture(GL_TEXTURE_2D, scene);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // The anamorphic ratio trades one direction's spread for the other's.
    const float ratio = std::clamp(bloom.anamorphicRatio, -1.0f, 1.0f);
    const glm::vec2 texel = 1.0f / glm::vec2(small);
    // Ratio 0.5 gives a spread of 1.5 across and 0.625 down; ratio -1 gives 0.25 and 2.
    const glm::vec2 spread(1.0f + std::max(ratio, 0.0f) - std::max(-ratio, 0.0f) * 0.75f,
                           1.0f + std::max(-ratio, 0.0f) - std::max(ratio, 0.0f) * 0.75f);
    blur.Use();
    blur.Set("uSource", 0);
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass steps twice as far, widening the glow without more samples.
        const float reach = 1.0f + static_cast<float>(pass);
        pong.Bind();
        blur.Set("uStep", glm::vec2(texel.x * spread.x * reach, 0.0f));
        glBindTexture(GL_TEXTURE_2D, ping.texture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Each half reads one target while drawing into the other. Every pass ends in ping, which
        // is why ping is returned.
        ping.Bind();
        blur.Set("uStep", glm::vec2(0.0f, texel.y * spread.y * reach));
        glBindTexture(GL_TEXTURE_2D, pong.texture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    return ping.texture();
}

}  // namespace engine
