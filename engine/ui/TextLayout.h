#pragma once
// Breaking a text into lines for a given face and width: the one rule both the fit test of
// automatic sizing and the renderer follow, so what is measured is what is drawn.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"

namespace engine {

struct TextLine {
    std::string text;
    float width = 0.0f;
    // The line box's bottom-left corner relative to the rect's bottom-left, canvas units, y up.
    glm::vec2 position{0.0f};
};

class TextLayout {
public:
    struct Result {
        std::vector<TextLine> lines;
        bool splitWord = false;  // some word was wider than a line and had to be cut
        float widest = 0.0f;
    };

    // Lines break at every LF; with `wrap` also at spaces once a line would pass maxWidth, and a
    // word wider than a whole line is cut between code points. Spaces at a wrap point vanish.
    // CR is ignored, so CR LF files read the same as LF ones.
    static Result Break(const FontFace& face, std::string_view text, float maxWidth, bool wrap);

    // The text without the markup a rich text may carry: <b> <i> <color=..> <size=..> and their
    // closing tags. Anything else in angle brackets is ordinary text.
    static std::string StripRichText(std::string_view text);
};

}  // namespace engine
