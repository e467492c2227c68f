/*
 * Draws a line of text the first time it is asked for and answers later requests from a map,
 * stamping the entry with the current frame. EndFrame advances that count and drops stale entries.
 * Returned textures belong to the cache, so a pointer should not be kept past EndFrame or Clear.
 */
#include "engine/render/gl/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/log/Log.h"

namespace engine {

const GlTexture* TextCache::Line(const std::string& text, const std::string& font, int pixelSize,
                                 FontStyle style) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    Key key{text, font, pixelSize, static_cast<int>(style)};
    if (auto it = lines.find(key); it != lines.end()) {
        it->second.lastUsed = frame;
        return it->second.texture.get();
    }
    Entry entry;
    entry.lastUsed = frame;
    const FontFace& face = FontLibrary::Instance().Face(font, pixelSize, style);
    if (TTF_Font* ttf = face.ttf()) {
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            entry.texture = std::make_unique<GlTexture>();
            SDL_LockSurface(rgba);
            // Rows may be padded, so the row length is passed in pixels at 4 bytes each: a pitch
            // of 128 means 32 pixels.
            entry.texture->Upload(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                                  rgba->pitch / 4);
            SDL_UnlockSurface(rgba);
        } else {
            Log::WarnOnce("text-render:" + font,
                          "renderer: cannot draw text in " + font + ": " + TTF_GetError());
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (drawn) SDL_FreeSurface(drawn);
    }
    // A failed line is stored with a null texture, so it is not attempted again while it stays in
    // use.
    return lines.emplace(std::move(key), std::move(entry)).first->second.texture.get();
}

void TextCache::EndFrame(uint64_t keepFrames) {
    ++frame;
    // With 240, a line last used in frame 10 is dropped when the count reaches 251.
    std::erase_if(lines, [&](const auto& entry) { return frame - entry.second.lastUsed > keepFrames; });
}

}  // namespace engine
