#pragma once
// Lines of canvas text drawn by SDL2_ttf into textures, white on clear, so any colour or fade
// is a tint and a tween never makes a new texture. Keyed by the line, the font, the pixel size
// and the style; a line no frame asked for in a while is let go.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/gl/GlTexture.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

class TextCache {
public:
    // The texture of one line at `pixelSize`; null for an empty line or when the font has no file.
    const GlTexture* Line(const std::string& text, const std::string& font, int pixelSize, FontStyle style);
    // Ends a frame: lines unused for `keepFrames` frames are released.
    void EndFrame(uint64_t keepFrames = 240);
    size_t size() const { return lines.size(); }
    void Clear() { lines.clear(); }

private:
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, std::string, int, int>;
    std::map<Key, Entry> lines;
    uint64_t frame = 0;
};

}  // namespace engine
