// The title menu as the real start-up scene brings it up: the user-interface prefab under the
// start-up object, with the transition cover between the menus and the windows.
#include <gtest/gtest.h>

#include "boot/GameBoot.h"
#include "engine/ui/CanvasRaycaster.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;

class StartUpTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        h = std::make_unique<harness::Harness>();
        game::RegisterGameComponents();
        ASSERT_TRUE(h->LoadScene("Start"));
        ASSERT_TRUE(h->RunUntil(
            [] {
                return game::UIManager::instance && game::UIManager::instance->CurrentMenuId() == 0 &&
                       game::Transition::instance && !game::Transition::instance->active;
            },
            5.0f))
            << "the title menu did not come up";
    }
    Type WindowShown() const { return Stack().IsWindowOpen() ? Stack().currentWindowType : Type::NONE; }
};

TEST_F(StartUpTest, TheTitleComesUpAndBackAsksToQuit) {
    EXPECT_TRUE(Active("/Main/UI/Canvas/MainMenu/Buttons/PlayButton"));
    Back();
    EXPECT_EQ(WindowShown(), Type::EXIT);
    Tap("/Main/UI/WindowCanvas/Windows/Exit/Panel/NoButton");
    EXPECT_EQ(WindowShown(), Type::NONE);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), 0);
}

TEST_F(StartUpTest, BackIsIgnoredWhileTheCoverIsUp) {
    game::Transition::instance->StartTransition(game::Transition::TransitionType::GotoMenu,
                                                game::Transition::ColorScheme::Black);
    h->Frames(2);
    ASSERT_TRUE(game::Transition::instance->active);
    const int menu = game::UIManager::instance->CurrentMenuId();
    h->Back();
    h->Frames(2);
    EXPECT_EQ(WindowShown(), Type::NONE);
    EXPECT_EQ(game::UIManager::instance->CurrentMenuId(), menu);
}

// The rate window opens over the level-complete cover, so the window layer must take the taps
// there while the cover blocks the menus beneath it.
TEST_F(StartUpTest, TheWindowsTakeTapsAboveTheCover) {
    game::Transition::instance->StartTransition(game::Transition::TransitionType::InGame,
                                                game::Transition::ColorScheme::Black);
    Settle();
    ASSERT_TRUE(game::Transition::instance->active);
    const std::string play = "/Main/UI/Canvas/MainMenu/Buttons/PlayButton";
    EXPECT_NE(engine::CanvasRaycaster::PressHandlerAt(*h->ScreenPointOf(play)), Find(play))
        << "the cover blocks the menu";

    Stack().OpenWindow(Type::RATE, false);
    Settle();
    const std::string close = "/Main/UI/WindowCanvas/Windows/Rate/Panel/Back";
    EXPECT_EQ(engine::CanvasRaycaster::PressHandlerAt(*h->ScreenPointOf(close)), Find(close));
    Tap(close);
    EXPECT_EQ(WindowShown(), Type::NONE);
}

}  // namespace
}  // namespace menutest
