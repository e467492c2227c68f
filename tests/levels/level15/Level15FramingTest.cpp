// Every close-up of the clock tower shows what can be tapped in it, and the room's spots stay on
// the screen when the player comes back from a view, at the three screen shapes the game is
// played at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet. The views the room opens
// later in play are checked where the walkthroughs reach them.
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/Interactable.h"
#include "tests/harness/FramingCheck.h"
#include "tests/levels/level15/Level15TestSupport.h"

namespace level15test {
namespace {

using Level15Framing = harness::FramingTest<Level15Test>;

TEST_P(Level15Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevel(15);
    if (HasFatalFailure()) return;
    harness::FramingCheck::Options options;
    // Views still shut and parts still parked out of sight (the crank, the clock lever) come
    // into view later.
    options.skipSwitchedOff = true;
    EXPECT_GT(CheckEveryView(options).checked, 5);
}

TEST_P(Level15Framing, ARoomSpotIsOnTheScreenWhenThePlayerComesBackFromItsView) {
    screenSize = GetParam().size;
    PlayLevel(15);
    if (HasFatalFailure()) return;
    for (const char* spot : {"TrapDoorsSpot", "GearBoxSpot", "BoltBoxSpot", "PendulumSpot", "TopRotorSpot",
                             "ClockFaceSpot", "SymbolsLockSpot"}) {
        // The spots that come on later in play are left out.
        if (const auto* target = Get<game::Interactable>(path::Spot(spot)); !target || !target->isEnabled)
            continue;
        EnterView(path::Spot(spot));
        if (HasFailure()) return;
        Back();
        const engine::GameObject* object = Find(path::Spot(spot));
        ASSERT_TRUE(object);
        const std::string where = OffScreen(harness::FramingCheck::Middle(*object));
        EXPECT_EQ(where, "") << GetParam().name << ": back from " << spot << ", its middle is at " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level15Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
}  // namespace level15test
