// The window stack: one window at a time over the dim background, a one-step history, the busy
// guard while a window closes, and the dim background and back buttons as back.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "frontend/Window.h"
#include "tests/game/menus/MenuTestSupport.h"

namespace menutest {
namespace {

using Type = game::Windows::WindowType;

class WindowStackTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Boot();
    }
    // Opens and waits until the animations are over. Tests that look at the middle of an opening
    // call OpenWindow themselves.
    void Open(Type type) {
        Stack().OpenWindow(type, false);
        Settle();
    }
    // What the stack shows: the open window's type (NONE when none), and its history.
    Type Shown() const { return Stack().currentWindow ? Stack().currentWindowType : Type::NONE; }
};

TEST_F(WindowStackTest, OpeningFromNoWindowFadesTheBackgroundInAndPopsTheWindowOpen) {
    Stack().OpenWindow(Type::OPTIONS, false);
    game::Window* options = Stack().options.Get();
    ASSERT_TRUE(options);
    EXPECT_TRUE(Active(kWindows));
    EXPECT_TRUE(options->gameObject().activeInHierarchy());
    // No frame has run yet, so the window must already be at its small starting scale; otherwise
    // it could flash at full size before popping.
    EXPECT_NEAR(options->transform().localScale().x, game::Window::startScale.x, 0.05f);

    // Short enough to land inside the fade: the alpha must be strictly between zero and its final
    // value.
    h->Wait(0.1f);
    EXPECT_GT(BackgroundAlpha(), 0.0f);
    EXPECT_LT(BackgroundAlpha(), game::Windows::backgroundAlpha);
    // Opening from no window does not raise the guard, so a back or close request is still
    // accepted while the window pops.
    EXPECT_TRUE(Stack().busy == false);

    Settle();
    EXPECT_FLOAT_EQ(BackgroundAlpha(), game::Windows::backgroundAlpha);
    EXPECT_FLOAT_EQ(options->transform().localScale().x, 1.0f);
    EXPECT_EQ(Shown(), Type::OPTIONS);
    EXPECT_EQ(Stack().oldWindowType, Type::NONE);
}

// Options, then Settings from it, then back twice: each step's window, history and dim background.
TEST_F(WindowStackTest, SwitchThenBackTwiceWalksTheHistory) {
    // One request together with the state expected once it has settled: window, history and
    // whether the background is dim.
    struct Step {
        const char* what;
        std::function<void()> act;
        Type shown;
        Type history;
        bool dim;
    };
    // The history is one step deep. Switching to Settings stores OPTIONS; going back uses it up
    // and leaves NONE, not SETTINGS, so the second back closes the stack instead of swinging
    // between the two windows.
    const std::vector<Step> steps = {
        {"open options", [&] { Stack().OpenWindow(Type::OPTIONS, false); }, Type::OPTIONS, Type::NONE, true},
        {"switch to settings", [&] { Stack().OpenWindow(Type::SETTINGS, false); }, Type::SETTINGS,
         Type::OPTIONS, true},
        {"back", [&] { Stack().GoBack(); }, Type::OPTIONS, Type::NONE, true},
        {"back again", [&] { Stack().GoBack(); }, Type::NONE, Type::NONE, false},
    };
    for (const Step& step : steps) {
        step.act();
        Settle();
        EXPECT_EQ(Shown(), step.shown) << step.what;
        EXPECT_EQ(Stack().oldWindowType, step.history) << step.what;
        EXPECT_EQ(BackgroundAlpha() > 0.0f, step.dim) << step.what;
        EXPECT_FALSE(Stack().busy) << step.what;
    }
    EXPECT_FALSE(Active(kWindows)) << "the window layer goes away with the last window";
}

TEST_F(WindowStackTest, TheBackgroundStaysDimThroughASwitch) {
    Open(Type::OPTIONS);
    Stack().OpenWindow(Type::SETTINGS, false);
    // Checked on every frame, because a dip between the old window closing and the new one opening
    // would be over by the time everything has settled.
    for (int frame = 0; frame < 30; ++frame) {
        h->Frames(1);
        ASSERT_FLOAT_EQ(BackgroundAlpha(), game::Windows::backgroundAlpha) << "frame " << frame;
    }
}

TEST_F(WindowStackTest, ASecondTapOnTheDimBackgroundWhileClosingIsIgnored) {
    // Two windows deep on purpose: a second back step that slipped through would end with no
    // window, while a single one ends on Options.
    Open(Type::OPTIONS);
    Stack().OpenWindow(Type::SETTINGS, false);
    Settle();
    engine::Log::Clear();

    TapBackground(false);
    ASSERT_TRUE(Stack().busy);
    // Taken after the first tap has set up its step; the second tap must leave both values as they
    // are.
    const Type target = Stack().targetWindowType;
    const Type history = Stack().oldWindowType;
    TapBackground(false);  // 2 frames later, well within the 0.1 s close
    EXPECT_EQ(Stack().targetWindowType, target);
    EXPECT_EQ(Stack().oldWindowType, history);
    EXPECT_TRUE(engine::Log::Contains("Reason for exiting GoBack early: busy? True"));

    Settle();
    EXPECT_EQ(Shown(), Type::OPTIONS) << "one back step, not two";
}

TEST_F(WindowStackTest, RequestsWhileAWindowClosesAreIgnored) {
    Open(Type::OPTIONS);
    // With Options opened from no window there is no history, so this back step closes the last
    // window and raises the guard.
    Stack().GoBack();
    ASSERT_TRUE(Stack().busy);
    engine::Log::Clear();
    Stack().OpenWindow(Type::CREDITS, false);
    EXPECT_TRUE(Stack().HandleBackButton()) << "the back key is swallowed, not passed to the menus";
    Stack().CloseWindow(false);
    EXPECT_TRUE(engine::Log::Contains(
        "Reason to exiting CloseWindow early: busy? True, current window null? False ("));
    // Only the close already running may finish. Had the Credits request been queued instead of
    // dropped, a window would be showing here.
    Settle();
    EXPECT_EQ(Shown(), Type::NONE);
    EXPECT_FALSE(Active(kWindows));
}

TEST_F(WindowStackTest, CloseWithNoWindowOnlyLogs) {
    engine::Log::Clear();
    Stack().CloseWindow(false);
    EXPECT_TRUE(
        engine::Log::Contains("Reason to exiting CloseWindow early: busy? False, current window null? True"));
    // False means nothing was handled, in contrast to the busy case, where the key counts as used.
    EXPECT_FALSE(Stack().HandleBackButton());
}

TEST_F(WindowStackTest, AWindowsBackButtonPlaysTheTapSoundAndTheDimBackgroundDoesNot) {
    Open(Type::OPTIONS);
    ClearSounds();
    Tap(kWindows + "/Options/Panel/Back");
    EXPECT_EQ(Shown(), Type::NONE);
    EXPECT_EQ(TapSounds(), 1);

    // Opened again because the button closed it. Both ways must end with no window and differ only
    // in the sound.
    Open(Type::OPTIONS);
    ClearSounds();
    TapBackground();
    EXPECT_EQ(Shown(), Type::NONE);
    EXPECT_EQ(TapSounds(), 0);
}

// A close from outside the stack (a completed level dismisses any window) is final: neither the
// target of an earlier back step nor a switch still running brings a window back.
TEST_F(WindowStackTest, ACloseFromOutsideLeavesNoWindowBehind) {
    // Each case says how to reach a state and whether to let it settle first; with settleBefore
    // false the close arrives while an animation is still running.
    struct Case {
        const char* what;
        std::function<void()> before;
        bool settleBefore;
    };
    const std::vector<Case> cases = {
        {"after a back step to an older window",
         [&] {
             Stack().OpenWindow(Type::OPTIONS, false);
             Settle();
             Stack().OpenWindow(Type::SETTINGS, false);
             Settle();
             // This step leaves Options showing with Options as the last target. The close that
             // follows must not take that old target as the window to show next.
             Stack().GoBack();
         },
         true},
        {"in the middle of a switch",
         [&] {
             Stack().OpenWindow(Type::OPTIONS, false);
             Settle();
             // Left running on purpose: Options is on its way out and Settings is next, and the
             // close must cancel that second half.
             Stack().OpenWindow(Type::SETTINGS, false);
         },
         false},
        {"just after opening", [&] { Stack().OpenWindow(Type::RATE, false); }, false},
    };
    // The cases share one stack, so each one starts from the empty state that the one before must
    // have left.
    for (const Case& c : cases) {
        c.before();
        if (c.settleBefore) Settle();
        Stack().CloseWindow(false);
        Settle();
        EXPECT_EQ(Shown(), Type::NONE) << c.what;
        EXPECT_FALSE(Active(kWindows)) << c.what;
        EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f) << c.what;
        EXPECT_EQ(Stack().oldWindowType, Type::NONE) << c.what;
        EXPECT_FALSE(Stack().busy) << c.what;
    }
}

// Closed while its pop is still running, a window stays busy until its close has ended: the end
// of the pop must not clear the guard and let a second request through.
TEST_F(WindowStackTest, AWindowClosedDuringItsPopKeepsTheStackBusyUntilClosed) {
    Stack().OpenWindow(Type::OPTIONS, false);
    // Two frames in, the pop is still running, so its end and the end of the close overlap.
    h->Frames(2);
    Stack().GoBack();
    ASSERT_TRUE(Stack().busy);
    for (int frame = 0; frame < 5; ++frame) {
        h->Frames(1);
        // Once the window is gone the guard may drop, and a new request would rightly open
        // Credits. Leaving the loop here keeps every request inside the busy time.
        if (!Stack().currentWindow) break;
        ASSERT_TRUE(Stack().busy) << "frame " << frame;
        // Asked for on each busy frame, so a guard dropped even briefly would let Credits open and
        // fail the checks below.
        Stack().OpenWindow(Type::CREDITS, false);
    }
    Settle();
    EXPECT_EQ(Shown(), Type::NONE);
    EXPECT_FALSE(Stack().options->gameObject().activeSelf());
    EXPECT_FALSE(Stack().credits->gameObject().activeSelf());
}

TEST_F(WindowStackTest, EveryWindowTypeHasItsWindowAndOtherValuesNone) {
    const std::vector<std::pair<Type, std::string>> table = {
        {Type::OPTIONS, "Options"},     {Type::NOTES, "Notes"},
        {Type::HOWTOPLAY, "HowToPlay"}, {Type::SETTINGS, "Settings"},
        {Type::CREDITS, "Credits"},     {Type::HELP, "Help"},
        {Type::RATE, "Rate"},           {Type::CAMERA_ACCESS, "CameraAccess"},
        {Type::EXIT, "Exit"},           {Type::GOOGLE_PLAY, "GooglePlay"},
    };
    for (const auto& [type, name] : table) {
        game::Window* window = Stack().GetWindow(type);
        ASSERT_TRUE(window) << name;
        // Comparing object names catches a reference in the prefab that is wired to the wrong
        // window, which a null check would miss.
        EXPECT_EQ(window->gameObject().name(), name);
    }
    EXPECT_EQ(Stack().GetWindow(Type::NONE), nullptr);
    // A value with no window of its own must give null and not a neighbouring window; opening it
    // below must leave the stack empty.
    EXPECT_EQ(Stack().GetWindow(static_cast<Type>(8)), nullptr);
    Stack().OpenWindow(static_cast<Type>(8), false);
    Settle();
    EXPECT_EQ(Shown(), Type::NONE);
}

}  // namespace
}  // namespace menutest
