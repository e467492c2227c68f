// The live level as views, the hint finder and the camera rig reach it: the level announces
// itself when it initialises, its views take it from there, and once its scene is gone it
// reads as absent, so nothing reaches into a destroyed level.
#include <gtest/gtest.h>

#include "framework/Hints.h"
#include "framework/LevelAccess.h"
#include "framework/View.h"
#include "tests/game/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class LevelAccessTest : public LevelTest {};

TEST_F(LevelAccessTest, TheInitialisedLevelIsTheOneViewsAndHintsReachAndItGoesWithItsScene) {
    BootToPlay();
    ASSERT_NE(level(), nullptr);
    game::LevelAccess* live = game::LevelAccess::Current();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->LevelComponent(), level());
    EXPECT_EQ(live->LevelViews().size(), level()->views.size());
    EXPECT_EQ(live->ViewById(1), level()->GetView(1));
    for (const auto& view : level()->views)
        EXPECT_EQ(view->level.Get(), level()) << view->gameObject().Path();
    EnterView("/Content/Room/LockboxSpot");
    EXPECT_EQ(live->OpenedView(), level()->GetView(1));

    // The level's scene goes: the level reads as absent, and the hint finder says so.
    h->engine().LoadSceneNow("Start");
    h->Frames(1);
    EXPECT_EQ(game::LevelAccess::Current(), nullptr);
    game::Hints::UpdateHintsList();
    EXPECT_TRUE(game::Hints::availableHints.empty());
    EXPECT_FALSE(game::Hints::ShowHint());
}

}  // namespace
}  // namespace leveltest
