#pragma once
// Fonts by the names scene data and the language files use ("DejaVuSans", a language's own
// font, ...), opened with SDL2_ttf, which needs no display, so headless runs measure text exactly
// as the window does. A name nobody registered falls back to DejaVuSans, warned about once.
// Faces are cached per file, size and style; the file bytes are read once per file.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;  // SDL2_ttf's font handle

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// One font at one pixel size and style. Sizes are in canvas units; the renderer scales.
class FontFace {
public:
    // Advance width of a UTF-8 run in pixels.
    float Width(std::string_view utf8) const;
    // Distance from one line's top to the next.
    float LineHeight() const { return lineSkip; }
    float Ascent() const { return ascent; }
    int size() const { return pixelSize; }
    // Null when no font file could be opened; the face then estimates widths from the size.
    _TTF_Font* ttf() const { return font; }

private:
    friend class FontLibrary;
    _TTF_Font* font = nullptr;
    int pixelSize = 0;
    float lineSkip = 0.0f;
    float ascent = 0.0f;
};

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // Names a font: its regular file and, when it has one, its bold file (otherwise bold is
    // drawn by the font engine). Italic is always slanted by the font engine.
    void Register(const std::string& name, const std::string& regularFile, const std::string& boldFile = "");
    bool Has(const std::string& name) const { return fonts.count(name) != 0; }

    // The face for a name, size (clamped to 1..1000) and style. Never null.
    const FontFace& Face(const std::string& name, int size, FontStyle style);

    // Closes every cached face (the files stay registered).
    void Clear();

    static constexpr const char* kFallbackName = "DejaVuSans";

private:
    FontLibrary();
    struct Files {
        std::string regular;
        std::string bold;
    };
    // The bytes of a font file, read once; empty when the file cannot be read.
    const std::vector<unsigned char>& FileData(const std::string& path);

    bool ttfReady = false;
    std::map<std::string, Files> fonts;
    std::map<std::string, std::vector<unsigned char>> fileData;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<FontFace>> faces;
};

}  // namespace engine
