// Level 4: the room loads from its scene without a problem, its script starts, and the first
// spot opens its view.
#include <gtest/gtest.h>

#include <string>

#include "framework/Level.h"
#include "levels/level04/Level4.h"
#include "tests/harness/LevelTest.h"

namespace {

class Level4Test : public harness::LevelTest {
protected:
    game::Level4* level() const { return dynamic_cast<game::Level4*>(currentLevel()); }
};

TEST_F(Level4Test, TheRoomLoadsWithoutAProblemAndItsFirstSpotOpensItsView) {
    PlayLevel(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(level(), nullptr);
    // A malformed scene, a failed scene check, a missing sound or picture.
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    EnterView("/Content/Room/Spots/PocketsSpot");
    EXPECT_EQ(OpenViewId(), 0);
    Back();
    EXPECT_EQ(OpenViewId(), -1);
}

}  // namespace
