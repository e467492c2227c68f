#pragma once
// A label on the canvas. Sizes are canvas units. With automatic sizing on, the size drawn is the
// largest whole size in [fontSizeMin, fontSizeMax] whose wrapped layout fits the rect, or
// fontSizeMin when none does (a layout fits when its lines fit the height, no word had to be
// cut, and, without wrapping, every line fits the width). Rich texts may carry <b> <i>
// <color=..> <size=..> tags, left out when measuring; the two kinds also differ for the game's
// alpha helpers, which leave rich texts alone.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    const std::string& text() const { return textValue; }
    void SetText(std::string value) { textValue = std::move(value); }
    const std::string& font() const { return fontValue; }
    void SetFont(std::string name) { fontValue = std::move(name); }
    int fontSize() const { return fontSizeValue; }
    void SetFontSize(int value) { fontSizeValue = value; }
    FontStyle fontStyle() const { return fontStyleValue; }
    void SetFontStyle(FontStyle value) { fontStyleValue = value; }
    Alignment alignment() const { return alignmentValue; }
    void SetAlignment(Alignment value) { alignmentValue = value; }
    bool wrap() const { return wrapValue; }
    void SetWrap(bool value) { wrapValue = value; }
    bool richText() const { return richTextValue; }
    void SetRichText(bool value) { richTextValue = value; }

    bool enableAutoSizing() const { return autoSizeValue; }
    void SetEnableAutoSizing(bool value) { autoSizeValue = value; }
    int fontSizeMin() const { return fontSizeMinValue; }
    void SetFontSizeMin(int value) { fontSizeMinValue = value; }
    int fontSizeMax() const { return fontSizeMaxValue; }
    void SetFontSizeMax(int value) { fontSizeMaxValue = value; }

    // The laid-out result for the current rect (recomputed when anything it depends on changed).
    const std::vector<TextLine>& lines() const;
    int chosenFontSize() const;
    float lineHeight() const;
    bool fits() const;
    // The text as measured and drawn: tags removed from a rich text.
    const std::string& displayText() const;
    // Widest line by the height of all lines at the chosen size.
    glm::vec2 preferredSize() const;

    // Lays the text out for a given rect size; what lines() and friends use with the own rect.
    void Layout(glm::vec2 rectSize) const;

private:
    friend void RegisterUiComponents();
    struct Key {
        std::string text, font;
        int size = 0, minSize = 0, maxSize = 0;
        FontStyle style = FontStyle::Normal;
        Alignment alignment = Alignment::UpperLeft;
        bool wrap = false, autoSize = false, rich = false;
        glm::vec2 rect{0.0f};
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(glm::vec2 rectSize) const;
    void EnsureLayout() const;

    std::string textValue;
    std::string fontValue = FontLibrary::kFallbackName;
    int fontSizeValue = 14;
    FontStyle fontStyleValue = FontStyle::Normal;
    Alignment alignmentValue = Alignment::UpperLeft;
    bool wrapValue = true;
    bool richTextValue = false;
    bool autoSizeValue = false;
    int fontSizeMinValue = 10;
    int fontSizeMaxValue = 40;

    mutable bool laidOut = false;
    mutable Key layoutKey;
    mutable std::string shownText;
    mutable std::vector<TextLine> lineList;
    mutable int chosenSize = 0;
    mutable float lineSkip = 0.0f;
    mutable bool fitted = true;
    mutable glm::vec2 preferred{0.0f};
};

}  // namespace engine
