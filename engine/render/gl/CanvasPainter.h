#pragma once
// Draws the canvases over the finished 3D picture: every root canvas in sort order, each
// element back to front, images as flat or textured quads (fill included) and texts line by
// line from the text cache, in the element's colour times its canvas groups' alpha. Canvas
// rectangles are in screen (render) pixels; the target may be larger when the scene renders
// scaled down, and the canvas is drawn at the target's full resolution.
#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include "engine/render/gl/GlProgram.h"

namespace engine {

class TextureCache;
class TextCache;
struct CanvasElement;
class Image;
class Text;

class CanvasPainter {
public:
    CanvasPainter() = default;
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    bool Init();
    // Into the bound target of `target` pixels; `screen` is the size the canvas laid itself out for.
    void Draw(glm::ivec2 target, glm::vec2 screen, TextureCache& textures, TextCache& texts);
    int elementsDrawn() const { return drawn; }

private:
    void DrawImage(const CanvasElement& element, const Image& image, TextureCache& textures);
    void DrawText(const CanvasElement& element, const Text& text, TextCache& texts);
    void Quad(glm::vec4 rect, glm::vec4 uvRect, glm::vec4 color, GLuint texture);

    GlProgram program;
    GLuint vao = 0, vbo = 0;
    glm::vec2 toTarget{1.0f};  // target pixels per screen pixel
    int drawn = 0;
};

}  // namespace engine
