/*
 * Computes and caches a label's line layout, on demand. Each result getter calls EnsureLayout,
 * which runs Layout for the object's own rect size; Layout returns at once if the key of inputs
 * matches the last one. Otherwise it strips markup if needed, picks a font size through LayOut,
 * and places the lines by alignment. The results live in mutable members shared by the getters, so
 * laying out for another rect size replaces them until a getter asks again with the own size.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float kFitSlack = 1e-3f;  // rounding room for "exactly as tall as the rect"

struct Attempt {
    TextLayout::Result layout;
    float lineHeight = 0.0f;
    bool fits = false;
};

Attempt LayOut(const std::string& text, const std::string& font, int size, FontStyle style, bool wrap,
               glm::vec2 rect) {
    const FontFace& face = FontLibrary::Instance().Face(font, size, style);
    Attempt a;
    a.layout = TextLayout::Break(face, text, rect.x, wrap);
    a.lineHeight = face.LineHeight();
    const float height = a.lineHeight * static_cast<float>(a.layout.lines.size());
    // Without wrapping no word is cut for width, so the widest line has to be checked separately.
    // Empty text has no lines and a height of 0.
    a.fits = height <= rect.y + kFitSlack && !a.layout.splitWord &&
             (wrap || a.layout.widest <= rect.x + kFitSlack);
    return a;
}

}  // namespace

// Holds the inputs Layout depends on, which is why the setters need no invalidation. A new setting
// that affects the layout must be added here too, or changing it would leave the old result in
// place.
Text::Key Text::CurrentKey(glm::vec2 rectSize) const {
    Key k;
    k.text = textValue;
    k.font = fontValue;
    k.size = fontSizeValue;
    k.minSize = fontSizeMinValue;
    k.maxSize = fontSizeMaxValue;
    k.style = fontStyleValue;
    k.alignment = alignmentValue;
    k.wrap = wrapValue;
    k.autoSize = autoSizeValue;
    k.rich = richTextValue;
    k.rect = rectSize;
    return k;
}

void Text::EnsureLayout() const { Layout(rectTransform().size()); }

void Text::Layout(glm::vec2 rectSize) const {
    Key key = CurrentKey(rectSize);
    if (laidOut && key == layoutKey) return;
    layoutKey = std::move(key);
    laidOut = true;

    shownText = richTextValue ? TextLayout::StripRichText(textValue) : textValue;
    Attempt chosen;
    if (autoSizeValue) {
        const int low = std::max(1, fontSizeMinValue);
        // A maximum below the minimum collapses the range to the minimum, so the loop below still
        // tries one size.
        const int high = std::max(low, fontSizeMaxValue);
        chosenSize = low;
        bool found = false;
        // Going downwards makes the first fit the largest one; each size tried costs a full
        // layout.
        for (int size = high; size >= low; --size) {
            Attempt a = LayOut(shownText, fontValue, size, fontStyleValue, wrapValue, rectSize);
            if (a.fits) {
                chosen = std::move(a);
                chosenSize = size;
                found = true;
                break;
            }
        }
        // The failed attempts were not kept, so the smallest size is laid out again, and its lines
        // are used even though they overflow.
        if (!found) chosen = LayOut(shownText, fontValue, low, fontStyleValue, wrapValue, rectSize);
    } else {
        chosenSize = std::max(1, fontSizeValue);
        chosen = LayOut(shownText, fontValue, chosenSize, fontStyleValue, wrapValue, rectSize);
    }
    fitted = chosen.fits;
    lineSkip = chosen.lineHeight;
    lineList = std::move(chosen.layout.lines);

    // Place the lines by the alignment: y up from the rect's bottom-left corner.
    const float blockHeight = lineSkip * static_cast<float>(lineList.size());
    // Depends on the enum's order, three columns to a row: MiddleRight is 5, giving row 1 and
    // column 2.
    const int row = static_cast<int>(alignmentValue) / 3;  // 0 upper, 1 middle, 2 lower
    const int column = static_cast<int>(alignmentValue) % 3;
    // The y of the block's top edge. For a rect 100 high and a block of 40, middle gives 70, so
    // the block spans 70 down to 30.
    const float top = row == 0 ? rectSize.y : row == 1 ? (rectSize.y + blockHeight) * 0.5f : blockHeight;
    for (size_t i = 0; i < lineList.size(); ++i) {
        TextLine& line = lineList[i];
        const float x = column == 0   ? 0.0f
                        : column == 1 ? (rectSize.x - line.width) * 0.5f
                                      : rectSize.x - line.width;
        // The i + 1 is there because the position is the line box's bottom: with a top of 70 and a
        // line height of 20, the first line sits at 50.
        line.position = {x, top - lineSkip * static_cast<float>(i + 1)};
    }
    preferred = {chosen.layout.widest, blockHeight};
}

// The reference is to the cached list, whose contents are replaced by the next layout with
// different inputs.
const std::vector<TextLine>& Text::lines() const {
    EnsureLayout();
    return lineList;
}

int Text::chosenFontSize() const {
    EnsureLayout();
    return chosenSize;
}

float Text::lineHeight() const {
    EnsureLayout();
    return lineSkip;
}

bool Text::fits() const {
    EnsureLayout();
    return fitted;
}

const std::string& Text::displayText() const {
    EnsureLayout();
    return shownText;
}

glm::vec2 Text::preferredSize() const {
    EnsureLayout();
    return preferred;
}

}  // namespace engine
