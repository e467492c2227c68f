#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (through libepoxy),
// portrait 540 x 960 by default, resizable and high-DPI aware. Its drawable size in pixels is
// the screen size the game reads; the window keeps the device's screen size in step with it.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/gl/EventTranslator.h"

struct SDL_Window;

namespace engine {

class Input;
class Device;

struct WindowOptions {
    std::string title = "Halvik";
    int width = 540;  // in the desktop's coordinates (a high-DPI drawable has more pixels)
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;  // tests and benchmarks need no window on the desktop
    // SDL falls back to an invisible offscreen display when there is none; a game nobody can
    // see is refused unless this is set (or SDL_VIDEODRIVER asks for that driver by name).
    bool allowOffscreen = false;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its GL context current. Answers an empty string on success,
    // otherwise one line saying why not (no display, no OpenGL 3.3), and nothing is left open.
    std::string Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const { return window != nullptr; }

    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    bool vsync() const { return vsyncOn; }
    // SDL's name for the display in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;
    // "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL 4.5 (Core Profile) Mesa 22.3.6"
    std::string glDescription() const;

    // Takes every waiting event: pointer, fingers and wheel go to `input`; back key, pause
    // notices and quitting to `device`, whose screen size follows the drawable.
    WindowEvents PollEvents(Input& input, Device& device);
    // Shows the frame drawn since the last swap.
    void Swap();
    // Returns once the GPU has finished everything asked of it (for timing).
    void WaitForGpu();

    SDL_Window* handle() const { return window; }

private:
    void SyncSizes(Device* device);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool vsyncOn = false;
    EventTranslator translator;
};

}  // namespace engine
