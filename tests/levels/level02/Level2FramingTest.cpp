// Every close-up of the generator room shows what can be tapped in it at the three screen
// shapes the game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include <gtest/gtest.h>

#include "tests/harness/FramingCheck.h"
#include "tests/harness/LevelTest.h"

namespace {

using Level2Framing = harness::FramingTest<harness::LevelTest>;

TEST_P(Level2Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(2);
    if (HasFatalFailure()) return;
    harness::FramingCheck::Options options;
    // Each pose of a view is checked on its own.
    options.everyPose = true;
    // The shutter views are never opened: their controls belong to the main panel's.
    options.skipEmptyViews = true;
    EXPECT_GT(CheckEveryView(options).checked, 25);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level2Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
