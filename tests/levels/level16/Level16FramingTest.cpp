// Every close-up of the room shows what can be tapped in it, and the room's spots stay on the
// screen when the player comes back from a view, at the three screen shapes the game is played
// at: a 9:16 phone, the tall 9:19.5 phone and a 3:4 tablet.
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/Interactable.h"
#include "tests/harness/FramingCheck.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using Level16Framing = harness::FramingTest<Level16Test>;

TEST_P(Level16Framing, EveryViewShowsEachOfItsTappableObjectsWhole) {
    screenSize = GetParam().size;
    PlayLevelWithoutTutorial();
    if (HasFatalFailure()) return;
    EXPECT_GT(CheckEveryView({}).checked, 20);
}

TEST_P(Level16Framing, ARoomSpotIsOnTheScreenWhenThePlayerComesBackFromItsView) {
    screenSize = GetParam().size;
    PlayLevelWithoutTutorial();
    if (HasFatalFailure()) return;
    for (const char* spot : {"PaintingSpot", "MachineSpot", "DeskSpot", "BlueWindowSpot", "NookSpot",
                             "ShelfSpot", "MainDoorSpot"}) {
        // The main door's spot comes on later in play.
        if (const auto* target = Get<game::Interactable>(path::Spot(spot)); !target || !target->isEnabled)
            continue;
        EnterView(spot);
        if (HasFailure()) return;
        Back();
        const engine::GameObject* object = Find(path::Spot(spot));
        ASSERT_TRUE(object);
        const std::string where = OffScreen(harness::FramingCheck::Middle(*object));
        EXPECT_EQ(where, "") << GetParam().name << ": back from " << spot << ", its middle is at " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Level16Framing, ::testing::ValuesIn(harness::FramingCheck::Shapes()),
                         harness::FramingCheck::ShapeName);

}  // namespace
}  // namespace level16test
