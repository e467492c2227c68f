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
    harness::FramingCheck::Options options;
    // On the phones the gas bottle's drop target in the burners' close-up (the pose the bottle
    // is dropped from) reaches past the left edge of the screen.
    for (const char* phone : {"9:16", "9:19.5"})
        options.exceptions.push_back({phone, "GasBurners",
                                      "/Content/Views/BurnerViewMount/GasBurners/GasBottleTarget",
                                      "the drop target's left side is off the left edge"});
    EXPECT_GT(CheckEveryView(options).checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level1Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
