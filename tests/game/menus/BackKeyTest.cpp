// The platform's back key: the window stack takes it while a window is shown, and only without
// one does the open full-screen menu step back by its own rule.
#include <gtest/gtest.h>

#include "core/Main.h"
#include "frontend/UIManager.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;

// Each test starts from booted menus with the title open, menu 0. WindowShown reports NONE
// whenever there is no current window, whatever type the stack still holds.
class BackKeyTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Boot();
    }
    int MenuShown() const { return game::UIManager::instance->CurrentMenuId(); }
    Type WindowShown() const { return Stack().currentWindow ? Stack().currentWindowType : Type::NONE; }
};

TEST_F(BackKeyTest, EachFullScreenMenuStepsBackByItsOwnRule) {
    struct Case {
        const char* where;
        int menu;
        bool onMenuScene;
        bool viewOpen;
        int expectedMenu;
        Type expectedWindow;
    };
    // Menu 1 shows why the scene flag matters: on the menu scene back leads to menu 0, over a
    // level it leads to menu 3. The last two rows differ only in whether a view is open.
    const std::vector<Case> cases = {
        {"title", 0, true, false, 0, Type::EXIT},
        {"chapter menu on the menu scene", 1, true, false, 0, Type::NONE},
        {"chapter menu opened over a level", 1, false, false, 3, Type::NONE},
        {"level select", 2, true, false, 1, Type::NONE},
        {"heads-up display in a close-up view", 3, false, true, 3, Type::NONE},
        {"heads-up display in the room", 3, false, false, 3, Type::OPTIONS},
    };
    for (const Case& c : cases) {
        // The title row leaves the EXIT window open. Unless it is closed, it would take the next
        // row's back key in place of the menu.
        Stack().CloseWindow(false);
        Settle();
        game::Main::instance->onMainScene = c.onMenuScene;
        int viewsLeft = 0;
        // Stands in for leaving a close-up view. Answering true means the key was used up, so no
        // window opens; answering false lets the heads-up display open OPTIONS.
        game::UIManager::leaveLevelView = [&] {
            if (!c.viewOpen) return false;
            ++viewsLeft;
            return true;
        };
        game::Main::instance->OpenMenu(c.menu);
        h->Frames(1);

        Back();
        EXPECT_EQ(MenuShown(), c.expectedMenu) << c.where;
        EXPECT_EQ(WindowShown(), c.expectedWindow) << c.where;
        // Exactly one call is expected with a view open, so leaving twice on one key would fail
        // too.
        EXPECT_EQ(viewsLeft, c.viewOpen ? 1 : 0) << c.where;
    }
}

TEST_F(BackKeyTest, BackOnTheTitleAsksToQuitAndTheTitleStays) {
    Back();
    EXPECT_EQ(WindowShown(), Type::EXIT);
    EXPECT_TRUE(Active(kTitle));
    Back();
    EXPECT_EQ(WindowShown(), Type::NONE) << "back again closes the question";
    EXPECT_TRUE(Active(kTitle));
    EXPECT_FALSE(Device().quitRequested());
}

TEST_F(BackKeyTest, InWindowsBackStepsThroughTheHistory) {
    Stack().OpenWindow(Type::OPTIONS, false);
    Settle();
    // Going through the panel's own button puts SETTINGS on top of OPTIONS, so the first back
    // returns to OPTIONS and the second empties the stack.
    Tap(kWindows + "/Options/Panel/Settings");
    ASSERT_EQ(WindowShown(), Type::SETTINGS);
    Back();
    EXPECT_EQ(WindowShown(), Type::OPTIONS);
    Back();
    EXPECT_EQ(WindowShown(), Type::NONE);
    EXPECT_EQ(MenuShown(), 0) << "the menus never saw those keys";
}

// A key that arrives while a window is closing is swallowed; it does not reach the title's rule,
// which would ask to quit.
TEST_F(BackKeyTest, BackWhileAWindowClosesNeverReachesTheMenus) {
    Stack().OpenWindow(Type::CREDITS, false);
    Settle();
    // The harness key is used directly because the Back helper also waits for the animation to
    // finish, and the second key has to arrive while the stack is still busy.
    h->Back();
    h->Frames(1);
    ASSERT_TRUE(Stack().busy);
    h->Back();
    Settle();
    EXPECT_EQ(WindowShown(), Type::NONE);
    EXPECT_EQ(MenuShown(), 0);
}

}  // namespace
}  // namespace menutest
