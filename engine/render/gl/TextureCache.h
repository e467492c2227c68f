#pragma once
// Sprites and material textures by resource path, decoded through the world's resources and
// uploaded once. A path that does not load answers null every time (the resources warned).
#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/GlTexture.h"

namespace engine {

class TextureCache {
public:
    const GlTexture* Get(const std::string& path);
    void Clear() { textures.clear(); }

private:
    std::map<std::string, std::unique_ptr<GlTexture>> textures;  // null entries remember failures
};

}  // namespace engine
