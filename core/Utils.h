#pragma once
// Small helpers shared by the framework, the front end and level content: where a world point
// shows on the heads-up display (for flying icons and pointers), whether the pointer is over
// the canvas (so taps on buttons do not reach the room), a colour-keeping alpha setter for
// canvas elements, and a particle switch that survives re-enabling.
#include <glm/glm.hpp>

namespace engine {
class Canvas;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Utils {
public:
    // The heads-up display's canvas, whose size turns viewport positions into canvas units:
    // the one set here (tests, tools), else the game flow's Game::uiCanvas. Without either, a
    // canvas of the reference width over the screen's shape is assumed, which is what every
    // root canvas is.
    static void SetUiCanvas(engine::Canvas* canvas);
    static engine::Canvas* UiCanvas();

    // A world point on the heads-up display, projected through the main camera: x = viewport
    // x x screen width, y = viewport y x canvas height x screen width / canvas width.
    static glm::vec2 WorldToCanvasPosition(const glm::vec3& position);
    // The same through the open view's camera when a level is loaded and has a view open.
    static glm::vec2 WorldToCanvasPosition2(const glm::vec3& position);
    // The conversion itself, from a viewport position.
    static glm::vec2 ViewportToCanvasPosition(const glm::vec3& viewport, float screenWidth,
                                              const glm::vec2& canvasSize);

    // Every image and text element on active objects at and under target keeps its colour and
    // takes the alpha.
    static void SetObjectAlpha(engine::GameObject* target, float alpha = 1.0f);
    // True when any canvas element that takes rays is under the pointer, visible or not.
    static bool IsPointerOverUIObject();
    // Plays or stops the system, and makes "play when enabled" follow, so a system switched
    // off stays off when its object comes back.
    static void ActivateParticle(engine::ParticleSystem* system, bool flag);
};

}  // namespace game
