/*
 * Turns each canvas element into quads drawn with one program and one shared unit square. Init
 * builds both and must run before Draw. Draw sets up the state and the screen-to-target scale,
 * then hands each element to DrawImage or DrawText, which both end in Quad. Uniforms keep their
 * values between quads, so each path sets the fill method itself.
 */
#include "engine/render/gl/CanvasPainter.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

glm::vec4 DrawColorOf(const CanvasElement& element) {
    glm::vec4 c = element.graphic->color() * element.graphic->stateTint();
    // The group alpha scales opacity alone; the colour channels stay as they are because the
    // blending multiplies them by alpha.
    c.a *= element.groupAlpha;
    return c;
}

}  // namespace

CanvasPainter::~CanvasPainter() {
    // The names are zero until Init creates them, so a painter that was never set up deletes
    // nothing. Otherwise the GL context must still be current here.
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

bool CanvasPainter::Init() {
    if (!program.Build("canvas", shaders::kCanvasVertex, shaders::kCanvasFragment)) return false;
    // Two triangles covering the square from 0 to 1; uRect places it for each quad.
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

void CanvasPainter::Draw(glm::ivec2 target, glm::vec2 screen, TextureCache& textures, TextCache& texts) {
    drawn = 0;
    // When the program is unusable nothing is drawn and no GL state is touched, and
    // elementsDrawn() reports 0.
    if (!program.Use()) return;
    // A target 1500 wide for a screen 1125 wide gives 1.333. The lower bound of 1 keeps an empty
    // screen size from dividing by zero.
    toTarget = glm::vec2(target) / glm::max(screen, glm::vec2(1.0f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over; the picture's alpha stays opaque for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Y runs upwards from the bottom edge, matching the canvas rectangles.
    program.Set("uProjection",
                glm::ortho(0.0f, static_cast<float>(target.x), 0.0f, static_cast<float>(target.y)));
    program.Set("uTexture", 0);
    glBindVertexArray(vao);
    for (Canvas* canvas : Canvas::RootCanvases()) {
        for (const CanvasElement& element : CollectDrawList(*canvas)) {
            if (element.alpha() <= 0.0f) continue;
            // A graphic that is neither an image nor a text draws nothing.
            if (const auto* image = dynamic_cast<const Image*>(element.graphic))
                DrawImage(element, *image, textures);
            else if (const auto* text = dynamic_cast<const Text*>(element.graphic))
                DrawText(element, *text, texts);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void CanvasPainter::Quad(glm::vec4 rect, glm::vec4 uvRect, glm::vec4 color, GLuint texture) {
    program.Set("uRect", rect);
    program.Set("uUvRect", uvRect);
    program.Set("uColor", color);
    // Texture id 0 means a flat quad in the plain colour, so whatever texture is still bound must
    // not be sampled.
    program.Set("uTextured", texture ? 1 : 0);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++drawn;
}

void CanvasPainter::DrawImage(const CanvasElement& element, const Image& image, TextureCache& textures) {
    const UiRect r = image.DrawRect(element.rect);
    const glm::vec2 min = r.min * toTarget;
    const glm::vec2 size = r.size() * toTarget;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const GlTexture* texture = textures.Get(image.sprite());
    if (image.type() == Image::Type::Filled) {
        program.Set("uFillMethod", static_cast<int>(image.fillMethod()));
        program.Set("uFillAmount", image.fillAmount());
        program.Set("uFillOrigin", image.fillOrigin());
        program.Set("uFillClockwise", image.fillClockwise() ? 1 : 0);
    } else {
        // Clears the method left by an earlier filled image, which would otherwise cut into this
        // one.
        program.Set("uFillMethod", -1);
    }
    // Texture rows run from the top: the quad's bottom edge samples v = 1.
    Quad({min, size}, {0.0f, 1.0f, 1.0f, -1.0f}, DrawColorOf(element), texture ? texture->id() : 0);
}

void CanvasPainter::DrawText(const CanvasElement& element, const Text& text, TextCache& texts) {
    const std::vector<TextLine>& lines = text.lines();
    if (lines.empty()) return;
    program.Set("uFillMethod", -1);
    const glm::vec2 scale = element.pixelScale * toTarget;  // target pixels per canvas unit
    if (scale.x <= 0.0f || scale.y <= 0.0f) return;
    // Drawn at the size it shows at, so letters stay sharp at any screen size.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.chosenFontSize()) * scale.y));
    if (pixelSize <= 0) return;
    const glm::vec2 origin = element.rect.min * toTarget;
    const float lineHeight = text.lineHeight();
    const glm::vec4 color = DrawColorOf(element);
    for (const TextLine& line : lines) {
        const GlTexture* texture = texts.Line(line.text, text.font(), pixelSize, text.fontStyle());
        // A line without a texture is skipped; the others keep their places because each carries
        // its own position.
        if (!texture) continue;
        // The width is corrected by the ratio of the two scales, which matters only when the
        // target is stretched unevenly.
        const glm::vec2 size(static_cast<float>(texture->size().x) * scale.x / scale.y,
                             static_cast<float>(texture->size().y));
        // The texture hangs from the top of its line, whatever its own height. With origin 100,
        // line position 10, line height 40 and scale 2, the top is at 200, and a texture 76 high
        // starts at 124.
        const float top = origin.y + (line.position.y + lineHeight) * scale.y;
        // Whole pixels keep the texture's pixels lined up with the target's, so the letters don't
        // smear.
        const glm::vec2 min(std::round(origin.x + line.position.x * scale.x), std::round(top - size.y));
        Quad({min, size}, {0.0f, 1.0f, 1.0f, -1.0f}, color, texture->id());
    }
}

}  // namespace engine
