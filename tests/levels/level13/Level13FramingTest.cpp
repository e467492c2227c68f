// Every close-up of the ship room shows what can be tapped in it, at the three screen shapes the
// game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include "tests/harness/FramingCheck.h"
#include "tests/harness/LevelTest.h"

namespace level13test {
namespace {

using Level13Framing = harness::FramingTest<harness::LevelTest>;

TEST_P(Level13Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(13);
    if (HasFatalFailure()) return;
    harness::FramingCheck::Options options;
    // Parts known to reach off the screen at the pose their view opens at.
    options.exceptions = {
        // The tap on the whole ship is switched on only in AR (where the maze is left out); in
        // the room's own play it stays off, and its box, as long as the hull, runs well past the
        // left edge of this view.
        {"", "Ship", "/Content/Views/Ship/OpenShipAR", "AR only; off the left edge"},
    };
    EXPECT_GT(CheckEveryView(options).checked, 24);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level13Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
}  // namespace level13test
