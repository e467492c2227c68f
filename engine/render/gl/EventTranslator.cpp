/*
 * Routes each SDL event to Input or Device and notes in WindowEvents what the caller must know.
 * Translate switches on the event type, converts positions through ToScreen and maps SDL's touch
 * and finger pairs to small ids that live from finger down to finger up. ToScreen depends on the
 * sizes last given to SetSizes, which Translate does not update itself; it just sets the resized
 * flag.
 */
#include "engine/render/gl/EventTranslator.h"

#include <SDL2/SDL.h>

#include <set>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace engine {

// Sizes with a zero or negative side are ignored and the last good ones kept, so ToScreen does not
// divide by zero.
void EventTranslator::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    if (windowSize.x > 0 && windowSize.y > 0) window = glm::vec2(windowSize);
    if (drawableSize.x > 0 && drawableSize.y > 0) drawable = glm::vec2(drawableSize);
}

glm::vec2 EventTranslator::ToScreen(glm::vec2 point, float renderScale) const {
    const glm::vec2 pixelsPerPoint = drawable / window;
    // With a 540 x 960 window, a 1080 x 1920 drawable and render scale 0.5, the bottom left point
    // (0, 959) becomes pixel (1, 1) and then screen point (0.5, 0.5).
    const glm::vec2 pixels((point.x + 0.5f) * pixelsPerPoint.x,
                           (window.y - point.y - 0.5f) * pixelsPerPoint.y);
    return pixels * renderScale;
}

// Returns the id a known touch already has, otherwise allots one. With ids 0 and 1 held, lifting 0
// makes the next new touch 0 again while the other stays 1.
int EventTranslator::FingerId(int64_t touch, int64_t finger) {
    const auto key = std::make_pair(touch, finger);
    if (auto it = fingers.find(key); it != fingers.end()) return it->second;
    std::set<int> used;
    for (const auto& entry : fingers) used.insert(entry.second);
    int id = 0;
    while (used.count(id)) ++id;
    fingers.emplace(key, id);
    return id;
}

void EventTranslator::ReleaseFinger(int64_t touch, int64_t finger) {
    fingers.erase(std::make_pair(touch, finger));
}

void EventTranslator::Translate(const SDL_Event& event, Input& input, Device& device, WindowEvents& out) {
    const float scale = device.renderScale();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive on their own; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const glm::vec2 p =
                ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, scale);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(p);
            else
                input.PointerUp(p);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.PointerMove(
                ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, scale));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
#if SDL_VERSION_ATLEAST(2, 0, 18)
            float delta = event.wheel.preciseY;
#else
            float delta = static_cast<float>(event.wheel.y);
#endif
            // SDL marks the wheel as flipped when the system reverses scrolling; negating gives
            // the same sign for either setting.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            if (delta == 0.0f) return;
            input.Wheel(delta);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL's touch copies of the mouse: the mouse is already the pointer.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const int64_t touch = event.tfinger.touchId, finger = event.tfinger.fingerId;
            // Touch positions are 0..1 across the window.
            const glm::vec2 p =
                ToScreen({event.tfinger.x * window.x - 0.5f, event.tfinger.y * window.y - 0.5f}, scale);
            if (event.type == SDL_FINGERDOWN) {
                input.FingerDown(FingerId(touch, finger), p);
            } else if (event.type == SDL_FINGERMOTION) {
                // FingerId would allot an id to an unknown touch, so the lookup has to come first.
                if (!fingers.count({touch, finger})) return;  // went down before the window saw it
                input.FingerMove(FingerId(touch, finger), p);
            } else {
                if (!fingers.count({touch, finger})) return;
                // The id is read before the release; the other way round FingerId would register
                // the finger anew.
                input.FingerUp(FingerId(touch, finger));
                ReleaseFinger(touch, finger);
            }
            break;
        }
        case SDL_KEYDOWN:
            // A held key sends repeats, and just the first press counts as back.
            if (event.key.repeat) return;
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return;
            device.PressBack();
            break;
        case SDL_WINDOWEVENT:
            // Minimising can raise both a minimised and a focus lost event, so the same pause
            // notice may be sent twice in a row.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    device.NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    device.NotifyPause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    out.resized = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    // SDL usually follows the closing of the last window with SDL_QUIT, so Quit
                    // can be called twice.
                    device.Quit();
                    out.quit = true;
                    break;
                default:
                    return;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            device.NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            device.NotifyPause(false);
            break;
        case SDL_QUIT:
            device.Quit();
            out.quit = true;
            break;
        default:
            return;
    }
    // Reached by the cases that break; ignored events return earlier and are not counted.
    ++out.handled;
}

}  // namespace engine
