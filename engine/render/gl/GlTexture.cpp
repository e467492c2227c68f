/*
 * Creates the GL texture on the first upload, refills the same one on later uploads and deletes it
 * with the object, all of which need the GL context current.
 */
#include "engine/render/gl/GlTexture.h"

namespace engine {

GlTexture::~GlTexture() {
    if (texture) glDeleteTextures(1, &texture);
}

void GlTexture::Upload(int width, int height, const uint8_t* rgba, int rowPixels, bool mipmaps) {
    if (!texture) glGenTextures(1, &texture);
    pixels = {width, height};
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Unpack settings belong to the context, not the texture; left set, they would skew the rows
    // of later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default filter expects mipmaps; without this line a texture lacking them would be
        // incomplete and not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace engine
