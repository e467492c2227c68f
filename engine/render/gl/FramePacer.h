#pragma once
// Holds the window's frames to the target frame rate: each frame is given a deadline one
// period after the last, and the loop sleeps until it. A frame that ran late starts the
// count again from now instead of rushing a burst of frames to catch up.
#include <cstdint>

namespace engine {

class FramePacer {
public:
    // Sleeps until the next frame is due (not at all for a rate of 0 or less, which leaves
    // the pace to vsync) and answers the real seconds since the previous call.
    double Wait(int targetFrameRate);

    // The deadline after `previous` for a frame finished at `now`, in seconds.
    static double NextDeadline(double previous, double now, double period);

private:
    double Now() const;

    bool started = false;
    double deadline = 0.0;
    double last = 0.0;
};

}  // namespace engine
