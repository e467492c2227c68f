/*
 * Opens the SDL window with its OpenGL context, feeds its events to the input and device, and
 * shows finished frames. Open starts the video layer if needed, creates the window and context,
 * checks the GL version and passes the sizes to the translator; on failure it returns the reason.
 * After that, each frame takes a PollEvents and a Swap. The video layer outlives the window, so
 * what was learnt about the display is kept for the whole process.
 */
#include "engine/render/gl/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

constexpr const char* kNoDisplay =
    "no display: run under xvfb-run (Mesa's software renderer) or on a desktop";

// Whether the display SDL found is one nobody can see, remembered for the process.
bool offscreenOnly = false;

// A null name becomes an empty string and so counts as visible.
bool IsInvisibleDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

Window::~Window() { Close(); }

std::string Window::Open(const WindowOptions& options) {
    // Reopening replaces the old window. Each later failure closes again, so no half-open window
    // is left behind.
    Close();
    // Android's back button then arrives as a key event, and the mouse does not also produce
    // made-up touch events.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // A driver named in the environment was chosen on purpose: with SDL_VIDEODRIVER set to
        // dummy, `offscreenOnly` stays false and the window opens.
        const bool askedForIt = asked && driver && SDL_strcasecmp(asked, driver) == 0;
        offscreenOnly = IsInvisibleDriver(driver) && !askedForIt;
        // Nothing was loaded yet, so a refused display can be let go at once.
        if (offscreenOnly && !options.allowOffscreen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Checked again outside the block, since an earlier Open that allowed offscreen use may have
    // left the video layer running.
    if (offscreenOnly && !options.allowOffscreen) return kNoDisplay;

    // SDL reads these attributes when the window and context are created, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn offscreen first; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width > 0 ? options.width : 540,
                              options.height > 0 ? options.height : 960, flags);
    if (!window) {
        // The message is copied before Close, whose own SDL calls could replace it.
        const std::string why = SDL_GetError();
        Close();
        return "cannot open a window: " + why;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string why = SDL_GetError();
        Close();
        return "no OpenGL 3.3 core context: " + why;
    }
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    // epoxy reports 3.3 as 33. The version is read before Close, because the query needs a current
    // context.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        const int version = epoxy_gl_version();
        Close();
        return "no OpenGL 3.3 core context: the driver offers " + std::to_string(version / 10) + "." +
               std::to_string(version % 10);
    }
    vsyncOn = false;
    if (options.vsync) {
        // Adaptive first (a late frame tears instead of waiting a whole refresh), then plain.
        vsyncOn = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // There is no device to tell yet; it gets its size at the first PollEvents.
    SyncSizes(nullptr);
    Log::Info("window: " + std::to_string(drawableSize().x) + "x" + std::to_string(drawableSize().y) +
              " on " + videoDriver() + ", " + glDescription());
    return "";
}

void Window::Close() {
    // The context goes before the window it was made for, and the nulls below make a repeated
    // Close harmless.
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    // SDL's video layer stays up once it has shown a window, until the process ends: quitting
    // it unloads the GL driver, whose own bookkeeping then reads as leaked under the
    // sanitizers, and a window opened again would load the driver again.
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size(0);
    if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// In screen units, which can differ from pixels: on a high-density display a 540 x 960 window may
// have 1080 x 1920 pixels to draw.
glm::ivec2 Window::windowSize() const {
    glm::ivec2 size(0);
    if (window) SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

std::string Window::videoDriver() const {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver ? driver : "";
}

std::string Window::glDescription() const {
    if (!context) return "";
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

void Window::SyncSizes(Device* device) {
    const glm::ivec2 drawable = drawableSize();
    translator.SetSizes(windowSize(), drawable);
    // An empty drawable leaves the device at its last usable size, and an unchanged one is not
    // reported again.
    if (device && drawable.x > 0 && drawable.y > 0 && device->screenSize() != drawable)
        device->SetScreenSize(drawable.x, drawable.y);
}

WindowEvents Window::PollEvents(Input& input, Device& device) {
    WindowEvents out;
    if (!window) return out;
    // Sizes are refreshed before the first event and again after a resize, so events later in the
    // queue are translated with the new ones.
    SyncSizes(&device);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        translator.Translate(event, input, device, out);
        if (out.resized) SyncSizes(&device);
    }
    return out;
}

void Window::Swap() {
    if (window) SDL_GL_SwapWindow(window);
}

void Window::WaitForGpu() {
    // Blocks until the GPU has finished all commands issued so far.
    if (context) glFinish();
}

}  // namespace engine
