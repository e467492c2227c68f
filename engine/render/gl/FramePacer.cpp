#include "engine/render/gl/FramePacer.h"

#include <SDL2/SDL_timer.h>

namespace engine {

double FramePacer::NextDeadline(double previous, double now, double period) {
    const double next = previous + period;
    // More than a whole frame behind: start again from now.
    return next < now - period ? now + period : next;
}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::Wait(int targetFrameRate) {
    double now = Now();
    if (!started) {
        started = true;
        last = deadline = now;
    }
    if (targetFrameRate > 0) {
        const double period = 1.0 / static_cast<double>(targetFrameRate);
        deadline = NextDeadline(deadline, now, period);
        // Sleep in milliseconds while more than two remain (the system's sleep overshoots),
        // then yield for the rest.
        while (deadline - now > 0.002) {
            SDL_Delay(static_cast<Uint32>((deadline - now - 0.001) * 1000.0));
            now = Now();
        }
        while (now < deadline) {
            SDL_Delay(0);
            now = Now();
        }
    } else {
        deadline = now;
    }
    const double elapsed = now - last;
    last = now;
    return elapsed;
}

}  // namespace engine
