#pragma once
// The pointer, the fingers and the mouse wheel as the game reads them (the back key is the
// device's).
// Events are injected (by the window or a test) at any time and applied at the start of
// the next frame, so every component sees one consistent state per frame.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

struct Finger {
    int id = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 lastScreenPosition{0.0f};  // where it was the previous frame
    glm::vec2 startScreenPosition{0.0f};
    bool startedOverGui = false;
    bool isOverGui = false;
    bool isMouse = false;
    float age = 0.0f;
    glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

class Input {
public:
    // The id the mouse uses as a finger.
    static constexpr int kMouseFinger = -1;

    // Injection.
    void PointerDown(glm::vec2 screen);
    void PointerMove(glm::vec2 screen);
    void PointerUp(glm::vec2 screen);
    void FingerDown(int id, glm::vec2 screen);
    void FingerMove(int id, glm::vec2 screen);
    void FingerUp(int id);
    void Wheel(float delta);

    // Frame phase: applies the queued events. `overGui` answers whether a screen point is over the canvas.
    template <class OverGui>
    void BeginFrame(float dt, OverGui&& overGui) {
        ApplyQueued(dt);
        for (Finger& f : fingerList) {
            f.isOverGui = overGui(f.screenPosition);
            if (f.age == 0.0f) f.startedOverGui = overGui(f.startScreenPosition);
        }
    }
    void BeginFrame(float dt) {
        BeginFrame(dt, [](glm::vec2) { return false; });
    }

    // The primary pointer: the mouse, or the first finger.
    glm::vec2 pointerPosition() const { return pointer; }
    glm::vec2 pointerDelta() const { return pointer - lastPointer; }
    bool pointerHeld() const { return held; }
    bool pointerPressed() const { return pressedThisFrame; }
    bool pointerReleased() const { return releasedThisFrame; }
    float wheelDelta() const { return wheel; }
    const std::vector<Finger>& fingers() const { return fingerList; }

    // Gesture helpers over a finger list.
    std::vector<const Finger*> GetFingers(bool ignoreStartedOverGui, bool ignoreIsOverGui,
                                          int requiredCount) const;
    static glm::vec2 ScreenDelta(const std::vector<const Finger*>& fingers);
    // Current spread over previous spread (1 when unchanged), with the wheel weighted in.
    float PinchScale(const std::vector<const Finger*>& fingers, float wheelSensitivity) const;
    // Previous spread over current spread.
    float PinchRatio(const std::vector<const Finger*>& fingers, float wheelSensitivity) const;
    // Pixel deltas times this give density-independent deltas.
    float ScalingFactor() const { return scalingFactor; }
    void SetScalingFactor(float factor) { scalingFactor = factor; }

private:
    struct Event {
        enum Kind { Down, Move, Up, Wheel } kind;
        int id;
        glm::vec2 position;
        float value;
    };
    void ApplyQueued(float dt);
    Finger* FindFinger(int id);

    std::vector<Event> queued;
    std::vector<Finger> fingerList;
    glm::vec2 pointer{0.0f}, lastPointer{0.0f};
    bool held = false, pressedThisFrame = false, releasedThisFrame = false;
    float wheel = 0.0f;
    float scalingFactor = 1.0f;
    std::optional<int> primaryFinger;  // the finger that drives the pointer
};

}  // namespace engine
