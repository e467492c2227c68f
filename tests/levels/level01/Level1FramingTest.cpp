// Every close-up of the foundry shows what can be tapped in it, at the three screen shapes the
// game is played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include "tests/harness/FramingCheck.h"
#include "tests/harness/LevelTest.h"

namespace {

using Level1Framing = harness::FramingTest<harness::LevelTest>;

TEST_P(Level1Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(1);
    if (HasFatalFailure()) return;
    EXPECT_GT(CheckEveryView({}).checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level1Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
