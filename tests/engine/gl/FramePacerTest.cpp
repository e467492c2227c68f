// Frame deadlines: a steady period, and no burst of frames after a stall.
#include <gtest/gtest.h>

#include "engine/render/gl/FramePacer.h"

namespace {

// Runs FramePacer::NextDeadline over a table of previous deadlines and current times.
TEST(FramePacing, DeadlinesStepByThePeriodAndRestartAfterAStall) {
    struct Case {
        double previous, now, expected;
        const char* what;
    };
    // With this period, 1.021 is past the deadline of 1.02 but close enough to keep it, while 1.50
    // is too far behind and gives 1.50 + 0.02 = 1.52.
    const double period = 0.02;
    for (const Case& c : {Case{1.00, 0.99, 1.02, "early: one period after the last deadline"},
                          Case{1.00, 1.01, 1.02, "a little late: still on the beat"},
                          Case{1.00, 1.021, 1.02, "up to a frame behind: the frame is due at once"},
                          Case{1.00, 1.50, 1.52, "stalled: counted again from now"}})
        EXPECT_NEAR(engine::FramePacer::NextDeadline(c.previous, c.now, period), c.expected, 1e-12) << c.what;
}

}  // namespace
