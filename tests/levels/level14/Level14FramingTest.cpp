// Every close-up of the music-box room shows what can be tapped or pressed in it, at the three
// screen shapes the game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include "tests/harness/FramingCheck.h"
#include "tests/harness/LevelTest.h"

namespace level14test {
namespace {

using Level14Framing = harness::FramingTest<harness::LevelTest>;

TEST_P(Level14Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(14);
    if (HasFatalFailure()) return;
    harness::FramingCheck::Options options;
    // A part counts as shown when it is whole on the screen from one of the view's poses: the
    // drawer is pulled from the first, its stage is played from the second, as is the crank.
    options.everyPose = true;
    options.shownFromAnyPose = true;
    // The puzzles' own parts are pressed too.
    options.puzzleObjects = true;
    EXPECT_GT(CheckEveryView(options).checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level14Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
}  // namespace level14test
