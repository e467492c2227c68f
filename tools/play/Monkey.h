#pragma once
// The monkey: a headless player without a plan. From the title on it taps what can be tapped
// (canvas buttons, the room's spots and the views' pieces), taps at random, drags, swipes,
// pinches, presses back, drags items out of the bar and now and then starts a level that
// exists, as fast as the engine runs. It stops at the first error in the log and at a screen
// that offers nothing to tap for too long; the last actions are printed to replay the fault.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

namespace game {

struct MonkeyOptions {
    uint32_t seed = 1;
    uint64_t frames = 10000;     // simulated frames to play
    float stuckSeconds = 60.0f;  // simulated time without anything to tap that counts as stuck
    // Objects never pressed (a path holding one of these), for faults known and not yet mended.
    std::vector<std::string> avoid;
    // Errors that do not stop it (a line holding one of these), counted in the result.
    std::vector<std::string> allow;
};

struct MonkeyResult {
    bool ok = true;
    std::string message;  // why it failed
    uint64_t frames = 0;
    uint64_t actions = 0;
    int levelsStarted = 0;
    int allowedErrors = 0;
};

MonkeyResult RunMonkey(harness::Harness& h, const MonkeyOptions& options, std::ostream& out);

}  // namespace game
