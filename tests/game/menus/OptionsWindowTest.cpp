// The options window: its buttons switch to the other windows (back returns to it), lead to the
// menus, open the rating link or only write a log line.
#include <gtest/gtest.h>

#include "core/Main.h"
#include "engine/log/Log.h"
#include "frontend/UIManager.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;
// The trailing slash lets a test append a button's object name directly, so kOptions + "Notes"
// gives ".../Options/Panel/Notes".
const std::string kOptions = "/Flow/UI/WindowCanvas/Windows/Options/Panel/";

class OptionsWindowTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        BootWithWindow(Type::OPTIONS);
    }
    // Reports the type only while a window is set, so whatever currentWindowType holds with no
    // window up cannot pass for an open one.
    Type WindowShown() const { return Stack().currentWindow ? Stack().currentWindowType : Type::NONE; }
};

TEST_F(OptionsWindowTest, EachWindowButtonSwitchesAndBackReturnsToOptions) {
    const std::vector<std::pair<std::string, Type>> table = {{"Notes", Type::NOTES},
                                                             {"HowToPlay", Type::HOWTOPLAY},
                                                             {"Settings", Type::SETTINGS},
                                                             {"Credits", Type::CREDITS}};
    // Each round depends on the one before: the next button lies in the options panel, so Back
    // must have returned there first.
    for (const auto& [button, type] : table) {
        ClearSounds();
        Tap(kOptions + button);
        EXPECT_EQ(WindowShown(), type) << button;
        EXPECT_EQ(Stack().oldWindowType, Type::OPTIONS) << button;
        EXPECT_EQ(TapSounds(), 1) << button;
        Back();
        EXPECT_EQ(WindowShown(), Type::OPTIONS) << button;
    }
}

TEST_F(OptionsWindowTest, TheMenuButtonsLeaveTheWindowWithOneTapSound) {
    struct Case {
        const char* button;
        int menu;
    };
    for (const Case& c : {Case{"LevelSelect", 1}, Case{"MainMenu", 0}}) {
        game::Main::instance->onMainScene = true;  // so the title opens without a scene load
        // Menu 3 is neither expected result, so the id check below cannot pass on a leftover.
        // Without it the second round would start on menu 1, where the first one ended.
        game::Main::instance->OpenMenu(3);
        // The first round finds the window opened by SetUp; its tap closes that window, so the
        // second round has to open it again.
        if (!Stack().IsWindowOpen()) Stack().OpenWindow(Type::OPTIONS, false);
        Settle();
        ASSERT_EQ(WindowShown(), Type::OPTIONS);
        ClearSounds();
        Tap(kOptions + c.button);
        EXPECT_EQ(WindowShown(), Type::NONE) << c.button;
        EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), c.menu) << c.button;
        EXPECT_EQ(TapSounds(), 1) << c.button;
    }
}

TEST_F(OptionsWindowTest, AchievementsOnlyWritesItsLogLine) {
    // Emptied first, so the line found below can only come from this tap.
    engine::Log::Clear();
    Tap(kOptions + "Achievements");
    EXPECT_TRUE(engine::Log::Contains("Open Achievements"));
    EXPECT_EQ(WindowShown(), Type::OPTIONS);
    EXPECT_EQ(h->engine().platform.gameService.achievementsScreenCount(), 0);
}

TEST_F(OptionsWindowTest, RateUsOpensTheStorePage) {
    game::Main::instance->settings.RATE_ME_URL = "https://store.example.org/app/halvik";
    Tap(kOptions + "RateUs");
    // Stops the test when no link was opened, because the next line indexes element 0.
    ASSERT_EQ(Device().openedLinks().size(), 1u);
    EXPECT_EQ(Device().openedLinks()[0], "https://store.example.org/app/halvik");
}

}  // namespace
}  // namespace menutest
