#pragma once
// The game-core services the interaction components use, in one place: sounds, analytics,
// the canvas position of a world point, the canvas-layer pointer test and the pointer
// position. Each does nothing (or answers a neutral value) when its service is not running,
// as in a bare test scene.
#include <glm/glm.hpp>
#include <string>

namespace game {

class FrameworkServices {
public:
    static void PlaySound(const std::string& name, float volume = 1.0f);
    // A custom analytics event with the game's version and this id.
    static void TrackCustomEvent(const std::string& eventId, int id = 0);
    // A world point in the heads-up canvas's units (through the main camera).
    static glm::vec2 WorldToCanvasPosition(const glm::vec3& position);
    // Whether the pointer is over a canvas element on the canvas layer.
    static bool IsPointerOverCanvasLayer(glm::vec2 screenPoint);
    // The current pointer position in screen pixels.
    static glm::vec2 PointerPosition();

    static constexpr int CanvasLayer = 5;
};

}  // namespace game
