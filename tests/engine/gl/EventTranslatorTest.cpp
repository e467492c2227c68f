// Desktop input as the game reads it: SDL events made by hand, translated, then seen through
// Input and Device the way a frame sees them. No display needed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/gl/EventTranslator.h"
#include "engine/scene/World.h"

namespace {

using engine::Device;
using engine::EventTranslator;
using engine::Input;
using engine::WindowEvents;

// Builds SDL events by hand and sends them through EventTranslator, which feeds Input and Device
// and notes quitting, resizing and the handled count in WindowEvents. Pointer, finger, wheel, back
// key and pause state is read after NextFrame, which begins the input frame and pumps the device;
// quit and resize are read straight after Send. The fixture makes one window coordinate two
// drawable pixels, and the expected positions follow from that scale.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The position is a fraction of the window, 0 to 1, with y growing downwards as SDL gives it. The
// default touch id only has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the
// mouse.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The whole-number field drops the fraction, 0.5 becoming 0, so only preciseY carries a half step.
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        world.MakeCurrent();
        // A high-DPI window: twice the pixels of its coordinates.
        translator.SetSizes({540, 960}, {1080, 1920});
    }
    // The same events object is passed for the whole test, so handled adds up over the sends.
    void Send(const SDL_Event& e) { translator.Translate(e, input, device, events); }
    // What the next frame sees.
    void NextFrame() {
        input.BeginFrame(1.0f / 60.0f);
        device.Pump();
    }

    engine::World world;
    Input input;
    // Declared after world, which it is built from, so that it is constructed later and destroyed
    // earlier.
    Device device{world};
    EventTranslator translator;
    WindowEvents events;
};

TEST_F(Translation, TheLeftButtonIsThePointerInDrawablePixelsWithYUp) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    NextFrame();
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.pointerHeld());
    // The centre of window pixel (10, 20) is (10.5, 20.5), doubled (21, 41); counted from the
    // bottom, y is 1920 - 41 = 1879.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(21.0f, 1879.0f));  // the pixel centre, bottom-left origin

    Send(MouseMotion(110, 20));
    NextFrame();
    EXPECT_EQ(input.pointerDelta(), glm::vec2(200.0f, 0.0f));

    // No motion event leads here, so the release has to move the pointer itself: x is 110.5 * 2 =
    // 221 and y is 1920 - 920.5 * 2 = 79.
    Send(MouseButton(SDL_MOUSEBUTTONUP, 110, 920));
    NextFrame();
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(221.0f, 79.0f));
    EXPECT_EQ(events.handled, 3);
}

TEST_F(Translation, PointsFollowTheRenderScale) {
    device.SetRenderScale(0.5f);
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    NextFrame();
    // Half of the full-scale point (21, 1879).
    EXPECT_EQ(input.pointerPosition(), glm::vec2(10.5f, 939.5f));
}

TEST_F(Translation, OtherButtonsAndSdlsMouseCopiesOfTouchesAreIgnored) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    // SDL can report one touch a second time as a mouse press, and one mouse press as a touch,
    // each marked with a special id. Taking both would count a single press twice.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    NextFrame();
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_TRUE(input.fingers().empty());
    EXPECT_EQ(events.handled, 0);
}

TEST_F(Translation, TouchesAreFingersNumberedFromZeroAndReused) {
    Send(Touch(SDL_FINGERDOWN, 901, 0.25f, 0.75f));
    Send(Touch(SDL_FINGERDOWN, 902, 0.75f, 0.25f));
    NextFrame();
    ASSERT_EQ(input.fingers().size(), 2u);
    EXPECT_EQ(input.fingers()[0].id, 0);
    // 0.25 * 1080 = 270 and (1 - 0.75) * 1920 = 480; a touch gets no half-pixel shift, unlike the
    // mouse.
    EXPECT_EQ(input.fingers()[0].screenPosition, glm::vec2(270.0f, 480.0f));
    EXPECT_EQ(input.fingers()[1].id, 1);
    EXPECT_EQ(input.fingers()[1].screenPosition, glm::vec2(810.0f, 1440.0f));

    Send(Touch(SDL_FINGERMOTION, 902, 0.5f, 0.5f));
    Send(Touch(SDL_FINGERUP, 901, 0.25f, 0.75f));
    // Finger 901 has already lifted, so its number 0 is free for 903. The new finger is still
    // listed last: the order of the list is not the order of the numbers.
    Send(Touch(SDL_FINGERDOWN, 903, 0.1f, 0.1f));
    NextFrame();
    NextFrame();  // a press after a release shows a frame later
    ASSERT_EQ(input.fingers().size(), 2u);
    EXPECT_EQ(input.fingers()[0].id, 1);
    EXPECT_EQ(input.fingers()[0].screenPosition, glm::vec2(540.0f, 960.0f));
    EXPECT_EQ(input.fingers()[1].id, 0);  // the freed number
}

TEST_F(Translation, AFingerTheWindowNeverSawGoDownIsLeftAlone) {
    Send(Touch(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    Send(Touch(SDL_FINGERUP, 5, 0.5f, 0.5f));
    NextFrame();
    EXPECT_TRUE(input.fingers().empty());
    // An unmatched motion or release is not counted as handled either.
    EXPECT_EQ(events.handled, 0);
}

TEST_F(Translation, TheWheelFeedsItsDeltaTheWayTheUserTurnsIt) {
    Send(Wheel(2.0f));
    Send(Wheel(0.5f, SDL_MOUSEWHEEL_FLIPPED));
    NextFrame();
    // Steps within one frame add up, and the flipped one has its sign turned round first: 2.0 -
    // 0.5 = 1.5.
    EXPECT_FLOAT_EQ(input.wheelDelta(), 1.5f);
}

TEST_F(Translation, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    struct Case {
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    };
    // Key repeats of a held Escape do not count. Each case gets its own frame, so the repeat case,
    // coming after a real press, also shows that backPressed does not linger.
    for (const Case& c : {Case{SDLK_ESCAPE, 0, true}, Case{SDLK_AC_BACK, 0, true},
                          Case{SDLK_ESCAPE, 1, false}, Case{SDLK_SPACE, 0, false}}) {
        Send(Key(c.key, c.repeat));
        NextFrame();
        EXPECT_EQ(device.backPressed(), c.back) << SDL_GetKeyName(c.key) << " repeat " << int(c.repeat);
    }
}

TEST_F(Translation, MinimisingOrLosingFocusPausesAndComingBackResumes) {
    std::vector<bool> notices;
    auto token = device.pauseChanged.Connect([&](bool paused) { notices.push_back(paused); });
    // Both events land in the same frame and must count as one pause, just as the two below must
    // count as one return.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    NextFrame();
    EXPECT_TRUE(device.isPaused());
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    NextFrame();
    EXPECT_FALSE(device.isPaused());
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));  // one notice each way
}

TEST_F(Translation, ClosingTheWindowQuits) {
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    // Read without NextFrame: the request to quit shows at once.
    EXPECT_TRUE(events.quit);
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(Translation, AResizeIsReported) {
    Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(events.resized);
    EXPECT_FALSE(events.quit);
}

}  // namespace
