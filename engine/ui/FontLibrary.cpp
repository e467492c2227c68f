/*
 * Maps font names to files and hands out sized, styled faces for measuring text. Face resolves the
 * name to a file, looks in the cache, and otherwise opens the font from bytes that FileData keeps
 * in memory. When the file or SDL_ttf fails, the face is still returned, with a null font and
 * estimated metrics. The byte buffers must outlive the fonts opened on them, and references from
 * Face end with Clear, or with a Register that names the same file.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// Code points in a UTF-8 run (for the estimate used when no font file opens).
size_t CodePoints(std::string_view utf8) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: the two bytes C3 A9 count as one.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

float FontFace::Width(std::string_view utf8) const {
    if (utf8.empty()) return 0.0f;
    // Estimates 0.55 of the size per code point: 5 characters at size 20 give 55 pixels.
    if (!font) return 0.55f * static_cast<float>(pixelSize) * static_cast<float>(CodePoints(utf8));
    // SDL_ttf wants a terminated string.
    const std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    const std::string dir = kDejaVuFolder;
    Register(kFallbackName, dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf");
    Register("DejaVuSans-Bold", dir + "DejaVuSans-Bold.ttf");
    Register("DejaVuSerif", dir + "DejaVuSerif.ttf", dir + "DejaVuSerif-Bold.ttf");
    Register("DejaVuSansMono", dir + "DejaVuSansMono.ttf", dir + "DejaVuSansMono-Bold.ttf");
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit; the font bytes, being members, go only after this
    // body.
    Clear();
    if (ttfReady) TTF_Quit();
}

void FontLibrary::Register(const std::string& name, const std::string& regularFile,
                           const std::string& boldFile) {
    fonts[name] = Files{regularFile, boldFile};
    // Faces opened under the old files must not be served for the new ones.
    std::erase_if(faces, [&](const auto& entry) {
        const std::string& file = std::get<0>(entry.first);
        const bool stale = file == regularFile || file == boldFile;
        if (stale && entry.second->font) TTF_CloseFont(entry.second->font);
        return stale;
    });
}

void FontLibrary::Clear() {
    for (auto& [key, face] : faces)
        if (face->font) TTF_CloseFont(face->font);
    faces.clear();
}

const std::vector<unsigned char>& FontLibrary::FileData(const std::string& path) {
    auto it = fileData.find(path);
    if (it != fileData.end()) return it->second;
    // The entry is made before the read, so a file that fails stays cached as empty: it is
    // reported once and not tried again.
    std::vector<unsigned char>& data = fileData[path];
    std::ifstream in(path, std::ios::binary);
    if (in) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data.empty())
        Log::Error("FontLibrary: cannot read the font file " + path + "; text sizes are estimated");
    return data;
}

const FontFace& FontLibrary::Face(const std::string& name, int size, FontStyle style) {
    size = std::clamp(size, 1, 1000);
    auto named = fonts.find(name);
    if (named == fonts.end()) {
        if (!name.empty())
            Log::WarnOnce("font:" + name,
                          "FontLibrary: unknown font \"" + name + "\", using " + kFallbackName);
        // The constructor registers the fallback, so this lookup succeeds.
        named = fonts.find(kFallbackName);
    }
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    const bool boldFile = bold && !named->second.bold.empty();
    const std::string& file = boldFile ? named->second.bold : named->second.regular;
    // Bold is synthesised only when the font has no bold file; italic always is.
    const int ttfStyle = (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);

    // Keyed by file, not by name: as the constructor registers them, the fallback in bold and
    // "DejaVuSans-Bold" in regular share one face.
    const auto key = std::make_tuple(file, size, ttfStyle);
    if (auto it = faces.find(key); it != faces.end()) return *it->second;

    auto face = std::make_unique<FontFace>();
    face->pixelSize = size;
    // At size 20 the estimates are a line skip of 23.28 and an ascent of 18.56; a font that opens
    // replaces both below.
    face->lineSkip = 1.164f * static_cast<float>(size);  // DejaVu's own ratio, for the estimate
    face->ascent = 0.928f * static_cast<float>(size);
    if (!ttfReady) {
        ttfReady = TTF_WasInit() || TTF_Init() == 0;
        if (!ttfReady)
            Log::WarnOnce("ttf-init", std::string("FontLibrary: TTF_Init failed: ") + TTF_GetError());
    }
    const std::vector<unsigned char>& data = FileData(file);
    if (ttfReady && !data.empty()) {
        // SDL reads from this buffer without copying it. The 1 in the next call hands the stream
        // to SDL_ttf, which closes it even on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        face->font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!face->font) {
            Log::WarnOnce("font-open:" + file, "FontLibrary: cannot open " + file + ": " + TTF_GetError());
        } else {
            TTF_SetFontStyle(face->font, ttfStyle);
            face->lineSkip = static_cast<float>(TTF_FontLineSkip(face->font));
            face->ascent = static_cast<float>(TTF_FontAscent(face->font));
        }
    }
    // Faces that failed to open are cached too. The unique_ptr keeps a returned reference valid
    // while more faces are added.
    return *faces.emplace(key, std::move(face)).first->second;
}

}  // namespace engine
