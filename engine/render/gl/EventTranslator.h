#pragma once
// Turns the window's SDL events into what the game reads: the left mouse button is the
// primary pointer, touches are fingers, the wheel feeds the pinch, Escape and the Android
// back key are the back key, minimising or losing focus is the pause notice and closing the
// window quits. Positions become screen points: window coordinates scaled to drawable pixels,
// y flipped so the origin is the bottom left, then scaled by the render scale, which is the
// size the cameras and the canvas lay themselves out for.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <map>

namespace engine {

class Input;
class Device;

// What one batch of events did besides feeding input and the device.
struct WindowEvents {
    int handled = 0;       // events translated
    bool resized = false;  // the drawable may have a new size
    bool quit = false;     // the window was closed
};

class EventTranslator {
public:
    // Window size in SDL's coordinates and the drawable's size in pixels (high-DPI screens
    // have more pixels than coordinates).
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    // The screen point of a window coordinate (top-left origin, y down), pixel centres.
    glm::vec2 ToScreen(glm::vec2 window, float renderScale) const;

    void Translate(const SDL_Event& event, Input& input, Device& device, WindowEvents& out);

    // Finger ids as the game sees them: the smallest free number from 0 for each new touch.
    int FingerId(int64_t touch, int64_t finger);
    void ReleaseFinger(int64_t touch, int64_t finger);

private:
    glm::vec2 window{540.0f, 960.0f};
    glm::vec2 drawable{540.0f, 960.0f};
    std::map<std::pair<int64_t, int64_t>, int> fingers;
};

}  // namespace engine
