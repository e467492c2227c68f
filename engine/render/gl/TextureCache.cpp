/*
 * Loads, uploads and remembers one texture per path, answering repeat requests from the map.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/assets/Resources.h"

namespace engine {

const GlTexture* TextureCache::Get(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = textures.find(path); it != textures.end()) return it->second.get();
    std::unique_ptr<GlTexture> texture;
    if (Resources* resources = Resources::Current()) {
        if (auto image = resources->LoadImage(path); image && image->width > 0 && image->height > 0) {
            texture = std::make_unique<GlTexture>();
            texture->Upload(image->width, image->height, image->pixels.data(), 0, true);
        }
    }
    // Failures are stored as null, so each path is tried once until Clear. Other insertions do not
    // move the texture a caller points to.
    return textures.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace engine
