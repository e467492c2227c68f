/*
 * Owns a framebuffer with its colour texture and optional depth buffer, and rebuilds all of them
 * when the size, format or depth choice changes. Ensure has to succeed before Bind, since a
 * framebuffer name of 0 is the window's own. The GL context must be current whenever there is
 * something to make, bind or delete.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/log/Log.h"

namespace engine {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    if (color) glDeleteTextures(1, &color);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    // Zeroed names make a second call harmless and make the next Ensure build afresh.
    fbo = color = depthBuffer = 0;
    pixels = glm::ivec2(0);
}

bool RenderTarget::Ensure(glm::ivec2 size, GLenum colorFormat, bool depth) {
    // A zero-sized attachment would leave the framebuffer incomplete, so 0 x 720 becomes 1 x 720.
    size = glm::max(size, glm::ivec2(1));
    if (fbo && size == pixels && colorFormat == format && depth == hasDepth) return true;
    Release();
    format = colorFormat;
    hasDepth = depth;
    pixels = size;

    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    const GLenum type = colorFormat == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), size.x, size.y, 0, GL_RGBA, type,
                 nullptr);
    // The texture has a single level; GL's default minifying filter expects mipmaps and would
    // leave it unusable for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depth) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("renderer: an offscreen target of " + std::to_string(size.x) + "x" +
                   std::to_string(size.y) + " is not usable (status " + std::to_string(status) + ")");
        Release();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    // A rebuild leaves the new framebuffer bound, while the early return above leaves the binding
    // alone, so callers should not count on either and call Bind.
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, pixels.x, pixels.y);
}

}  // namespace engine
