#pragma once
// The frame clock. Game time is scaled and drives delays, tweens and per-frame
// durations; real time is the wall clock since start-up (headless: advanced with the frames).
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0.0f;  // game seconds of this frame
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;  // game seconds since start-up
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;

    // Advances by one frame of the given real length.
    void Advance(float realDelta) {
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        time += deltaTime;
        unscaledTime += realDelta;
        realtimeSinceStartup += realDelta;
        ++frameCount;
    }

    // The clock of the current world.
    static Time& Current();
};

}  // namespace engine
