// What the back key does on every screen of the front end, with no window open.
#include <functional>

#include "core/Main.h"
#include "frontend/Transition.h"
#include "frontend/UIManager.h"
#include "frontend/Windows.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace frontendtest {
namespace {

using Window = game::Windows::WindowType;
using Type = game::EventManager::SystemEventType;

// Runs one fixed sequence for every screen: boot, bring the front end to the screen, clear the
// event list, press back, wait, then check the result. Each table entry supplies the way to the
// screen and the expectations, both working on the same test object, so whatever the first sets up
// the second can inspect.
struct BackCase {
    const char* name;
    std::function<void(FrontendTest&)> where;
    std::function<void(FrontendTest&)> expect;
};

class BackKeyMatrix : public FrontendTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyMatrix, Case) {
    Boot();
    GetParam().where(*this);
    // A failed ASSERT inside the entry's function leaves only that function, so the case has to be
    // stopped here.
    if (HasFatalFailure()) return;
    // Event counts in the expectations start from the key press, not from the way to the screen.
    events->Clear();
    Back();
    // Long enough for a menu change to finish before its result is checked.
    h->Wait(1.5f);
    GetParam().expect(*this);
}

bool WindowIs(FrontendTest& t, Window type) {
    return t.Stack().IsWindowOpen() && t.Stack().currentWindowType == type;
}

void InLevel(FrontendTest& t) { t.PlayLevel(16); }

const BackCase kCases[] = {
    {"Title", [](FrontendTest&) {},
     [](FrontendTest& t) {
         EXPECT_TRUE(WindowIs(t, Window::EXIT));
         EXPECT_EQ(t.CurrentMenu(), game::UIManager::MAIN_MENU);
     }},
    {"ChapterMenuOnTheMenuScene", [](FrontendTest& t) { t.GoToChapterMenu(); },
     [](FrontendTest& t) {
         EXPECT_EQ(t.CurrentMenu(), game::UIManager::MAIN_MENU);
         EXPECT_FALSE(t.Stack().IsWindowOpen());
     }},
    {"ChapterMenuOverALevel",
     [](FrontendTest& t) {
         InLevel(t);
         t.Tap(kHud + "/Controls/Play/Options");
         t.h->Wait(0.5f);
         t.Tap(kWindows + "/Options/Panel/LevelSelect");
         ASSERT_TRUE(t.h->RunUntil([&t] { return t.CurrentMenu() == game::UIManager::CHAPTER_MENU; }, 3.0f));
         // The menu already changes under the cover, and a back key pressed during a cover has no
         // effect of its own, so the cover must be gone first.
         ASSERT_TRUE(t.WaitForUncover());
     },
     [](FrontendTest& t) {
         EXPECT_EQ(t.CurrentMenu(), game::UIManager::LEVEL_UI);
         EXPECT_NE(game::Level::instance, nullptr);
         // With no scene load the player returns to the same running level, not to a new start of
         // it.
         EXPECT_EQ(t.events->Count(Type::SceneLoadStarted), 0);
     }},
    {"LevelSelect",
     [](FrontendTest& t) {
         t.GoToChapterMenu();
         t.GoToLevelSelect(2);
     },
     [](FrontendTest& t) { EXPECT_EQ(t.CurrentMenu(), game::UIManager::CHAPTER_MENU); }},
    {"HudInAView",
     [](FrontendTest& t) {
         InLevel(t);
         t.EnterDrawer();
         ASSERT_TRUE(game::Level::instance->currentView);
     },
     [](FrontendTest& t) {
         EXPECT_FALSE(game::Level::instance->currentView);
         // One press takes one step: leaving the view must not also open the options.
         EXPECT_FALSE(t.Stack().IsWindowOpen());
         EXPECT_EQ(t.CurrentMenu(), game::UIManager::LEVEL_UI);
     }},
    {"HudInTheRoom", [](FrontendTest& t) { InLevel(t); },
     [](FrontendTest& t) {
         EXPECT_TRUE(WindowIs(t, Window::OPTIONS));
         EXPECT_EQ(t.CurrentMenu(), game::UIManager::LEVEL_UI);
     }},
    {"UnderACover",
     [](FrontendTest& t) {
         t.GoToChapterMenu();
         game::Main::instance->GotoMenu(game::Main::LEVEL_SELECT);
         // Two frames put the key press in the middle of the cover; waiting longer could let it
         // finish.
         t.h->Frames(2);
         ASSERT_TRUE(game::Transition::instance->active);
     },
     [](FrontendTest& t) {
         // The cover goes on to the level select; nothing else happens.
         EXPECT_EQ(t.CurrentMenu(), game::UIManager::LEVEL_SELECT);
         EXPECT_FALSE(t.Stack().IsWindowOpen());
         // The single OpenMenu belongs to the change already under way; a second would mean that
         // the key acted as well.
         EXPECT_EQ(t.events->Count(Type::OpenMenu), 1);
     }},
};

// Entry names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, BackKeyMatrix, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frontendtest
